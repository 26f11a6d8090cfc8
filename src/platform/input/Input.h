#pragma once
#include <bitset>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Vector2.h"
#include "input/InputEvent.h"

// A touch as game code sees it. Positions are screen pixels, origin top-left, y down.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position{};
  Vector2 deltaPosition{};  // movement since the previous frame
};

// The input state of one frame: keys, mouse buttons, touches, gamepad and named axes.
// It knows nothing of SDL: a backend (SdlInput), a replay (InputReplay) or a test feeds it
// events through the On* methods, and game code reads it through the static accessors,
// which use the process-wide instance (Input::Instance()).
//
// Frame protocol: the engine calls BeginFrame(dt) first in every frame; it clears the
// "this frame" edges and advances touch phases. Events fed after it belong to that frame.
// A key pressed and released within one frame reads as down and up (not held) that frame.
//
// Touches: ids are chosen by the feeder; a touch that begins and ends within one frame is
// shown as Began on that frame and Ended on the next, so no tap is lost. Mouse button 0 acts
// as touch id 0 while no real touch is down, and the first real touch acts as mouse button 0
// (so UI code reading touches sees the mouse, and code reading the mouse sees a finger).
// UI code should read one of the two views, not both.
//
// Named axes: "Horizontal" (Left/Right arrows, A/D, gamepad left stick X, d-pad left/right)
// and "Vertical" (Down/Up arrows, S/W, left stick Y, d-pad down/up), each -1..1.
// GetAxisRaw gives -1/0/1 for keys and d-pad; GetAxis eases the keys and d-pad towards their
// target at 3 units per second (jumping to 0 first when reversing). Sticks use a dead zone of
// 0.19 and are not eased. A direct value (OnAxis, used by replays) is neither. Where several
// sources are active the one of largest magnitude wins.
class Input {
 public:
  static constexpr int kMouseButtons = 5;
  static constexpr float kStickDeadZone = 0.19f;
  static constexpr float kAxisEaseSpeed = 3.0f;  // units per second

  Input() = default;
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // The process-wide instance the static accessors read.
  static Input& Instance();

  // ---- static accessors for game code (read Instance()) ----
  static bool GetKeyDown(KeyCode k) { return Instance().IsKeyDown(k); }
  static bool GetKey(KeyCode k) { return Instance().IsKeyHeld(k); }
  static bool GetKeyUp(KeyCode k) { return Instance().IsKeyUp(k); }
  static bool anyKeyDown() { return Instance().IsAnyKeyDown(); }
  static bool anyKey() { return Instance().IsAnyKeyHeld(); }
  static bool GetMouseButtonDown(int button) { return Instance().IsMouseButtonDown(button); }
  static bool GetMouseButton(int button) { return Instance().IsMouseButtonHeld(button); }
  static bool GetMouseButtonUp(int button) { return Instance().IsMouseButtonUp(button); }
  static Vector2 mousePosition() { return Instance().pointerPosition(); }
  static int touchCount() { return Instance().activeTouchCount(); }
  // The i-th touch of this frame; a default Touch when i is out of range.
  static Touch GetTouch(int i) { return Instance().TouchAt(i); }
  static float GetAxis(std::string_view name) { return Instance().AxisValue(name); }
  static float GetAxisRaw(std::string_view name) { return Instance().AxisRawValue(name); }
  static bool GetGamepadButtonDown(GamepadButton b) { return Instance().IsGamepadButtonDown(b); }
  static bool GetGamepadButton(GamepadButton b) { return Instance().IsGamepadButtonHeld(b); }
  static bool GetGamepadButtonUp(GamepadButton b) { return Instance().IsGamepadButtonUp(b); }
  static float GetGamepadAxis(GamepadAxis a) { return Instance().GamepadAxisValue(a); }

  // ---- state of this instance ----
  bool IsKeyDown(KeyCode k) const { return Bit(_keysDown, k); }
  bool IsKeyHeld(KeyCode k) const { return Bit(_keysHeld, k); }
  bool IsKeyUp(KeyCode k) const { return Bit(_keysUp, k); }
  // Any key, mouse button or gamepad button went down this frame.
  bool IsAnyKeyDown() const { return _keysDown.any() || _mouseDown.any() || _padDown.any(); }
  bool IsAnyKeyHeld() const { return _keysHeld.any() || _mouseHeld.any() || _padHeld.any(); }
  bool IsMouseButtonDown(int b) const { return ValidMouse(b) && _mouseDown.test(static_cast<size_t>(b)); }
  bool IsMouseButtonHeld(int b) const { return ValidMouse(b) && _mouseHeld.test(static_cast<size_t>(b)); }
  bool IsMouseButtonUp(int b) const { return ValidMouse(b) && _mouseUp.test(static_cast<size_t>(b)); }
  Vector2 pointerPosition() const { return _mousePosition; }
  int activeTouchCount() const { return static_cast<int>(_touches.size()); }
  Touch TouchAt(int i) const;
  // Unknown axis names are logged once and read 0.
  float AxisValue(std::string_view name) const;
  float AxisRawValue(std::string_view name) const;
  bool IsGamepadButtonDown(GamepadButton b) const { return Bit(_padDown, b); }
  bool IsGamepadButtonHeld(GamepadButton b) const { return Bit(_padHeld, b); }
  bool IsGamepadButtonUp(GamepadButton b) const { return Bit(_padUp, b); }
  // The raw axis value as fed (no dead zone).
  float GamepadAxisValue(GamepadAxis a) const;
  bool gamepadConnected() const { return _gamepadConnected; }

  // Index of the current frame: 0 after the first BeginFrame, -1 before it.
  int frameIndex() const { return _frameIndex; }
  // The screen (window) size in pixels, 0 when unknown. Replays scale positions by it.
  int screenWidth() const { return _screenWidth; }
  int screenHeight() const { return _screenHeight; }

  // ---- feeding ----
  // Starts a frame of `unscaledDeltaTime` seconds (used by the eased axes).
  void BeginFrame(float unscaledDeltaTime = 1.0f / 60.0f);
  void OnKey(KeyCode k, bool down);
  void OnMouseButton(int button, bool down, Vector2 position);
  void OnMouseMove(Vector2 position);
  // phase: Began, Moved, Ended or Canceled (Stationary is ignored).
  void OnTouch(int id, TouchPhase phase, Vector2 position);
  void OnGamepadButton(GamepadButton b, bool down);
  // value -1..1 (triggers 0..1), clamped; Y axes positive upwards.
  void OnGamepadAxis(GamepadAxis a, float value);
  // A direct value for a named axis (replays, on-screen sticks); 0 releases it.
  void OnAxis(std::string_view name, float value);
  // Dispatches an event to the On* method of its kind. Click events are not input state:
  // they are logged and ignored (InputReplay dispatches them).
  void Feed(const InputEvent& e);
  // Releases every held key, button, touch and axis through the On* methods (so a recorder
  // sees it). Used when the window loses focus.
  void ReleaseAll();
  // Forgets all state and the frame counter without notifying the listener.
  void Reset();

  void SetScreenSize(int width, int height);
  void SetGamepadConnected(bool connected) { _gamepadConnected = connected; }
  // True when `id` is free for a new touch this frame (not listed and not pending).
  bool IsTouchIdFree(int id) const;

  // Called with every event that changed (or was queued to change) the state, in order,
  // while frameIndex() tells its frame. Events that were ignored (a repeated key down, a move
  // of an unknown touch) are not reported. Empty: no listener. Used by InputRecorder.
  using Listener = std::function<void(const InputEvent&)>;
  void SetListener(Listener listener) { _listener = std::move(listener); }

 private:
  struct TouchRecord {
    Touch touch;
    bool fromMouse = false;
  };
  struct DeferredTouch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{};
    bool fromMouse = false;
  };
  enum class TouchResult { Applied, Deferred, Rejected };
  // The eased part of a named axis: it moves from `base` at `since` towards `target`.
  struct EasedAxis {
    float base = 0.0f;
    float target = 0.0f;
    double since = 0.0;
  };
  struct DirectAxis {
    std::string name;
    float value = 0.0f;
  };
  enum class AxisId { Horizontal, Vertical, Other };

  template <class Set, class E>
  static bool Bit(const Set& s, E e) {
    auto i = static_cast<size_t>(e);
    return i < s.size() && s.test(i);
  }
  static bool ValidMouse(int b) { return b >= 0 && b < kMouseButtons; }
  static AxisId AxisIdOf(std::string_view name);

  void Notify(const InputEvent& e);
  TouchResult TouchEvent(int id, TouchPhase phase, Vector2 position, bool fromMouse);
  TouchResult TryApplyTouch(int id, TouchPhase phase, Vector2 position, bool fromMouse);
  TouchRecord* FindTouch(int id);
  const TouchRecord* FindTouch(int id) const;
  bool HasRealTouch() const;
  void SetMouseButton(int button, bool down);
  void RefreshEasedAxes();
  float EasedValue(const EasedAxis& a, double at) const;
  float DigitalRaw(AxisId axis) const;
  float StickValue(AxisId axis) const;
  const DirectAxis* FindDirect(std::string_view name) const;
  float DirectValue(std::string_view name) const;
  void LogUnknownAxis(std::string_view name) const;

  std::bitset<static_cast<size_t>(KeyCode::Count)> _keysHeld, _keysDown, _keysUp;
  std::bitset<kMouseButtons> _mouseHeld, _mouseDown, _mouseUp;
  std::bitset<static_cast<size_t>(GamepadButton::Count)> _padHeld, _padDown, _padUp;
  float _padAxes[static_cast<size_t>(GamepadAxis::Count)] = {};
  Vector2 _mousePosition{};
  std::vector<TouchRecord> _touches;
  std::vector<DeferredTouch> _deferred;
  int _primaryTouchId = -1;  // the real touch acting as mouse button 0, -1 for none
  EasedAxis _easedHorizontal, _easedVertical;
  std::vector<DirectAxis> _direct;
  double _clock = 0.0;  // unscaled seconds at the start of the current frame
  float _frameDelta = 0.0f;
  int _frameIndex = -1;
  int _screenWidth = 0;
  int _screenHeight = 0;
  bool _gamepadConnected = false;
  Listener _listener;
};
