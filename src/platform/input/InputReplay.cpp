/*
 * Turns replay text into input events ordered by frame, feeds them to an Input one frame at a
 * time, and writes single events back as replay commands. LoadFile hands the file's text to Parse,
 * which passes each line to ParseLine; that reads the words through a LineReader and adds entries
 * only when the whole line is good. Parse then sorts the entries, checks the event lines against
 * the end frame and fills in missing touch positions. Apply depends on that sorting to find the
 * events of a frame, and scales their positions to the running screen.
 */
#include "input/InputReplay.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "core/Log.h"

namespace {

// '\r' counts as space because Parse cuts lines at '\n' only and LoadFile reads in binary, so a
// file with CRLF endings leaves one at the end of each line.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The line without its comment: `#` at the start or after a space or tab.
std::string_view StripComment(std::string_view line) {
  for (size_t i = 0; i < line.size(); ++i) {
    // A '#' inside a word stays: `click /Canvas/Item#2` keeps its full path, while `click
    // /Canvas/Item #2` is cut to `click /Canvas/Item `.
    if (line[i] == '#' && (i == 0 || IsSpace(line[i - 1]))) return line.substr(0, i);
  }
  return line;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// The words are views into `s`, not copies, so the text must outlive them. The click command also
// needs this to work out where its path begins.
std::vector<std::string_view> Split(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsSpace(s[i])) ++i;
    size_t start = i;
    while (i < s.size() && !IsSpace(s[i])) ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

// Folds only A to Z; other characters, including non-ASCII bytes, must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::optional<int> ParseInt(std::string_view s) {
  int v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole word must be a number, so "12x" and an empty word give nothing, as does a value too
  // large for int. from_chars takes no leading '+' either; ParseLine strips it from "+10" first.
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<float> ParseFloat(std::string_view s) {
  // from_chars refuses a leading plus, so it is dropped here and "+0.5" reads as 0.5.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  float v = 0.0f;
#if __cpp_lib_to_chars >= 201611L
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // A NaN must not get through: it compares false with both bounds, so the range test in
  // LineReader::Float would accept it.
  if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
#else
  // A standard library without floating-point from_chars (the web build's): the C parser, which
  // also takes hexadecimal and "inf"/"nan" words, refused here as from_chars refuses them.
  if (s.empty() || s.find_first_not_of("0123456789.eE+-") != std::string_view::npos) return std::nullopt;
  // strtof needs a terminating null, which a view into the middle of a line does not have.
  const std::string text(s);
  char* end = nullptr;
  v = std::strtof(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
#endif
  return v;
}

std::string FormatFloat(float v) {
  char buf[32];
#if __cpp_lib_to_chars >= 201611L
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof(buf), v);
  if (ec != std::errc()) return "0";
  return std::string(buf, ptr);
#else
  // The shortest of %.6g .. %.9g that reads back as the same float, as to_chars gives.
  for (int digits = 6; digits <= 9; ++digits) {
    // Nine significant digits are enough for any finite float to read back unchanged, so the loop
    // ends with an exact text at the latest there; 0.5 already stops at six.
    std::snprintf(buf, sizeof(buf), "%.*g", digits, static_cast<double>(v));
    if (std::strtof(buf, nullptr) == v) break;
  }
  return buf;
#endif
}

std::string FormatPosition(Vector2 p) { return FormatFloat(p.x) + " " + FormatFloat(p.y); }

// Reads the words of one line and reports the first problem in `error`.
class LineReader {
 public:
  // Holds references to the words and to the error, so both must outlive the reader. `first` skips
  // the words the caller has already used. The error must start out empty, since a non-empty one
  // means failure.
  LineReader(const std::vector<std::string_view>& words, size_t first, std::string& error)
      : _words(words), _next(first), _error(error) {}

  bool failed() const { return !_error.empty(); }
  size_t left() const { return _next < _words.size() ? _words.size() - _next : 0; }

  // After a failure this returns an empty word and the typed readers return a neutral value,
  // without moving on. ParseLine can therefore chain reads and test failed() once, before it
  // stores anything.
  std::string_view Word(const char* what) {
    if (failed()) return {};
    if (_next >= _words.size()) {
      Fail(std::string("missing ") + what);
      return {};
    }
    return _words[_next++];
  }
  int Int(const char* what, int lo, int hi) {
    std::string_view w = Word(what);
    if (failed()) return 0;
    std::optional<int> v = ParseInt(w);
    // Both bounds are allowed values: a touch id read with 0 and 63 accepts 63 and refuses 64.
    if (!v || *v < lo || *v > hi) {
      Fail(std::string("bad ") + what + " '" + std::string(w) + "' (a whole number from " + std::to_string(lo) +
           " to " + std::to_string(hi) + ")");
      return 0;
    }
    return *v;
  }
  float Float(const char* what, float lo, float hi) {
    std::string_view w = Word(what);
    if (failed()) return 0.0f;
    std::optional<float> v = ParseFloat(w);
    if (!v || *v < lo || *v > hi) {
      Fail(std::string("bad ") + what + " '" + std::string(w) + "' (a number from " + FormatFloat(lo) + " to " +
           FormatFloat(hi) + ")");
      return 0.0f;
    }
    return *v;
  }
  Vector2 Position() {
    float x = Float("x", -1e6f, 1e6f);
    float y = Float("y", -1e6f, 1e6f);
    return {x, y};
  }
  KeyCode Key() {
    std::string_view w = Word("key name");
    if (failed()) return KeyCode::None;
    std::optional<KeyCode> k = ParseKeyCode(w);
    if (!k) Fail("unknown key '" + std::string(w) + "'");
    return k.value_or(KeyCode::None);
  }
  GamepadButton PadButton() {
    std::string_view w = Word("gamepad button");
    if (failed()) return GamepadButton::South;
    std::optional<GamepadButton> b = ParseGamepadButton(w);
    if (!b) Fail("unknown gamepad button '" + std::string(w) + "'");
    return b.value_or(GamepadButton::South);
  }
  GamepadAxis PadAxis() {
    std::string_view w = Word("gamepad axis");
    if (failed()) return GamepadAxis::LeftX;
    std::optional<GamepadAxis> a = ParseGamepadAxis(w);
    if (!a) Fail("unknown gamepad axis '" + std::string(w) + "'");
    return a.value_or(GamepadAxis::LeftX);
  }
  int MouseButton() {
    std::string_view w = Word("mouse button");
    if (failed()) return 0;
    if (EqualsIgnoreCase(w, "left")) return 0;
    if (EqualsIgnoreCase(w, "right")) return 1;
    if (EqualsIgnoreCase(w, "middle")) return 2;
    std::optional<int> v = ParseInt(w);
    if (!v || *v < 0 || *v >= Input::kMouseButtons) {
      Fail("bad mouse button '" + std::string(w) + "' (0 to 4, left, right or middle)");
      return 0;
    }
    return *v;
  }
  // down/up (and the words that mean them) as a bool.
  bool DownUp(const char* what) {
    std::string_view w = Word(what);
    if (failed()) return false;
    if (EqualsIgnoreCase(w, "down")) return true;
    if (EqualsIgnoreCase(w, "up")) return false;
    Fail(std::string("expected 'down' or 'up' for ") + what + ", not '" + std::string(w) + "'");
    return false;
  }
  // Refuses leftover words, so `key down A B` fails with "unexpected 'B'" and is not taken as `key
  // down A`.
  void End() {
    if (failed() || _next >= _words.size()) return;
    Fail("unexpected '" + std::string(_words[_next]) + "'");
  }
  void Fail(std::string message) {
    // The first message wins, since later problems on the line usually follow from it.
    if (_error.empty()) _error = std::move(message);
  }

 private:
  const std::vector<std::string_view>& _words;
  size_t _next;
  std::string& _error;
};

// Limits both the written number and the resulting frame. The sum of a previous frame and +N is
// then at most 200000000, which fits an int, and so does the frame + 1 of a press or tap.
constexpr int kMaxFrame = 100000000;

}  // namespace

bool InputReplay::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // A failed load also drops the earlier replay, so Apply has nothing to feed from it.
    _entries.clear();
    _errors.assign(1, path + ": cannot read the replay file");
    _endFrame.reset();
    _screenWidth = 0;
    _screenHeight = 0;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

bool InputReplay::Parse(std::string_view text, std::string_view source) {
  // Everything read from an earlier text is reset, but the click handler stays set.
  _entries.clear();
  _lineFrames.clear();
  _errors.clear();
  _endFrame.reset();
  _screenWidth = 0;
  _screenHeight = 0;

  int previousFrame = 0;
  int lineNumber = 0;
  size_t pos = 0;
  // With `<=`, text ending in a newline gives one more, empty line, which ParseLine accepts. A
  // last line without a newline is read as well, and the break below ends the loop after it.
  while (pos <= text.size()) {
    size_t eol = text.find('\n', pos);
    if (eol == std::string_view::npos) eol = text.size();
    std::string_view line = text.substr(pos, eol - pos);
    ++lineNumber;
    // A fresh string for each line; an error left from the line before would make every read fail
    // at once.
    std::string error;
    if (!ParseLine(line, lineNumber, previousFrame, error)) {
      _errors.push_back(std::string(source) + ":" + std::to_string(lineNumber) + ": " + error + ": " +
                        std::string(Trim(line)));
    }
    if (eol == text.size()) break;
    pos = eol + 1;
  }

  // The sort must be stable, so that events of one frame keep their file order: a mouse move
  // written before a mouse down is fed first. Apply's binary search needs the frame order.
  std::stable_sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
  // Checked after all lines are read, because the end line may stand anywhere in the file. With
  // `end 120` an event on frame 119 passes and one on 120 is reported, though its entry is kept.
  if (_endFrame) {
    for (const auto& [line, frame] : _lineFrames) {
      if (frame >= *_endFrame) {
        _errors.push_back(std::string(source) + ":" + std::to_string(line) + ": event at frame " +
                          std::to_string(frame) + " is not before the end (" + std::to_string(*_endFrame) + ")");
      }
    }
  }
  // Must come after the sort: where a touch last was depends on frame order, not on file order.
  FillTouchUpPositions();
  return _errors.empty();
}

bool InputReplay::ParseLine(std::string_view rawLine, int lineNumber, int& previousFrame, std::string& error) {
  std::string_view line = Trim(StripComment(rawLine));
  if (line.empty()) return true;
  std::vector<std::string_view> words = Split(line);

  // Lines without a frame.
  if (EqualsIgnoreCase(words[0], "screen")) {
    LineReader r(words, 1, error);
    int w = r.Int("screen width", 1, 100000);
    int h = r.Int("screen height", 1, 100000);
    r.End();
    if (r.failed()) return false;
    // A width of 0 means no screen line was seen yet, which works because the reader accepts
    // nothing below 1.
    if (_screenWidth != 0) {
      error = "a second screen line";
      return false;
    }
    _screenWidth = w;
    _screenHeight = h;
    return true;
  }
  // Shared by `end 120` and `120 end`. Neither form changes previousFrame, so a later +N still
  // counts from the last event line.
  auto setEnd = [&](LineReader& r, int frame) {
    r.End();
    if (r.failed()) return false;
    if (_endFrame) {
      error = "a second end line";
      return false;
    }
    _endFrame = frame;
    return true;
  };
  if (EqualsIgnoreCase(words[0], "end")) {
    LineReader r(words, 1, error);
    int n = r.Int("frame count", 0, kMaxFrame);
    return setEnd(r, n);
  }

  // The frame: absolute, or +N after the previous event line.
  std::string_view frameWord = words[0];
  // After an event line on frame 120, "+10" means frame 130. A lone "+" leaves an empty word,
  // which ParseInt refuses.
  bool relative = frameWord.front() == '+';
  std::optional<int> number = ParseInt(relative ? frameWord.substr(1) : frameWord);
  if (!number || *number < 0 || *number > kMaxFrame) {
    error = "expected a frame number (like 120 or +10) at the start, not '" + std::string(frameWord) + "'";
    return false;
  }
  int frame = relative ? previousFrame + *number : *number;
  if (frame > kMaxFrame) {
    error = "frame " + std::to_string(frame) + " is too far";
    return false;
  }
  if (words.size() < 2) {
    error = "missing a command after the frame";
    return false;
  }

  std::string_view command = words[1];
  LineReader r(words, 2, error);
  // Events are collected here and reach _entries only after the whole line has been checked, so a
  // `press` with a bad key name adds neither its down nor its up.
  std::vector<Entry> made;
  auto add = [&](int f, InputEvent e, bool lastPosition = false) {
    made.push_back({f, std::move(e), lineNumber, lastPosition});
  };

  if (EqualsIgnoreCase(command, "end")) {
    return setEnd(r, frame);
  } else if (EqualsIgnoreCase(command, "key")) {
    // Each read moves the reader on, so the words are read in separate statements; the evaluation
    // order of function arguments is not fixed.
    bool down = r.DownUp("key");
    KeyCode k = r.Key();
    add(frame, InputEvent::MakeKey(k, down));
  } else if (EqualsIgnoreCase(command, "hold") || EqualsIgnoreCase(command, "release")) {
    KeyCode k = r.Key();
    add(frame, InputEvent::MakeKey(k, EqualsIgnoreCase(command, "hold")));
  } else if (EqualsIgnoreCase(command, "press")) {
    KeyCode k = r.Key();
    add(frame, InputEvent::MakeKey(k, true));
    add(frame + 1, InputEvent::MakeKey(k, false));
  } else if (EqualsIgnoreCase(command, "mouse")) {
    std::string_view what = r.Word("mouse action (down, up or move)");
    if (EqualsIgnoreCase(what, "move")) {
      add(frame, InputEvent::MakeMouseMove(r.Position()));
    } else if (EqualsIgnoreCase(what, "down") || EqualsIgnoreCase(what, "up")) {
      int button = r.MouseButton();
      Vector2 p = r.Position();
      add(frame, InputEvent::MakeMouseButton(button, EqualsIgnoreCase(what, "down"), p));
    } else if (!r.failed()) {
      r.Fail("expected 'down', 'up' or 'move' after 'mouse', not '" + std::string(what) + "'");
    }
  } else if (EqualsIgnoreCase(command, "touch")) {
    std::string_view what = r.Word("touch action (down, move, up or cancel)");
    // The id is read only for a known action. Otherwise `touch foo` would complain about a missing
    // id and hide the real problem.
    bool known = EqualsIgnoreCase(what, "down") || EqualsIgnoreCase(what, "move") || EqualsIgnoreCase(what, "up") ||
                 EqualsIgnoreCase(what, "cancel");
    int id = known ? r.Int("touch id", 0, 63) : 0;
    if (EqualsIgnoreCase(what, "down") || EqualsIgnoreCase(what, "move")) {
      Vector2 p = r.Position();
      add(frame, InputEvent::MakeTouch(id, EqualsIgnoreCase(what, "down") ? TouchPhase::Began : TouchPhase::Moved, p));
    } else if (EqualsIgnoreCase(what, "up") || EqualsIgnoreCase(what, "cancel")) {
      TouchPhase phase = EqualsIgnoreCase(what, "up") ? TouchPhase::Ended : TouchPhase::Canceled;
      // One leftover word is enough to expect a position, so `touch up 0 540` fails with "missing
      // y" and does not fall back to the last position.
      bool hasPosition = r.left() > 0;
      Vector2 p = hasPosition ? r.Position() : Vector2{};
      // Without a position the entry gets a placeholder and is flagged, and FillTouchUpPositions
      // replaces it after the sort.
      add(frame, InputEvent::MakeTouch(id, phase, p), !hasPosition);
    } else if (!r.failed()) {
      r.Fail("expected 'down', 'move', 'up' or 'cancel' after 'touch', not '" + std::string(what) + "'");
    }
  } else if (EqualsIgnoreCase(command, "tap")) {
    Vector2 p = r.Position();
    add(frame, InputEvent::MakeTouch(0, TouchPhase::Began, p));
    add(frame + 1, InputEvent::MakeTouch(0, TouchPhase::Ended, p));
  } else if (EqualsIgnoreCase(command, "pad")) {
    std::string_view what = r.Word("pad action (down, up, press or axis)");
    if (EqualsIgnoreCase(what, "axis")) {
      GamepadAxis a = r.PadAxis();
      // Triggers rest at 0 and have no negative side: -0.5 is good for LeftX and refused for
      // LeftTrigger.
      bool trigger = a == GamepadAxis::LeftTrigger || a == GamepadAxis::RightTrigger;
      float v = r.Float("axis value", trigger ? 0.0f : -1.0f, 1.0f);
      add(frame, InputEvent::MakeGamepadAxis(a, v));
    } else if (EqualsIgnoreCase(what, "down") || EqualsIgnoreCase(what, "up")) {
      add(frame, InputEvent::MakeGamepadButton(r.PadButton(), EqualsIgnoreCase(what, "down")));
    } else if (EqualsIgnoreCase(what, "press")) {
      GamepadButton b = r.PadButton();
      add(frame, InputEvent::MakeGamepadButton(b, true));
      add(frame + 1, InputEvent::MakeGamepadButton(b, false));
    } else if (!r.failed()) {
      r.Fail("expected 'down', 'up', 'press' or 'axis' after 'pad', not '" + std::string(what) + "'");
    }
  } else if (EqualsIgnoreCase(command, "axis")) {
    std::string_view name = r.Word("axis name");
    float v = r.Float("axis value", -1.0f, 1.0f);
    add(frame, InputEvent::MakeAxis(std::string(name), v));
  } else if (EqualsIgnoreCase(command, "click")) {
    // The path is the rest of the line: object names may hold spaces.
    size_t at = static_cast<size_t>(command.data() - line.data()) + command.size();
    // `command` is a view into `line`, so the pointer difference is its offset. In `5 click
    // /Canvas/Play Button` it starts at 2 and is 5 long, so the path is cut from 7, with its inner
    // space intact.
    std::string_view path = Trim(line.substr(at));
    if (path.empty()) {
      error = "missing the object path after 'click'";
      return false;
    }
    add(frame, InputEvent::MakeClick(std::string(path)));
  } else {
    error = "unknown command '" + std::string(command) + "'";
    return false;
  }

  // A click takes its path straight from the line and leaves the reader at the first path word,
  // which End would report as unexpected.
  if (!EqualsIgnoreCase(command, "click")) r.End();
  if (r.failed()) return false;
  // Moves only for a good line, and to the frame written there: after `100 press Space` a `+5`
  // means 105, although the key goes up on 101.
  previousFrame = frame;
  // Records the frame of the line itself. The up event that a press or tap adds one frame later is
  // not compared with the end, so `119 tap 10 10` is accepted with `end 120`.
  _lineFrames.emplace_back(lineNumber, frame);
  _entries.insert(_entries.end(), made.begin(), made.end());
  return true;
}

// A touch up or cancel written without a position ends where the touch last was.
void InputReplay::FillTouchUpPositions() {
  // Keyed by touch id, so fingers do not mix. If touch 0 moved to 200 300 on frame 9, a bare `10
  // touch up 0` ends at 200 300.
  std::map<int, Vector2> last;
  for (Entry& e : _entries) {
    if (e.event.kind != InputEventKind::Touch) continue;
    if (e.lastPosition) {
      auto it = last.find(e.event.id);
      // An id with no earlier position keeps the placeholder from ParseLine.
      if (it != last.end()) e.event.position = it->second;
    } else {
      last[e.event.id] = e.event.position;
    }
  }
}

int InputReplay::Apply(int frameIndex, Input& input) const {
  // No reading position is kept between calls. A frame that is never passed in loses its events,
  // and one passed in twice feeds them twice.
  auto first = std::lower_bound(_entries.begin(), _entries.end(), frameIndex,
                                [](const Entry& e, int f) { return e.frame < f; });
  float sx = 1.0f;
  float sy = 1.0f;
  // Scaling needs both sizes; if either is unknown, positions are fed as written. For `screen 1080
  // 1920` on a 540 by 960 screen both factors are 0.5, so 200 300 becomes 100 150. The axes scale
  // separately, so another aspect ratio stretches positions.
  if (_screenWidth > 0 && _screenHeight > 0 && input.screenWidth() > 0 && input.screenHeight() > 0) {
    sx = static_cast<float>(input.screenWidth()) / static_cast<float>(_screenWidth);
    sy = static_cast<float>(input.screenHeight()) / static_cast<float>(_screenHeight);
  }
  int applied = 0;
  for (auto it = first; it != _entries.end() && it->frame == frameIndex; ++it) {
    const InputEvent& e = it->event;
    // Clicks go to the handler in their place among the frame's other events. They count as
    // applied even when no handler is set or no target is found.
    if (e.kind == InputEventKind::Click) {
      if (!_onClick) {
        Log::Warning("replay line " + std::to_string(it->line) + ": click on '" + e.name +
                     "' but nothing handles clicks");
      } else if (!_onClick(e.name)) {
        Log::Warning("replay line " + std::to_string(it->line) + ": click target '" + e.name + "' not found");
      }
      ++applied;
      continue;
    }
    bool positioned = e.kind == InputEventKind::MouseButton || e.kind == InputEventKind::MouseMove ||
                      e.kind == InputEventKind::Touch;
    if (positioned && (sx != 1.0f || sy != 1.0f)) {
      // Scales a copy, so the stored entry keeps its written position and a later Apply can use
      // another screen size.
      InputEvent scaled = e;
      scaled.position = {e.position.x * sx, e.position.y * sy};
      input.Feed(scaled);
    } else {
      input.Feed(e);
    }
    ++applied;
  }
  return applied;
}

// Gives no frame number; the caller puts it in front. Only the plain forms are written, not press,
// tap or hold, because each event stands for one change.
std::string InputReplay::FormatEvent(const InputEvent& e) {
  switch (e.kind) {
    case InputEventKind::Key: return std::string(e.down ? "key down " : "key up ") + std::string(KeyCodeName(e.key));
    case InputEventKind::MouseButton:
      return std::string(e.down ? "mouse down " : "mouse up ") + std::to_string(e.id) + " " +
             FormatPosition(e.position);
    case InputEventKind::MouseMove: return "mouse move " + FormatPosition(e.position);
    case InputEventKind::Touch: {
      // Covers Moved and also Stationary, for which the format has no word of its own.
      const char* what = "move";
      if (e.phase == TouchPhase::Began) what = "down";
      if (e.phase == TouchPhase::Ended) what = "up";
      if (e.phase == TouchPhase::Canceled) what = "cancel";
      return std::string("touch ") + what + " " + std::to_string(e.id) + " " + FormatPosition(e.position);
    }
    case InputEventKind::GamepadButton:
      return std::string(e.down ? "pad down " : "pad up ") + std::string(GamepadButtonName(e.padButton));
    case InputEventKind::GamepadAxis:
      return "pad axis " + std::string(GamepadAxisName(e.padAxis)) + " " + FormatFloat(e.value);
    case InputEventKind::Axis: return "axis " + e.name + " " + FormatFloat(e.value);
    case InputEventKind::Click: return "click " + e.name;
  }
  // Reached only if `kind` holds a value outside the enumerators.
  return "";
}
