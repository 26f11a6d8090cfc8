#pragma once
#include <optional>
#include <string>
#include <vector>

#include "input/Input.h"
#include "input/InputEvent.h"

// Records the events fed to an Input during a live run and writes them in the replay
// format (see InputReplay.h), so that replaying the file feeds the same events on the same
// frames. Pointer events are recorded as they were (not as clicks on buttons), so a replay
// presses the same screen positions; the `screen` line lets it scale them to another size.
//
// The recorder installs itself as the Input's listener; the Input must outlive the
// attachment (Detach, or destroy the recorder first). Not copyable: the listener points here.
class InputRecorder {
 public:
  struct Recorded {
    int frame = 0;
    InputEvent event;
  };

  InputRecorder() = default;
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Records every later event of `input` at input.frameIndex() (0 before its first frame).
  // Replaces any listener the input had.
  void Attach(Input& input);
  void Detach();
  bool attached() const { return _input != nullptr; }

  void Record(int frame, const InputEvent& e);
  void Clear() { _events.clear(); }
  const std::vector<Recorded>& events() const { return _events; }

  // The replay text: a header comment, `screen` when the size is known, the events, and
  // `end N` when given (N frames were run).
  std::string ToText(std::optional<int> endFrame = std::nullopt) const;
  // Writes ToText to `path`; false (logged) when the file cannot be written.
  bool WriteFile(const std::string& path, std::optional<int> endFrame = std::nullopt) const;

 private:
  Input* _input = nullptr;
  std::vector<Recorded> _events;
  int _screenWidth = 0;
  int _screenHeight = 0;
};
