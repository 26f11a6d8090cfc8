#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "input/Input.h"
#include "input/InputEvent.h"

// A replay: input events by frame, read from a text file, fed to Input frame by frame.
//
// Format (also in docs/replay-format.md). One event per line: `<frame> <command> <args>`.
// Blank lines are skipped; `#` starts a comment (at the start of a line or after a space).
// Words are separated by spaces or tabs; names are case-insensitive.
//
//   <frame>   a frame index from 0 (the first frame of the run), or `+N`: N frames after the
//             frame of the previous event line (0 before the first).
//
//   key down <Key> / key up <Key>    a key goes down / up            120 key down Space
//   hold <Key> / release <Key>       the same as key down / key up   130 release Space
//   press <Key>                      down on this frame, up on the next
//   mouse down <button> <x> <y>      button 0 (or left), 1 (right), 2 (middle), 3, 4
//   mouse up <button> <x> <y>
//   mouse move <x> <y>
//   touch down <id> <x> <y>          a finger (id 0, 1, ...) touches the screen
//   touch move <id> <x> <y>
//   touch up <id> [<x> <y>]          without a position: where it last was
//   touch cancel <id> [<x> <y>]
//   tap <x> <y>                      touch 0 down here, up on the next frame
//   pad down <Button> / pad up <Button> / pad press <Button>
//                                    South East West North (or A B X Y) Start Back Guide
//                                    LeftShoulder RightShoulder LeftStick RightStick
//                                    DpadUp DpadDown DpadLeft DpadRight
//   pad axis <Axis> <value>          LeftX LeftY RightX RightY (-1..1, Y up),
//                                    LeftTrigger RightTrigger (0..1)
//   axis <Name> <value>              a direct value for a named axis (Horizontal, Vertical),
//                                    -1..1, held until changed; 0 releases it
//   click <object path>              a press of the UI button at that path (the rest of the
//                                    line), e.g. /Canvas/Controls/JumpButton
//
// And two lines without a frame:
//   screen <width> <height>          the screen size in pixels the positions were written
//                                    for; positions are scaled to the running screen
//   end <N>                          the run lasts N frames (frames 0 .. N-1); `N end` also
//
// Keys are the names of KeyCode: A..Z, Alpha0..Alpha9 (or 0..9), Space, Return (Enter),
// Escape (Esc), LeftArrow RightArrow UpArrow DownArrow (Left Right Up Down), F1..F12,
// LeftShift, LeftControl, ... (see InputEvent.cpp for the full list).
// Positions are screen pixels, origin at the top-left corner, y downwards.
// Events of one frame are fed in file order; lines need not be in frame order.
//
// Clicks are not input state: Apply hands their path to the click handler (set by the UI
// system), which presses the button found at that path and returns false when none is.
class InputReplay {
 public:
  struct Entry {
    int frame = 0;
    InputEvent event;
    int line = 0;               // 1-based line of the source it came from
    bool lastPosition = false;  // a touch up or cancel written without a position
  };

  // Parses `text`; `source` names it in errors ("levels/3.replay"). Replaces what was loaded.
  // Returns false when any line was bad: errors() then names each as
  // "<source>:<line>: <what is wrong>: <the line>". The good lines are kept either way.
  bool Parse(std::string_view text, std::string_view source = "replay");
  // Reads and parses a file; false (with an error) when it cannot be read.
  bool LoadFile(const std::string& path);

  bool ok() const { return _errors.empty(); }
  const std::vector<std::string>& errors() const { return _errors; }
  // Events in the order they are applied (by frame, then file order).
  const std::vector<Entry>& entries() const { return _entries; }
  std::optional<int> endFrame() const { return _endFrame; }
  // Width and height from the `screen` line; 0 when absent.
  int screenWidth() const { return _screenWidth; }
  int screenHeight() const { return _screenHeight; }
  // The last frame that has an event; -1 when there are none.
  int lastEventFrame() const { return _entries.empty() ? -1 : _entries.back().frame; }

  // Handles `click` lines: receives the object path, returns false when no button is there.
  // Called from Apply, i.e. in the input phase of the frame. Empty: clicks are logged.
  using ClickHandler = std::function<bool(const std::string& path)>;
  void SetClickHandler(ClickHandler handler) { _onClick = std::move(handler); }

  // Feeds `input` the events of `frameIndex` (call it once for every frame, after the
  // backend's events). Returns how many events it applied.
  int Apply(int frameIndex, Input& input) const;

  // The command part of a line for an event ("key down Space", "touch move 0 540 960.5").
  // Floats are written in their shortest exact form, so a written file replays exactly.
  static std::string FormatEvent(const InputEvent& e);

 private:
  bool ParseLine(std::string_view line, int lineNumber, int& previousFrame, std::string& error);
  void FillTouchUpPositions();

  std::vector<Entry> _entries;
  std::vector<std::pair<int, int>> _lineFrames;  // (line, frame) of every event line
  std::vector<std::string> _errors;
  std::optional<int> _endFrame;
  int _screenWidth = 0;
  int _screenHeight = 0;
  ClickHandler _onClick;
};
