/*
 * Feeds SDL events to SdlInput and checks what arrives in the Input behind it. The small builders
 * below fill in the fields that matter for one kind of event, and the tests pass the result
 * straight to HandleEvent. As in a game, BeginFrame comes before the events of a frame, because it
 * clears the edges they set. The last part takes the longer way, with a virtual controller whose
 * changes pass through SDL's own queue and are fetched by PollEvents.
 */
#include "input/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

// Events are built by hand: translating them needs no window and no SDL initialisation.
namespace {

SDL_Event KeyEvent(SDL_Keycode sym, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// The argument which names the mouse that sent the event. SDL puts SDL_TOUCH_MOUSEID there when it
// made the event from a touch.
SDL_Event MouseButtonEvent(uint8_t button, bool down, int x, int y, uint32_t which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels. The default
// device is an ordinary one, unlike SDL_MOUSE_TOUCHID, which marks touches made from the mouse.
SDL_Event FingerEvent(uint32_t type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event WindowEvent(uint8_t what, int data1 = 0, int data2 = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.data1 = data1;
  e.window.data2 = data2;
  return e;
}

SDL_Event TypeEvent(uint32_t type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

TEST(SdlInput, KeysWithoutRepeats) {
  Input in;
  SdlInput sdl(in);
  std::vector<InputEvent> heard;
  in.SetListener([&](const InputEvent& e) { heard.push_back(e); });
  in.BeginFrame();
  sdl.HandleEvent(KeyEvent(SDLK_SPACE, true));
  sdl.HandleEvent(KeyEvent(SDLK_SPACE, true, true));
  sdl.HandleEvent(KeyEvent(SDLK_w, true));
  EXPECT_TRUE(in.IsKeyDown(KeyCode::Space));
  EXPECT_TRUE(in.IsKeyHeld(KeyCode::W));
  in.BeginFrame();
  sdl.HandleEvent(KeyEvent(SDLK_SPACE, false));
  EXPECT_TRUE(in.IsKeyUp(KeyCode::Space));
  // Space down, W down and Space up. The repeat in between does not reach the listener.
  EXPECT_EQ(heard.size(), 3u);
}

TEST(SdlInput, KeyTranslationTable) {
  struct Case {
    SDL_Keycode sym;
    KeyCode key;
  };
  // Letters, digits, function keys and keypad digits are checked at both ends of their range,
  // where an offset that is wrong by one would show. The Android back key counts as Escape, and a
  // key without a counterpart gives None.
  const Case cases[] = {
      {SDLK_a, KeyCode::A},
      {SDLK_z, KeyCode::Z},
      {SDLK_0, KeyCode::Alpha0},
      {SDLK_9, KeyCode::Alpha9},
      {SDLK_F1, KeyCode::F1},
      {SDLK_F12, KeyCode::F12},
      {SDLK_LEFT, KeyCode::LeftArrow},
      {SDLK_RETURN, KeyCode::Return},
      {SDLK_ESCAPE, KeyCode::Escape},
      {SDLK_KP_0, KeyCode::Keypad0},
      {SDLK_KP_9, KeyCode::Keypad9},
      {SDLK_AC_BACK, KeyCode::Escape},
      {SDLK_CAPSLOCK, KeyCode::None},
  };
  for (const Case& c : cases) EXPECT_EQ(SdlInput::TranslateKey(c.sym), c.key) << SDL_GetKeyName(c.sym);
}

// SDL numbers the right button 3, while Input calls it 1. The second event is SDL's copy of a
// touch. Input already lets the first finger act as button 0, so taking the copy as well would
// count one finger twice.
TEST(SdlInput, MouseButtonsMapAndTouchMadeMouseIsDropped) {
  Input in;
  SdlInput sdl(in);
  in.BeginFrame();
  sdl.HandleEvent(MouseButtonEvent(SDL_BUTTON_RIGHT, true, 10, 20));
  EXPECT_TRUE(in.IsMouseButtonDown(1));
  EXPECT_EQ(in.pointerPosition(), Vector2(10, 20));
  sdl.HandleEvent(MouseButtonEvent(SDL_BUTTON_LEFT, true, 5, 5, SDL_TOUCH_MOUSEID));
  EXPECT_FALSE(in.IsMouseButtonDown(0));
  EXPECT_EQ(in.activeTouchCount(), 0);
}

TEST(SdlInput, PointerScaleAppliesToTheMouse) {
  Input in;
  SdlInput sdl(in);
  sdl.SetPointerScale(2.0f, 2.0f);
  in.BeginFrame();
  sdl.HandleEvent(MouseButtonEvent(SDL_BUTTON_LEFT, true, 10, 20));
  EXPECT_EQ(in.pointerPosition(), Vector2(20, 40));
  // The touch that the left button makes has to use the scaled position too, or it would part from
  // the pointer.
  EXPECT_EQ(in.TouchAt(0).position, Vector2(20, 40));
}

// Fractions are multiplied by the screen size, so that must be set first: 0.5 * 1080 = 540 and
// 0.25 * 1920 = 480. SDL's finger ids can be large, so fingers get the lowest free small id: 9001
// becomes 0 and 77 becomes 1.
TEST(SdlInput, FingersBecomePixelsWithSmallIds) {
  Input in;
  in.SetScreenSize(1080, 1920);
  SdlInput sdl(in);
  in.BeginFrame();
  sdl.HandleEvent(FingerEvent(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
  sdl.HandleEvent(FingerEvent(SDL_FINGERDOWN, 77, 1.0f, 1.0f));
  sdl.HandleEvent(FingerEvent(SDL_FINGERDOWN, 5, 0.1f, 0.1f, SDL_MOUSE_TOUCHID));  // made from the mouse
  ASSERT_EQ(in.activeTouchCount(), 2);
  EXPECT_EQ(in.TouchAt(0).fingerId, 0);
  EXPECT_EQ(in.TouchAt(0).position, Vector2(540, 480));
  EXPECT_EQ(in.TouchAt(1).fingerId, 1);
  EXPECT_EQ(in.TouchAt(1).position, Vector2(1080, 1920));

  in.BeginFrame();
  sdl.HandleEvent(FingerEvent(SDL_FINGERMOTION, 9001, 0.5f, 0.5f));
  sdl.HandleEvent(FingerEvent(SDL_FINGERUP, 9001, 0.5f, 0.5f));
  EXPECT_EQ(in.TouchAt(0).phase, TouchPhase::Ended);
  // The end also carries a position: 0.5 * 1920 = 960.
  EXPECT_EQ(in.TouchAt(0).position, Vector2(540, 960));

  // Id 0 is listed as ended this frame, so a new finger gets the next free id.
  sdl.HandleEvent(FingerEvent(SDL_FINGERDOWN, 3, 0.0f, 0.0f));
  ASSERT_EQ(in.activeTouchCount(), 3);
  EXPECT_EQ(in.TouchAt(2).fingerId, 2);

  in.BeginFrame();
  sdl.HandleEvent(FingerEvent(SDL_FINGERDOWN, 4, 0.0f, 0.0f));
  // The list keeps the order of arrival, not of ids. With the ended touch gone it holds 1, 2 and
  // then the new finger as 0.
  EXPECT_EQ(in.TouchAt(2).fingerId, 0);  // now free again
}

TEST(SdlInput, WindowSizeFollowsResizes) {
  Input in;
  SdlInput sdl(in);
  sdl.HandleEvent(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 360));
  EXPECT_EQ(in.screenWidth(), 640);
  EXPECT_EQ(in.screenHeight(), 360);
}

// Lost focus, minimizing and going to the background are separate reasons to pause. The game stays
// paused until the last of them is gone, and the handler hears only the change between running and
// paused. Three reasons come and go here, but there are two notices.
TEST(SdlInput, PauseIsReportedOncePerChange) {
  Input in;
  SdlInput sdl(in);
  std::vector<bool> notices;
  sdl.SetPauseHandler([&](bool paused) { notices.push_back(paused); });
  in.BeginFrame();
  sdl.HandleEvent(KeyEvent(SDLK_d, true));

  sdl.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_FALSE(in.IsKeyHeld(KeyCode::D));  // released with the focus
  sdl.HandleEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  sdl.HandleEvent(TypeEvent(SDL_APP_WILLENTERBACKGROUND));
  EXPECT_TRUE(sdl.paused());
  sdl.HandleEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  sdl.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_TRUE(sdl.paused());  // still in the background
  sdl.HandleEvent(TypeEvent(SDL_APP_DIDENTERFOREGROUND));
  EXPECT_FALSE(sdl.paused());
  EXPECT_EQ(notices, (std::vector<bool>{true, false}));
}

// Closing the last window makes SDL send a quit event as well, so both can arrive for one click.
// The handler must still run once.
TEST(SdlInput, QuitIsRequestedOnce) {
  Input in;
  SdlInput sdl(in);
  int quits = 0;
  sdl.SetQuitHandler([&] { ++quits; });
  sdl.HandleEvent(WindowEvent(SDL_WINDOWEVENT_CLOSE));
  sdl.HandleEvent(TypeEvent(SDL_QUIT));
  EXPECT_TRUE(sdl.quitRequested());
  EXPECT_EQ(quits, 1);
}

TEST(SdlInput, EventsOfUnknownControllersAreIgnored) {
  Input in;
  SdlInput sdl(in);
  SDL_Event e{};
  e.type = SDL_CONTROLLERBUTTONDOWN;
  e.cbutton.which = 42;
  e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  in.BeginFrame();
  // The event counts as input, hence true, but controller 42 was never opened, so its button
  // changes nothing.
  EXPECT_TRUE(sdl.HandleEvent(e));
  EXPECT_FALSE(in.IsGamepadButtonHeld(GamepadButton::South));
  EXPECT_EQ(SdlInput::TranslateButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT), GamepadButton::DpadLeft);
  EXPECT_EQ(SdlInput::TranslateAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), GamepadAxis::RightTrigger);
  EXPECT_FALSE(SdlInput::TranslateButton(SDL_CONTROLLER_BUTTON_INVALID).has_value());
}

TEST(SdlInput, OtherEventsAreNotInput) {
  Input in;
  SdlInput sdl(in);
  EXPECT_FALSE(sdl.HandleEvent(TypeEvent(SDL_DROPFILE)));
}

}  // namespace

namespace {

// A virtual game controller drives the real SDL path: open on connection, buttons and
// sticks through SDL's own events, release on removal.
class SdlVirtualPad : public ::testing::Test {
 protected:
  void SetUp() override {
    // Where SDL cannot provide a virtual pad, the test is skipped and does not fail. GoogleTest
    // still calls TearDown after a skip, which is why that checks both members.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << SDL_GetError();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    _device = SDL_JoystickAttachVirtualEx(&desc);
    if (_device < 0) GTEST_SKIP() << SDL_GetError();
    // This handle belongs to the test and serves to set the pad's buttons and axes. SdlInput opens
    // the device for itself.
    _joystick = SDL_JoystickOpen(_device);
    ASSERT_NE(_joystick, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    if (_joystick) SDL_JoystickClose(_joystick);
    if (_device >= 0) SDL_JoystickDetachVirtual(_device);
    // SDL's event queue is shared by the process, so leftover notices about this pad are thrown
    // away before they can reach another test.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  // The values -1 and nullptr mean there is nothing to release. The test puts them back after
  // removing the pad itself, so TearDown does not do it twice.
  int _device = -1;
  SDL_Joystick* _joystick = nullptr;
};

TEST_F(SdlVirtualPad, ButtonsSticksAndRemoval) {
  Input in;
  {
    SdlInput sdl(in);
    in.BeginFrame();
    sdl.PollEvents();                     // the "added" notice of the pad present at start
    // The result is the number of open controllers, still 1 after the second attempt.
    EXPECT_EQ(sdl.OpenControllers(), 1);  // and opening it again is harmless
    ASSERT_TRUE(in.gamepadConnected());

    SDL_JoystickSetVirtualButton(_joystick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(_joystick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    SDL_JoystickSetVirtualAxis(_joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // SDL: up is negative
    // The values set above turn into events at this update. They wait in the queue across
    // BeginFrame, and PollEvents then delivers them into the fresh frame, where the down edge can
    // be read.
    SDL_JoystickUpdate();
    in.BeginFrame();
    sdl.PollEvents();
    EXPECT_TRUE(in.IsGamepadButtonDown(GamepadButton::South));
    EXPECT_EQ(in.AxisRawValue("Horizontal"), -1.0f);
    // Input counts up as positive, so the sign is turned around on the way and full deflection
    // gives exactly 1.
    EXPECT_EQ(in.GamepadAxisValue(GamepadAxis::LeftY), 1.0f);

    SDL_JoystickClose(_joystick);
    _joystick = nullptr;
    SDL_JoystickDetachVirtual(_device);
    _device = -1;
    // The pad vanishes with A and the stick still pressed, and no release events come from the
    // device. Handling the removal has to let go of them, or the game would go on seeing them
    // held.
    in.BeginFrame();
    sdl.PollEvents();
    EXPECT_EQ(sdl.controllerCount(), 0);
    EXPECT_FALSE(in.gamepadConnected());
    EXPECT_TRUE(in.IsGamepadButtonUp(GamepadButton::South));
    EXPECT_EQ(in.AxisRawValue("Horizontal"), 0.0f);
  }
}

}  // namespace
