#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Vector2.h"

// The vocabulary of input: key codes, gamepad buttons and axes, touch phases, and the
// record of one input event as fed to Input (by the SDL backend, a replay or a test).
// Names (KeyCodeName, ParseKeyCode, ...) are the words replay files use.

// Keys by the symbol on the key (layout aware: KeyCode::A is the key labelled A).
enum class KeyCode : uint16_t {
  None = 0,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Space,
  Return,
  Escape,
  Backspace,
  Tab,
  Delete,
  Insert,
  Home,
  End,
  PageUp,
  PageDown,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Minus,
  Equals,
  LeftBracket,
  RightBracket,
  Semicolon,
  Quote,
  Comma,
  Period,
  Slash,
  Backslash,
  BackQuote,
  Keypad0,
  Keypad1,
  Keypad2,
  Keypad3,
  Keypad4,
  Keypad5,
  Keypad6,
  Keypad7,
  Keypad8,
  Keypad9,
  KeypadEnter,
  KeypadPlus,
  KeypadMinus,
  KeypadMultiply,
  KeypadDivide,
  KeypadPeriod,
  Pause,
  Count
};

// Gamepad buttons by position (South is the bottom face button: A on most pads).
enum class GamepadButton : uint8_t {
  South,
  East,
  West,
  North,
  Start,
  Back,
  Guide,
  LeftShoulder,
  RightShoulder,
  LeftStick,
  RightStick,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};

// Gamepad axes, each -1..1 (triggers 0..1). Y axes are positive upwards.
enum class GamepadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// A touch is Began on the frame it starts, then Moved or Stationary each frame, and Ended
// (or Canceled) on its last frame; it is gone the frame after.
enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

enum class InputEventKind : uint8_t {
  Key,            // key, down
  MouseButton,    // id = button (0 left, 1 right, 2 middle), down, position
  MouseMove,      // position
  Touch,          // id = touch id, phase (Began, Moved, Ended or Canceled), position
  GamepadButton,  // padButton, down
  GamepadAxis,    // padAxis, value
  Axis,           // name = a named axis ("Horizontal", "Vertical"), value: a direct value, 0 releases
  Click,          // name = the object path of a UI button (replays only; never fed to Input)
};

// One input event. Only the fields named for its kind are meaningful.
struct InputEvent {
  InputEventKind kind = InputEventKind::Key;
  KeyCode key = KeyCode::None;
  GamepadButton padButton = GamepadButton::South;
  GamepadAxis padAxis = GamepadAxis::LeftX;
  TouchPhase phase = TouchPhase::Began;
  bool down = false;
  int id = 0;
  Vector2 position{};  // screen pixels, origin top-left, y down
  float value = 0.0f;
  std::string name;

  static InputEvent MakeKey(KeyCode k, bool down);
  static InputEvent MakeMouseButton(int button, bool down, Vector2 position);
  static InputEvent MakeMouseMove(Vector2 position);
  static InputEvent MakeTouch(int id, TouchPhase phase, Vector2 position);
  static InputEvent MakeGamepadButton(GamepadButton b, bool down);
  static InputEvent MakeGamepadAxis(GamepadAxis a, float value);
  static InputEvent MakeAxis(std::string name, float value);
  static InputEvent MakeClick(std::string path);

  bool operator==(const InputEvent&) const = default;
};

// Canonical names ("Space", "LeftArrow", "F5", "Alpha1") and case-insensitive parsing.
// Parsing also takes a few aliases: "Enter", "Esc", "Left", "Right", "Up", "Down", "0".."9",
// and for gamepad buttons "A", "B", "X", "Y".
std::string_view KeyCodeName(KeyCode k);
std::optional<KeyCode> ParseKeyCode(std::string_view name);
std::string_view GamepadButtonName(GamepadButton b);
std::optional<GamepadButton> ParseGamepadButton(std::string_view name);
std::string_view GamepadAxisName(GamepadAxis a);
std::optional<GamepadAxis> ParseGamepadAxis(std::string_view name);
std::string_view TouchPhaseName(TouchPhase p);
