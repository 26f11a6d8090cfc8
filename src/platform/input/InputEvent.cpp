/*
 * Builds input events and converts the input enums to and from their text names. Each factory
 * fills only the fields its kind uses. The name tables are indexed by enum value, so NameOf is a
 * plain lookup, while ParseName searches the same table and then a list of aliases. Parsing
 * ignores the case of ASCII letters and gives an empty optional for an unknown name.
 */
#include "input/InputEvent.h"

#include <array>
#include <utility>

namespace {

// Indexed by the enum value; the order must match the enum.
constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> kKeyNames = {
    "None",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "Alpha0",
    "Alpha1",
    "Alpha2",
    "Alpha3",
    "Alpha4",
    "Alpha5",
    "Alpha6",
    "Alpha7",
    "Alpha8",
    "Alpha9",
    "Space",
    "Return",
    "Escape",
    "Backspace",
    "Tab",
    "Delete",
    "Insert",
    "Home",
    "End",
    "PageUp",
    "PageDown",
    "LeftArrow",
    "RightArrow",
    "UpArrow",
    "DownArrow",
    "LeftShift",
    "RightShift",
    "LeftControl",
    "RightControl",
    "LeftAlt",
    "RightAlt",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "Minus",
    "Equals",
    "LeftBracket",
    "RightBracket",
    "Semicolon",
    "Quote",
    "Comma",
    "Period",
    "Slash",
    "Backslash",
    "BackQuote",
    "Keypad0",
    "Keypad1",
    "Keypad2",
    "Keypad3",
    "Keypad4",
    "Keypad5",
    "Keypad6",
    "Keypad7",
    "Keypad8",
    "Keypad9",
    "KeypadEnter",
    "KeypadPlus",
    "KeypadMinus",
    "KeypadMultiply",
    "KeypadDivide",
    "KeypadPeriod",
    "Pause",
};

// Accepted when parsing but not given back: "Esc" parses to Escape, whose name is "Escape". The
// bare digits mean the Alpha keys, not the keypad.
constexpr std::array<std::pair<std::string_view, KeyCode>, 16> kKeyAliases = {{
    {"Enter", KeyCode::Return},
    {"Esc", KeyCode::Escape},
    {"Left", KeyCode::LeftArrow},
    {"Right", KeyCode::RightArrow},
    {"Up", KeyCode::UpArrow},
    {"Down", KeyCode::DownArrow},
    {"0", KeyCode::Alpha0},
    {"1", KeyCode::Alpha1},
    {"2", KeyCode::Alpha2},
    {"3", KeyCode::Alpha3},
    {"4", KeyCode::Alpha4},
    {"5", KeyCode::Alpha5},
    {"6", KeyCode::Alpha6},
    {"7", KeyCode::Alpha7},
    {"8", KeyCode::Alpha8},
    {"9", KeyCode::Alpha9},
}};

// Indexed by the enum value like the key names. One name too many does not compile, but one too
// few leaves an empty entry at the end, so a new button needs its name at the matching position.
constexpr std::array<std::string_view, static_cast<size_t>(GamepadButton::Count)> kPadButtonNames = {
    "South",         "East",      "West",       "North",  "Start",    "Back",     "Guide",     "LeftShoulder",
    "RightShoulder", "LeftStick", "RightStick", "DpadUp", "DpadDown", "DpadLeft", "DpadRight",
};

// These letters are separate from the keys of the same name: "A" is South here but the letter key
// in ParseKeyCode.
constexpr std::array<std::pair<std::string_view, GamepadButton>, 4> kPadButtonAliases = {{
    {"A", GamepadButton::South},
    {"B", GamepadButton::East},
    {"X", GamepadButton::West},
    {"Y", GamepadButton::North},
}};

constexpr std::array<std::string_view, static_cast<size_t>(GamepadAxis::Count)> kPadAxisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger",
};

// The size is a literal, not taken from the enum, so a new phase needs both a name and a larger
// size; until then NameOf gives "?" for it.
constexpr std::array<std::string_view, 5> kPhaseNames = {"Began", "Moved", "Stationary", "Ended", "Canceled"};

// Folds only A to Z, by hand, so the result does not depend on the locale. Other bytes must match
// exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char ca = a[i];
    char cb = b[i];
    if (ca >= 'A' && ca <= 'Z') ca = static_cast<char>(ca - 'A' + 'a');
    if (cb >= 'A' && cb <= 'Z') cb = static_cast<char>(cb - 'A' + 'a');
    if (ca != cb) return false;
  }
  return true;
}

// Main names are tried before aliases, so a main name wins if both tables hold the same text. The
// search starts at firstIndex, which lets a caller shut out leading entries; the index found
// becomes the enum value, so table order matters here as well.
template <class E, size_t N, size_t M>
std::optional<E> ParseName(std::string_view name, const std::array<std::string_view, N>& names,
                           const std::array<std::pair<std::string_view, E>, M>& aliases, size_t firstIndex) {
  for (size_t i = firstIndex; i < N; ++i) {
    if (EqualsIgnoreCase(name, names[i])) return static_cast<E>(i);
  }
  for (const auto& [alias, value] : aliases) {
    if (EqualsIgnoreCase(name, alias)) return value;
  }
  return std::nullopt;
}

// A value outside the table gives "?" instead of reading past its end. The view refers to a string
// literal, so it stays valid for the whole run.
template <class E, size_t N>
std::string_view NameOf(E value, const std::array<std::string_view, N>& names) {
  auto i = static_cast<size_t>(value);
  return i < N ? names[i] : std::string_view("?");
}

}  // namespace

// Like the other factories, it checks nothing and leaves unused fields at their defaults. Range
// checks happen when the event is fed to Input.
InputEvent InputEvent::MakeKey(KeyCode k, bool down) {
  InputEvent e;
  e.kind = InputEventKind::Key;
  e.key = k;
  e.down = down;
  return e;
}

InputEvent InputEvent::MakeMouseButton(int button, bool down, Vector2 position) {
  InputEvent e;
  e.kind = InputEventKind::MouseButton;
  // The id field holds the button index here and the finger id in a touch event, so it has a
  // meaning only together with kind.
  e.id = button;
  e.down = down;
  e.position = position;
  return e;
}

InputEvent InputEvent::MakeMouseMove(Vector2 position) {
  InputEvent e;
  e.kind = InputEventKind::MouseMove;
  e.position = position;
  return e;
}

InputEvent InputEvent::MakeTouch(int id, TouchPhase phase, Vector2 position) {
  InputEvent e;
  e.kind = InputEventKind::Touch;
  e.id = id;
  e.phase = phase;
  e.position = position;
  return e;
}

InputEvent InputEvent::MakeGamepadButton(GamepadButton b, bool down) {
  InputEvent e;
  e.kind = InputEventKind::GamepadButton;
  e.padButton = b;
  e.down = down;
  return e;
}

InputEvent InputEvent::MakeGamepadAxis(GamepadAxis a, float value) {
  InputEvent e;
  e.kind = InputEventKind::GamepadAxis;
  e.padAxis = a;
  // Stored as given; Input::OnGamepadAxis does the clamping.
  e.value = value;
  return e;
}

// Takes the string by value and moves it, so a caller passing a temporary avoids a copy.
InputEvent InputEvent::MakeAxis(std::string name, float value) {
  InputEvent e;
  e.kind = InputEventKind::Axis;
  e.name = std::move(name);
  e.value = value;
  return e;
}

InputEvent InputEvent::MakeClick(std::string path) {
  InputEvent e;
  e.kind = InputEventKind::Click;
  // The path shares the name field with axis events; kind tells which of the two it is.
  e.name = std::move(path);
  return e;
}

// Gives "None" for KeyCode::None, a name ParseKeyCode does not accept, so that one value does not
// survive a round trip.
std::string_view KeyCodeName(KeyCode k) { return NameOf(k, kKeyNames); }

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
  // Index 0 ("None") is not a key a file may press.
  return ParseName(name, kKeyNames, kKeyAliases, 1);
}

std::string_view GamepadButtonName(GamepadButton b) { return NameOf(b, kPadButtonNames); }

std::optional<GamepadButton> ParseGamepadButton(std::string_view name) {
  // Starts at 0 because the first entry, "South", is a real button.
  return ParseName(name, kPadButtonNames, kPadButtonAliases, 0);
}

std::string_view GamepadAxisName(GamepadAxis a) { return NameOf(a, kPadAxisNames); }

std::optional<GamepadAxis> ParseGamepadAxis(std::string_view name) {
  // ParseName deduces its enum type from the alias table, so an empty one is passed although axes
  // have no aliases.
  constexpr std::array<std::pair<std::string_view, GamepadAxis>, 0> kNone{};
  return ParseName(name, kPadAxisNames, kNone, 0);
}

std::string_view TouchPhaseName(TouchPhase p) { return NameOf(p, kPhaseNames); }
