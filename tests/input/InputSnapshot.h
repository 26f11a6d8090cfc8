/*
 * Builds one line of text by asking an Input about its keys, mouse buttons, pointer, touches,
 * gamepad and two named axes in a fixed order. Keys and buttons at rest and gamepad axes at zero
 * are left out, while the pointer and both named axes are written in any case.
 */
#pragma once
#include <sstream>
#include <string>

#include "input/Input.h"

// Everything a game can read from an Input in one frame, as text, so two runs can be
// compared frame by frame and a difference reads plainly in a test failure.
inline std::string InputSnapshot(const Input& in) {
  std::ostringstream s;
  // Counting starts at 1, so enum value 0 gets no entry. The marks are v for down, = for held and
  // ^ for up: a fresh press adds v=, and a press and release within one frame adds v^.
  for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) {
    auto key = static_cast<KeyCode>(k);
    if (in.IsKeyDown(key) || in.IsKeyHeld(key) || in.IsKeyUp(key)) {
      s << KeyCodeName(key) << (in.IsKeyDown(key) ? "v" : "") << (in.IsKeyHeld(key) ? "=" : "")
        << (in.IsKeyUp(key) ? "^" : "") << ' ';
    }
  }
  for (int b = 0; b < Input::kMouseButtons; ++b) {
    if (in.IsMouseButtonDown(b) || in.IsMouseButtonHeld(b) || in.IsMouseButtonUp(b)) {
      s << "mouse" << b << (in.IsMouseButtonDown(b) ? "v" : "") << (in.IsMouseButtonHeld(b) ? "=" : "")
        << (in.IsMouseButtonUp(b) ? "^" : "") << ' ';
    }
  }
  s << "at(" << in.pointerPosition().x << ',' << in.pointerPosition().y << ") ";
  for (int i = 0; i < in.activeTouchCount(); ++i) {
    Touch t = in.TouchAt(i);
    s << "touch" << t.fingerId << ':' << TouchPhaseName(t.phase) << '(' << t.position.x << ',' << t.position.y << " d"
      << t.deltaPosition.x << ',' << t.deltaPosition.y << ") ";
  }
  for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b) {
    auto pb = static_cast<GamepadButton>(b);
    if (in.IsGamepadButtonDown(pb) || in.IsGamepadButtonHeld(pb) || in.IsGamepadButtonUp(pb)) {
      s << GamepadButtonName(pb) << (in.IsGamepadButtonDown(pb) ? "v" : "") << (in.IsGamepadButtonHeld(pb) ? "=" : "")
        << (in.IsGamepadButtonUp(pb) ? "^" : "") << ' ';
    }
  }
  for (int a = 0; a < static_cast<int>(GamepadAxis::Count); ++a) {
    float v = in.GamepadAxisValue(static_cast<GamepadAxis>(a));
    if (v != 0.0f) s << GamepadAxisName(static_cast<GamepadAxis>(a)) << '=' << v << ' ';
  }
  // The smoothed value comes first and the raw one second: in the 1/60 s frame where Right goes
  // down this reads H=0.05/1.
  s << "H=" << in.AxisValue("Horizontal") << '/' << in.AxisRawValue("Horizontal");
  s << " V=" << in.AxisValue("Vertical") << '/' << in.AxisRawValue("Vertical");
  s << (in.IsAnyKeyDown() ? " any" : "");
  return s.str();
}
