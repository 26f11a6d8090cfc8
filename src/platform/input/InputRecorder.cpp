/*
 * Keeps a list of input events stamped with their frame, filled by a listener on a live Input, and
 * turns it into replay text. Attach installs the listener and Detach removes it; the events stay
 * in the list afterwards, so the text can still be written then. Event lines are built by
 * InputReplay::FormatEvent, so their wording is decided there.
 */
#include "input/InputRecorder.h"

#include <algorithm>
#include <fstream>

#include "core/Log.h"
#include "input/InputReplay.h"

InputRecorder::~InputRecorder() { Detach(); }

void InputRecorder::Attach(Input& input) {
  Detach();
  _input = &input;
  _screenWidth = input.screenWidth();
  _screenHeight = input.screenHeight();
  input.SetListener([this](const InputEvent& e) {
    if (!_input) return;
    // The screen size of the last event is the one its positions refer to.
    _screenWidth = _input->screenWidth();
    _screenHeight = _input->screenHeight();
    Record(std::max(0, _input->frameIndex()), e);
  });
}

void InputRecorder::Detach() {
  if (!_input) return;
  _input->SetListener(nullptr);
  _input = nullptr;
}

void InputRecorder::Record(int frame, const InputEvent& e) { _events.push_back({std::max(0, frame), e}); }

std::string InputRecorder::ToText(std::optional<int> endFrame) const {
  std::string out = "# input recorded by stickrun: <frame> <event>; see docs/replay-format.md\n";
  if (_screenWidth > 0 && _screenHeight > 0) {
    out += "screen " + std::to_string(_screenWidth) + " " + std::to_string(_screenHeight) + "\n";
  }
  for (const Recorded& r : _events) {
    out += std::to_string(r.frame) + " " + InputReplay::FormatEvent(r.event) + "\n";
  }
  if (endFrame) {
    // Every recorded event must fall before the end, or the file would not parse.
    int last = _events.empty() ? -1 : _events.back().frame;
    // With the last event on frame 120 and *endFrame 120 this writes 121. Only the newest event is
    // looked at, so events must be recorded in frame order.
    out += "end " + std::to_string(std::max(*endFrame, last + 1)) + "\n";
  }
  return out;
}

bool InputRecorder::WriteFile(const std::string& path, std::optional<int> endFrame) const {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file << ToText(endFrame);
  if (!file) {
    Log::Error("InputRecorder: cannot write the replay file " + path);
    return false;
  }
  return true;
}
