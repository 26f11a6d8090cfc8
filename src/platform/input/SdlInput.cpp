/*
 * Drains SDL's event queue and turns each event into calls on the Input passed at construction.
 * Keys, mouse and fingers go straight through after translation, with positions scaled to Input's
 * pixels. Controller events first update the state kept for their own pad, and then the merged
 * state of all open pads is sent, so several pads act as one. Window and application events change
 * three flags whose combination decides whether the program is paused, and the handlers hear only
 * of changes. The pointer scale must be set before the window is attached, because setting it does
 * not recompute the screen size.
 */
#include "input/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Log.h"

namespace {

// Window mouse buttons (SDL_BUTTON_LEFT = 1, MIDDLE = 2, RIGHT = 3, X1, X2) to ours
// (0 left, 1 right, 2 middle, 3, 4).
int TranslateMouseButton(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    // Other buttons give -1, which HandleEvent takes as a sign to drop the event.
    default: return -1;
  }
}

// SDL's range is lopsided, -32768 to 32767. Dividing by 32767 makes full right exactly 1, while
// full left comes out just below -1 and needs the clamp.
float AxisToUnit(int16_t v) { return std::clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

SdlInput::SdlInput(Input& input) : _input(input) {}

// A Pad holds a plain pointer and closes nothing when it is erased, so the pads still open must be
// closed here.
SdlInput::~SdlInput() {
  for (Pad& p : _pads) {
    if (p.controller) SDL_GameControllerClose(p.controller);
  }
}

// Uses the scale in force now: an 800x600 window at scale 2 gives Input a screen of 1600x1200.
void SdlInput::AttachWindow(SDL_Window* window) {
  if (!window) return;
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window, &w, &h);
  _input.SetScreenSize(static_cast<int>(std::lround(w * _scaleX)), static_cast<int>(std::lround(h * _scaleY)));
}

// Zero, negative, infinite or NaN factors fall back to 1, so positions and sizes stay finite and
// keep their sign. Only later events and a later AttachWindow see the new scale.
void SdlInput::SetPointerScale(float sx, float sy) {
  _scaleX = std::isfinite(sx) && sx > 0.0f ? sx : 1.0f;
  _scaleY = std::isfinite(sy) && sy > 0.0f ? sy : 1.0f;
}

// Takes every event off the queue, including those HandleEvent returns false for. Code that needs
// such events has to run its own loop and call HandleEvent from it.
void SdlInput::PollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
}

bool SdlInput::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key makes SDL send more key-downs; Input gets only the first. The event still
      // counts as handled.
      if (e.key.repeat) return true;
      KeyCode k = TranslateKey(e.key.keysym.sym);
      if (k != KeyCode::None) _input.OnKey(k, e.type == SDL_KEYDOWN);
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;
      int b = TranslateMouseButton(e.button.button);
      if (b >= 0) {
        _input.OnMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN, {e.button.x * _scaleX, e.button.y * _scaleY});
      }
      return true;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      _input.OnMouseMove({e.motion.x * _scaleX, e.motion.y * _scaleY});
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(e); return true;
    // The same field means two things: a device index when a pad is added, but an instance id when
    // it is removed.
    case SDL_CONTROLLERDEVICEADDED: OpenController(e.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: CloseController(e.cdevice.which); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      // Null for a pad that was never opened; its events are then swallowed without effect.
      Pad* pad = FindPad(e.cbutton.which);
      std::optional<GamepadButton> b = TranslateButton(e.cbutton.button);
      if (pad && b) {
        // Only this pad's record changes here; PublishPads decides what Input sees. If two pads
        // hold South and one lets go, South stays held until the other does too.
        pad->buttons.set(static_cast<size_t>(*b), e.type == SDL_CONTROLLERBUTTONDOWN);
        PublishPads();
      }
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      Pad* pad = FindPad(e.caxis.which);
      std::optional<GamepadAxis> a = TranslateAxis(e.caxis.axis);
      if (pad && a) {
        // Triggers use only the positive half of SDL's range, so they give 0 to 1, and sticks give
        // -1 to 1.
        float v = AxisToUnit(e.caxis.value);
        // SDL's stick Y grows downwards; ours grows upwards.
        if (*a == GamepadAxis::LeftY || *a == GamepadAxis::RightY) v = -v;
        pad->axes[static_cast<size_t>(*a)] = v;
        PublishPads();
      }
      return true;
    }
    case SDL_WINDOWEVENT: HandleWindowEvent(e); return true;
    // Both events set the same flag, so the second one reports nothing new. The other two flags
    // are passed back unchanged.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: SetPauseState(_focused, _minimized, true); return true;
    // The application is not in front yet; the pause lasts until the DID event.
    case SDL_APP_WILLENTERFOREGROUND: return true;
    case SDL_APP_DIDENTERFOREGROUND: SetPauseState(_focused, _minimized, false); return true;
    // Closing the last window usually brings a close event and then SDL_QUIT; RequestQuit lets
    // only the first through.
    case SDL_QUIT:
    case SDL_APP_TERMINATING: RequestQuit(); return true;
    default: return false;
  }
}

void SdlInput::HandleWindowEvent(const SDL_Event& e) {
  switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Keys released while unfocused never reach us; let go of everything now.
      _input.ReleaseAll();
      // Comes after ReleaseAll, so a pause handler that looks at Input finds the release already
      // done.
      SetPauseState(false, _minimized, _background);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: SetPauseState(true, _minimized, _background); break;
    // A hidden window counts as minimised, and being shown again clears it just as a restore does.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: SetPauseState(_focused, true, _background); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: SetPauseState(_focused, false, _background); break;
    // SDL sends this for every size change, whether made by the user or by the program, with the
    // new width and height in data1 and data2.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      _input.SetScreenSize(static_cast<int>(std::lround(e.window.data1 * _scaleX)),
                           static_cast<int>(std::lround(e.window.data2 * _scaleY)));
      break;
    case SDL_WINDOWEVENT_CLOSE: RequestQuit(); break;
    default: break;
  }
}

// A finger at (0.25, 0.5) on a 1600x1200 screen lands on (400, 600). Values outside 0..1 are
// pulled to the edge.
Vector2 SdlInput::FingerToPixels(float nx, float ny, uint32_t windowId) const {
  float w = static_cast<float>(_input.screenWidth());
  float h = static_cast<float>(_input.screenHeight());
  // Until Input has a screen size, the size of the finger's own window stands in, scaled the same
  // way. If that window is not found either, a zero size puts the finger at 0.
  if ((w <= 0.0f || h <= 0.0f) && windowId != 0) {
    if (SDL_Window* win = SDL_GetWindowFromID(windowId)) {
      int iw = 0;
      int ih = 0;
      SDL_GetWindowSize(win, &iw, &ih);
      w = iw * _scaleX;
      h = ih * _scaleY;
    }
  }
  return {std::clamp(nx, 0.0f, 1.0f) * w, std::clamp(ny, 0.0f, 1.0f) * h};
}

// SDL finger ids are large and per device; ours are the smallest free numbers, like a phone's.
void SdlInput::HandleFinger(const SDL_Event& e) {
  const SDL_TouchFingerEvent& f = e.tfinger;
  if (f.touchId == SDL_MOUSE_TOUCHID) return;
  Vector2 pos = FingerToPixels(f.x, f.y, f.windowID);
  // Finger ids are unique only within one touch device, so both ids have to match.
  auto it = std::find_if(_fingers.begin(), _fingers.end(),
                         [&](const Finger& x) { return x.touchDevice == f.touchId && x.finger == f.fingerId; });
  if (e.type == SDL_FINGERDOWN) {
    if (it != _fingers.end()) return;  // a second down of a finger already down
    // An id must be free both in Input and in our list. With 0 and 1 down and 0 lifted, the next
    // finger gets 0 if Input reports it free, otherwise 2.
    int id = 0;
    auto taken = [&](int candidate) {
      if (!_input.IsTouchIdFree(candidate)) return true;
      return std::any_of(_fingers.begin(), _fingers.end(), [&](const Finger& x) { return x.id == candidate; });
    };
    while (taken(id)) ++id;
    _fingers.push_back({f.touchId, f.fingerId, id});
    _input.OnTouch(id, TouchPhase::Began, pos);
    return;
  }
  // A move or lift of a finger whose down was not recorded is ignored, so Input gets no Moved or
  // Ended without a Began from here.
  if (it == _fingers.end()) return;
  if (e.type == SDL_FINGERMOTION) {
    _input.OnTouch(it->id, TouchPhase::Moved, pos);
  } else {
    // The id is copied first because erasing invalidates the iterator.
    int id = it->id;
    _fingers.erase(it);
    _input.OnTouch(id, TouchPhase::Ended, pos);
  }
}

// The pointer leads into _pads and is good only until a pad is added or removed, so it must not be
// kept.
SdlInput::Pad* SdlInput::FindPad(int32_t instanceId) {
  for (Pad& p : _pads) {
    if (p.instanceId == instanceId) return &p;
  }
  return nullptr;
}

// Joysticks without a controller mapping are skipped. Calling this again does no harm, since
// OpenController passes over pads already open.
int SdlInput::OpenControllers() {
  int count = SDL_NumJoysticks();
  for (int i = 0; i < count; ++i) {
    if (SDL_IsGameController(i)) OpenController(i);
  }
  return controllerCount();
}

void SdlInput::OpenController(int deviceIndex) {
  // A negative id means SDL could not identify the device; the open below is then left to succeed
  // or fail.
  int32_t instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (instance >= 0 && FindPad(instance)) return;  // opened already (SDL reports pads present at start too)
  SDL_GameController* gc = SDL_GameControllerOpen(deviceIndex);
  if (!gc) {
    Log::Warning(std::string("SdlInput: cannot open game controller ") + std::to_string(deviceIndex) + ": " +
                 SDL_GetError());
    return;
  }
  Pad pad;
  pad.controller = gc;
  // Later button, axis and removal events carry this id. The device index cannot serve as a key,
  // as it shifts when pads come and go.
  pad.instanceId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
  _pads.push_back(pad);
  // No publish is needed: the new pad starts with nothing held and its axes at 0, which adds
  // nothing to the merged state.
  _input.SetGamepadConnected(true);
  const char* name = SDL_GameControllerName(gc);
  Log::Info(std::string("SdlInput: game controller connected: ") + (name ? name : "(unnamed)"));
}

void SdlInput::CloseController(int32_t instanceId) {
  auto it = std::find_if(_pads.begin(), _pads.end(), [&](const Pad& p) { return p.instanceId == instanceId; });
  if (it == _pads.end()) return;
  // Must come before the erase, which drops the pointer.
  SDL_GameControllerClose(it->controller);
  _pads.erase(it);
  // Input stays connected as long as another pad is open.
  _input.SetGamepadConnected(!_pads.empty());
  PublishPads();  // releases what the removed pad held
}

// Sends every button and axis each time, changed or not. With no pads left that means all released
// and all zero.
void SdlInput::PublishPads() {
  for (size_t b = 0; b < static_cast<size_t>(GamepadButton::Count); ++b) {
    bool held = std::any_of(_pads.begin(), _pads.end(), [&](const Pad& p) { return p.buttons.test(b); });
    _input.OnGamepadButton(static_cast<GamepadButton>(b), held);
  }
  for (size_t a = 0; a < static_cast<size_t>(GamepadAxis::Count); ++a) {
    float v = 0.0f;
    for (const Pad& p : _pads) {
      // The strongest value keeps its sign: -0.8 and 0.5 give -0.8. On a tie the pad opened
      // earlier wins.
      if (std::fabs(p.axes[a]) > std::fabs(v)) v = p.axes[a];
    }
    _input.OnGamepadAxis(static_cast<GamepadAxis>(a), v);
  }
}

// Compares the combined state before and after. Losing focus and then being minimised reports one
// pause; restoring the window changes nothing until focus returns too. The flags are stored before
// the handler runs, so paused() already agrees with what it is told.
void SdlInput::SetPauseState(bool focused, bool minimized, bool background) {
  bool wasPaused = paused();
  _focused = focused;
  _minimized = minimized;
  _background = background;
  bool nowPaused = paused();
  if (nowPaused != wasPaused && _onPause) _onPause(nowPaused);
}

// The flag is set before the handler runs, so a quit request made inside the handler returns at
// once. Without a handler the request still shows in quitRequested().
void SdlInput::RequestQuit() {
  if (_quitRequested) return;
  _quitRequested = true;
  if (_onQuit) _onQuit();
}

// The ranges rely on both SDL's symbols and the KeyCode values being consecutive: SDLK_d is SDLK_a
// + 3 and becomes KeyCode::A + 3. Symbols follow the keyboard layout, not the key's position.
KeyCode SdlInput::TranslateKey(int32_t sym) {
  if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
  if (sym >= SDLK_0 && sym <= SDLK_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
  }
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
  // SDL places keypad 0 after keypad 9, so it lies outside this range and has its own case below.
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (sym - SDLK_KP_1));
  }
  switch (sym) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_MINUS: return KeyCode::Minus;
    case SDLK_EQUALS: return KeyCode::Equals;
    case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
    case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
    case SDLK_SEMICOLON: return KeyCode::Semicolon;
    case SDLK_QUOTE: return KeyCode::Quote;
    case SDLK_COMMA: return KeyCode::Comma;
    case SDLK_PERIOD: return KeyCode::Period;
    case SDLK_SLASH: return KeyCode::Slash;
    case SDLK_BACKSLASH: return KeyCode::Backslash;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    case SDLK_KP_0: return KeyCode::Keypad0;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
    case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
    case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
    case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
    case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
    case SDLK_PAUSE: return KeyCode::Pause;
    case SDLK_AC_BACK: return KeyCode::Escape;  // the phone's back button
    default: return KeyCode::None;
  }
}

// The result indexes Pad's button bits, so each value returned must be below GamepadButton::Count.
// Buttons without a case give nullopt and are ignored.
std::optional<GamepadButton> SdlInput::TranslateButton(int sdlButton) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
    case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
    case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE: return GamepadButton::Guide;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
    default: return std::nullopt;
  }
}

// The result indexes Pad::axes. Stick direction is not handled here; HandleEvent flips the Y axes.
std::optional<GamepadAxis> SdlInput::TranslateAxis(int sdlAxis) {
  switch (sdlAxis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return GamepadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return GamepadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX: return GamepadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY: return GamepadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return GamepadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return GamepadAxis::RightTrigger;
    default: return std::nullopt;
  }
}
