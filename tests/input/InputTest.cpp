/*
 * Drives Input by hand, without an engine or a window, and checks what a game would read back. The
 * tests share one pattern: BeginFrame opens a frame and clears the down and up edges of the last
 * one, the On... calls feed in device events, and the queries are read before the next BeginFrame.
 * Beyond plain keys, they pin down how touches and the mouse stand in for each other, how several
 * sources merge into one named axis, and how names parse. Most tests use their own Input; the one
 * for the static accessors has to use the shared instance.
 */
#include "input/Input.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// At this step an eased axis, which moves 3 units per second, changes by 0.05 per frame. The axis
// expectations below are built on that.
constexpr float kDt = 1.0f / 60.0f;

// Down and up are edges that the next BeginFrame clears, while held is a state that lasts until
// the release arrives.
TEST(Input, KeyEdgesLastOneFrame) {
  Input in;
  in.BeginFrame(kDt);
  in.OnKey(KeyCode::Space, true);
  EXPECT_TRUE(in.IsKeyDown(KeyCode::Space));
  EXPECT_TRUE(in.IsKeyHeld(KeyCode::Space));
  EXPECT_FALSE(in.IsKeyUp(KeyCode::Space));
  EXPECT_TRUE(in.IsAnyKeyDown());

  in.BeginFrame(kDt);
  in.OnKey(KeyCode::Space, true);  // a repeat changes nothing
  EXPECT_FALSE(in.IsKeyDown(KeyCode::Space));
  EXPECT_TRUE(in.IsKeyHeld(KeyCode::Space));
  EXPECT_FALSE(in.IsAnyKeyDown());
  EXPECT_TRUE(in.IsAnyKeyHeld());

  in.BeginFrame(kDt);
  in.OnKey(KeyCode::Space, false);
  EXPECT_FALSE(in.IsKeyHeld(KeyCode::Space));
  EXPECT_TRUE(in.IsKeyUp(KeyCode::Space));

  in.BeginFrame(kDt);
  EXPECT_FALSE(in.IsKeyUp(KeyCode::Space));
  EXPECT_FALSE(in.IsKeyHeld(KeyCode::Space));
}

// Down and up are kept apart from the held state, so a key tapped faster than a frame still shows
// both edges although it is no longer held when read.
TEST(Input, PressAndReleaseInOneFrameReadsDownAndUp) {
  Input in;
  in.BeginFrame(kDt);
  in.OnKey(KeyCode::W, true);
  in.OnKey(KeyCode::W, false);
  EXPECT_TRUE(in.IsKeyDown(KeyCode::W));
  EXPECT_TRUE(in.IsKeyUp(KeyCode::W));
  EXPECT_FALSE(in.IsKeyHeld(KeyCode::W));
}

// Seven calls go in and two events come out: the first press of A and the first move to (5, 5).
// Anything that leaves the state as it was is not passed on, which keeps a recording free of
// noise.
TEST(Input, ListenerHearsOnlyChanges) {
  Input in;
  std::vector<InputEvent> heard;
  in.SetListener([&](const InputEvent& e) { heard.push_back(e); });
  in.BeginFrame(kDt);
  in.OnKey(KeyCode::A, true);
  in.OnKey(KeyCode::A, true);                  // repeat
  in.OnKey(KeyCode::B, false);                 // never pressed
  in.OnTouch(3, TouchPhase::Moved, {1, 1});    // unknown touch
  in.OnGamepadAxis(GamepadAxis::LeftX, 0.0f);  // no change
  in.OnMouseMove({5, 5});
  in.OnMouseMove({5, 5});
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0], InputEvent::MakeKey(KeyCode::A, true));
  EXPECT_EQ(heard[1], InputEvent::MakeMouseMove({5, 5}));
}

TEST(Input, AnyKeyDownCountsMouseAndGamepad) {
  Input in;
  in.BeginFrame(kDt);
  in.OnMouseButton(1, true, {0, 0});
  EXPECT_TRUE(in.IsAnyKeyDown());
  // The mouse button is still held here, yet the answer turns false, because the query asks for
  // new presses and not for held ones.
  in.BeginFrame(kDt);
  EXPECT_FALSE(in.IsAnyKeyDown());
  in.OnGamepadButton(GamepadButton::South, true);
  EXPECT_TRUE(in.IsAnyKeyDown());
  EXPECT_TRUE(in.IsGamepadButtonDown(GamepadButton::South));
  in.BeginFrame(kDt);
  in.OnGamepadButton(GamepadButton::South, false);
  EXPECT_TRUE(in.IsGamepadButtonUp(GamepadButton::South));
  EXPECT_FALSE(in.IsGamepadButtonHeld(GamepadButton::South));
}

TEST(Input, TouchGoesThroughItsPhases) {
  Input in;
  in.BeginFrame(kDt);
  in.OnTouch(2, TouchPhase::Began, {10, 20});
  ASSERT_EQ(in.activeTouchCount(), 1);
  EXPECT_EQ(in.TouchAt(0).fingerId, 2);
  EXPECT_EQ(in.TouchAt(0).phase, TouchPhase::Began);

  // With no event in this frame, a finger that stays down turns from Began to Stationary by
  // itself.
  in.BeginFrame(kDt);
  EXPECT_EQ(in.TouchAt(0).phase, TouchPhase::Stationary);

  in.BeginFrame(kDt);
  in.OnTouch(2, TouchPhase::Moved, {15, 20});
  in.OnTouch(2, TouchPhase::Moved, {18, 24});
  EXPECT_EQ(in.TouchAt(0).phase, TouchPhase::Moved);
  EXPECT_EQ(in.TouchAt(0).position, Vector2(18, 24));
  // The delta covers the whole frame and not just the last event: from (10, 20) by way of (15, 20)
  // to (18, 24) makes (8, 4).
  EXPECT_EQ(in.TouchAt(0).deltaPosition, Vector2(8, 4));

  in.BeginFrame(kDt);
  EXPECT_EQ(in.TouchAt(0).deltaPosition, Vector2(0, 0));
  // An ended touch stays in the list for the rest of the frame so that a game can see the Ended
  // phase. The next BeginFrame removes it.
  in.OnTouch(2, TouchPhase::Ended, {18, 24});
  EXPECT_EQ(in.TouchAt(0).phase, TouchPhase::Ended);

  in.BeginFrame(kDt);
  EXPECT_EQ(in.activeTouchCount(), 0);
  EXPECT_EQ(in.TouchAt(0).fingerId, 0);  // out of range: a default touch
}

// A touch has a single phase per frame, so an end that arrives in the frame of the beginning is
// held back until the next one. The tap then takes three frames: Began, Ended, gone. The release
// of mouse button 0 is read together with Ended.
TEST(Input, TapWithinOneFrameShowsBeganThenEnded) {
  Input in;
  in.BeginFrame(kDt);
  in.OnTouch(0, TouchPhase::Began, {100, 200});
  in.OnTouch(0, TouchPhase::Ended, {100, 200});
  ASSERT_EQ(in.activeTouchCount(), 1);
  EXPECT_EQ(in.TouchAt(0).phase, TouchPhase::Began);
  EXPECT_TRUE(in.IsMouseButtonDown(0));

  in.BeginFrame(kDt);
  ASSERT_EQ(in.activeTouchCount(), 1);
  EXPECT_EQ(in.TouchAt(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(in.IsMouseButtonUp(0));

  in.BeginFrame(kDt);
  EXPECT_EQ(in.activeTouchCount(), 0);
  EXPECT_FALSE(in.IsMouseButtonHeld(0));
}

// One id may not stand for two touches at once. The new Began at (9, 9) waits while the old touch
// is still listed as Ended, and it appears in the following frame. Meanwhile IsTouchIdFree answers
// false, which lets a caller choose another id.
TEST(Input, ReusedTouchIdWaitsForTheOldTouchToLeave) {
  Input in;
  in.BeginFrame(kDt);
  in.OnTouch(0, TouchPhase::Began, {1, 1});
  in.BeginFrame(kDt);
  in.OnTouch(0, TouchPhase::Ended, {1, 1});
  in.OnTouch(0, TouchPhase::Began, {9, 9});
  EXPECT_FALSE(in.IsTouchIdFree(0));
  ASSERT_EQ(in.activeTouchCount(), 1);
  EXPECT_EQ(in.TouchAt(0).phase, TouchPhase::Ended);

  in.BeginFrame(kDt);
  ASSERT_EQ(in.activeTouchCount(), 1);
  EXPECT_EQ(in.TouchAt(0).phase, TouchPhase::Began);
  EXPECT_EQ(in.TouchAt(0).position, Vector2(9, 9));
}

// A second Began for a finger that is already down neither adds an entry nor moves the first one,
// so the position stays (1, 1). An end for an id that is not down adds nothing.
TEST(Input, DuplicateBeganAndUnknownEndsAreIgnored) {
  Input in;
  in.BeginFrame(kDt);
  in.OnTouch(1, TouchPhase::Began, {1, 1});
  in.OnTouch(1, TouchPhase::Began, {5, 5});
  in.OnTouch(7, TouchPhase::Ended, {5, 5});
  ASSERT_EQ(in.activeTouchCount(), 1);
  EXPECT_EQ(in.TouchAt(0).position, Vector2(1, 1));
}

// The left button makes a touch with id 0 that lives from press to release, so code written for
// touches also works with a mouse.
TEST(Input, MouseActsAsTouchZero) {
  Input in;
  in.BeginFrame(kDt);
  in.OnMouseButton(0, true, {30, 40});
  ASSERT_EQ(in.activeTouchCount(), 1);
  EXPECT_EQ(in.TouchAt(0).fingerId, 0);
  EXPECT_EQ(in.TouchAt(0).phase, TouchPhase::Began);

  in.BeginFrame(kDt);
  in.OnMouseMove({35, 40});
  EXPECT_EQ(in.TouchAt(0).phase, TouchPhase::Moved);
  EXPECT_EQ(in.TouchAt(0).position, Vector2(35, 40));

  in.BeginFrame(kDt);
  // The release comes with a new position as well, but Ended takes precedence over Moved.
  in.OnMouseButton(0, false, {35, 41});
  EXPECT_EQ(in.TouchAt(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(in.IsMouseButtonUp(0));

  in.BeginFrame(kDt);
  EXPECT_EQ(in.activeTouchCount(), 0);
  in.OnMouseMove({50, 50});  // hovering makes no touch
  EXPECT_EQ(in.activeTouchCount(), 0);
  in.OnMouseButton(1, true, {50, 50});  // nor does another button
  EXPECT_EQ(in.activeTouchCount(), 0);
}

// The finger that came down first drives the pointer and button 0, whatever its id is. The
// imitation must not loop back: if the imitated button made a touch of its own, as a real one
// does, the count would be 3 and not 2.
TEST(Input, FirstRealTouchActsAsMouseButtonZero) {
  Input in;
  in.BeginFrame(kDt);
  in.OnTouch(4, TouchPhase::Began, {10, 10});
  in.OnTouch(5, TouchPhase::Began, {90, 90});  // a second finger does not move the mouse
  EXPECT_TRUE(in.IsMouseButtonDown(0));
  EXPECT_EQ(in.pointerPosition(), Vector2(10, 10));
  EXPECT_EQ(in.activeTouchCount(), 2);  // no extra mouse touch

  in.BeginFrame(kDt);
  in.OnTouch(4, TouchPhase::Moved, {12, 10});
  EXPECT_EQ(in.pointerPosition(), Vector2(12, 10));
  // Lifting the second finger leaves button 0 held, since finger 4 is the one tied to it.
  in.OnTouch(5, TouchPhase::Ended, {90, 90});
  EXPECT_TRUE(in.IsMouseButtonHeld(0));

  in.BeginFrame(kDt);
  in.OnTouch(4, TouchPhase::Ended, {12, 11});
  EXPECT_TRUE(in.IsMouseButtonUp(0));
  EXPECT_FALSE(in.IsMouseButtonHeld(0));
}

// The keys are pressed together in one frame, and expected is the raw horizontal value that
// results.
struct RawAxisCase {
  std::vector<KeyCode> keys;
  float expected;
};

// GoogleTest finds this overload through the namespace of the argument, so it has to stay beside
// the type. Without it, a failing case would print as raw bytes.
void PrintTo(const RawAxisCase& c, std::ostream* os) {
  for (KeyCode k : c.keys) *os << KeyCodeName(k) << '+';
  *os << "->" << c.expected;
}

class RawHorizontal : public ::testing::TestWithParam<RawAxisCase> {};

TEST_P(RawHorizontal, FromKeys) {
  Input in;
  in.BeginFrame(kDt);
  for (KeyCode k : GetParam().keys) in.OnKey(k, true);
  EXPECT_EQ(in.AxisRawValue("Horizontal"), GetParam().expected);
}

// Two keys for the same side still give -1 and not -2, opposite sides cancel to 0, and keys that
// do not belong to this axis leave it at 0.
INSTANTIATE_TEST_SUITE_P(Keys, RawHorizontal,
                         ::testing::Values(RawAxisCase{{}, 0.0f}, RawAxisCase{{KeyCode::LeftArrow}, -1.0f},
                                           RawAxisCase{{KeyCode::A}, -1.0f}, RawAxisCase{{KeyCode::RightArrow}, 1.0f},
                                           RawAxisCase{{KeyCode::D}, 1.0f},
                                           RawAxisCase{{KeyCode::A, KeyCode::LeftArrow}, -1.0f},
                                           RawAxisCase{{KeyCode::A, KeyCode::D}, 0.0f},
                                           RawAxisCase{{KeyCode::W, KeyCode::Space}, 0.0f}));

// Follows the smoothed value through a press, a reversal and a release. It starts moving in the
// frame of the key event, even though BeginFrame has already run by then.
TEST(Input, AxisEasesTowardsTheKeysAndSnapsOnReversal) {
  Input in;
  in.BeginFrame(kDt);
  in.OnKey(KeyCode::RightArrow, true);
  EXPECT_NEAR(in.AxisValue("Horizontal"), 3.0f * kDt, 1e-5f);  // the press frame moves already
  EXPECT_EQ(in.AxisRawValue("Horizontal"), 1.0f);
  // The press frame and nine more make 10 steps of 0.05, which is 0.5. Thirty further steps would
  // lead to 2.0, so the exact 1.0 below shows that the value stops at its target.
  for (int i = 1; i < 10; ++i) in.BeginFrame(kDt);
  EXPECT_NEAR(in.AxisValue("Horizontal"), 0.5f, 1e-4f);
  for (int i = 0; i < 30; ++i) in.BeginFrame(kDt);
  EXPECT_EQ(in.AxisValue("Horizontal"), 1.0f);  // reaches the target, never beyond

  // Swapping keys at full deflection does not ease back from 1. The value drops to 0 and takes its
  // first step the other way in the same frame, giving -0.05.
  in.BeginFrame(kDt);
  in.OnKey(KeyCode::RightArrow, false);
  in.OnKey(KeyCode::LeftArrow, true);
  EXPECT_NEAR(in.AxisValue("Horizontal"), -3.0f * kDt, 1e-5f);  // through 0 at once

  in.BeginFrame(kDt);
  EXPECT_NEAR(in.AxisValue("Horizontal"), -6.0f * kDt, 1e-5f);
  // The frame began at -0.10 with the key still down. The release within the frame turns that
  // frame's step around, so the result is -0.05 and not -0.15 or -0.10.
  in.BeginFrame(kDt);
  in.OnKey(KeyCode::LeftArrow, false);
  EXPECT_NEAR(in.AxisValue("Horizontal"), -3.0f * kDt, 1e-5f);  // 2 frames out, 1 back
  // One step is enough to get home. The other four show that the value rests at exactly 0 and does
  // not swing to the positive side.
  for (int i = 0; i < 5; ++i) in.BeginFrame(kDt);
  EXPECT_EQ(in.AxisValue("Horizontal"), 0.0f);
}

struct StickCase {
  float raw;
  float expected;
};

void PrintTo(const StickCase& c, std::ostream* os) { *os << c.raw << "->" << c.expected; }

class StickDeadZone : public ::testing::TestWithParam<StickCase> {};

// A stick is already analogue, so it is not eased: the smoothed and the raw query give the same
// number in the same frame.
TEST_P(StickDeadZone, LeftStickX) {
  Input in;
  in.BeginFrame(kDt);
  in.OnGamepadAxis(GamepadAxis::LeftX, GetParam().raw);
  EXPECT_NEAR(in.AxisValue("Horizontal"), GetParam().expected, 1e-5f);
  EXPECT_NEAR(in.AxisRawValue("Horizontal"), GetParam().expected, 1e-5f);
}

// The values fit a dead zone of 0.19 with the rest stretched over the full range: (0.595 - 0.19) /
// (1 - 0.19) = 0.405 / 0.81 = 0.5. Without the stretch the axis would jump at the edge of the
// zone. Input beyond the range, such as -3, is limited to -1.
INSTANTIATE_TEST_SUITE_P(Values, StickDeadZone,
                         ::testing::Values(StickCase{0.0f, 0.0f}, StickCase{0.1f, 0.0f}, StickCase{-0.19f, 0.0f},
                                           StickCase{0.595f, 0.5f}, StickCase{-0.595f, -0.5f}, StickCase{1.0f, 1.0f},
                                           StickCase{-3.0f, -1.0f}));

// Sources for one axis are not added up; the one with the largest magnitude counts, whatever its
// sign. With a direct value of 0.25 and the stick at -0.5 the result is -0.5, where a sum would
// give -0.25.
TEST(Input, DpadStickAndDirectValueStrongestWins) {
  Input in;
  in.BeginFrame(kDt);
  in.OnGamepadButton(GamepadButton::DpadLeft, true);
  EXPECT_EQ(in.AxisRawValue("Horizontal"), -1.0f);
  in.OnGamepadButton(GamepadButton::DpadLeft, false);
  in.OnGamepadAxis(GamepadAxis::LeftY, 1.0f);
  EXPECT_EQ(in.AxisValue("Vertical"), 1.0f);
  in.OnAxis("Horizontal", 0.25f);
  EXPECT_EQ(in.AxisValue("Horizontal"), 0.25f);
  in.OnGamepadAxis(GamepadAxis::LeftX, -0.595f);
  EXPECT_NEAR(in.AxisValue("Horizontal"), -0.5f, 1e-5f);
  // A direct value stays in force until it is set again, so both sources have to go back to 0
  // before the axis does.
  in.OnAxis("Horizontal", 0.0f);
  in.OnGamepadAxis(GamepadAxis::LeftX, 0.0f);
  EXPECT_EQ(in.AxisRawValue("Horizontal"), 0.0f);
}

// A name nobody has set reads as 0 and is no error. Setting a value through OnAxis is enough to
// make a new axis readable.
TEST(Input, UnknownAxisReadsZero) {
  Input in;
  in.BeginFrame(kDt);
  EXPECT_EQ(in.AxisValue("Sideways"), 0.0f);
  EXPECT_EQ(in.AxisRawValue("Sideways"), 0.0f);
  in.OnAxis("Sideways", 0.5f);
  EXPECT_EQ(in.AxisValue("Sideways"), 0.5f);
}

TEST(Input, ReleaseAllLetsGoOfEverythingAndIsHeard) {
  Input in;
  std::vector<InputEvent> heard;
  in.BeginFrame(kDt);
  in.OnKey(KeyCode::D, true);
  in.OnMouseButton(2, true, {3, 3});
  in.OnTouch(1, TouchPhase::Began, {1, 1});
  in.OnGamepadButton(GamepadButton::North, true);
  in.OnGamepadAxis(GamepadAxis::RightTrigger, 0.7f);
  in.OnAxis("Horizontal", -1.0f);
  // The new frame clears the edges of the presses, and the listener is attached after it, so what
  // is heard below comes from ReleaseAll alone.
  in.BeginFrame(kDt);
  in.SetListener([&](const InputEvent& e) { heard.push_back(e); });
  in.ReleaseAll();
  EXPECT_FALSE(in.IsKeyHeld(KeyCode::D));
  EXPECT_TRUE(in.IsKeyUp(KeyCode::D));
  EXPECT_FALSE(in.IsMouseButtonHeld(2));
  EXPECT_FALSE(in.IsMouseButtonHeld(0));  // the finger was acting as the mouse
  EXPECT_EQ(in.TouchAt(0).phase, TouchPhase::Canceled);
  EXPECT_FALSE(in.IsGamepadButtonHeld(GamepadButton::North));
  EXPECT_EQ(in.GamepadAxisValue(GamepadAxis::RightTrigger), 0.0f);
  EXPECT_EQ(in.AxisRawValue("Horizontal"), 0.0f);
  // One event for each of the six things set above. Button 0, which the finger was holding, goes
  // up without an event of its own.
  EXPECT_EQ(heard.size(), 6u);
}

// Here no frame lies between Began and ReleaseAll. Began keeps its frame, and Canceled follows in
// the next one, just as Ended does for a quick tap.
TEST(Input, ReleaseAllOfATouchThatJustBeganStillEndsIt) {
  Input in;
  in.BeginFrame(kDt);
  in.OnTouch(0, TouchPhase::Began, {1, 1});
  in.ReleaseAll();
  in.BeginFrame(kDt);
  ASSERT_EQ(in.activeTouchCount(), 1);
  EXPECT_EQ(in.TouchAt(0).phase, TouchPhase::Canceled);
  EXPECT_FALSE(in.IsMouseButtonHeld(0));
  in.BeginFrame(kDt);
  EXPECT_EQ(in.activeTouchCount(), 0);
}

// The index is -1 until the first BeginFrame, so the first frame has index 0. Reset returns to
// that state and drops held keys.
TEST(Input, FrameIndexCountsFramesAndResetForgets) {
  Input in;
  EXPECT_EQ(in.frameIndex(), -1);
  in.BeginFrame(kDt);
  EXPECT_EQ(in.frameIndex(), 0);
  in.OnKey(KeyCode::Q, true);
  in.SetScreenSize(800, 600);
  in.Reset();
  EXPECT_EQ(in.frameIndex(), -1);
  EXPECT_FALSE(in.IsKeyHeld(KeyCode::Q));
  EXPECT_EQ(in.screenWidth(), 800);  // the screen stays what it is
}

// This instance is shared by the whole process. The reset at the start removes what earlier tests
// left behind, and the one at the end keeps the held key and touch away from later ones.
TEST(Input, StaticAccessorsReadTheProcessInstance) {
  Input& in = Input::Instance();
  in.Reset();
  in.BeginFrame(kDt);
  in.OnKey(KeyCode::Space, true);
  in.OnTouch(0, TouchPhase::Began, {7, 8});
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(7, 8));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(7, 8));
  in.Reset();
}

struct NameCase {
  const char* text;
  KeyCode key;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.text; }

class KeyNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(KeyNames, Parse) {
  std::optional<KeyCode> k = ParseKeyCode(GetParam().text);
  ASSERT_TRUE(k.has_value()) << GetParam().text;
  EXPECT_EQ(*k, GetParam().key);
}

// Covers names in either case, short forms such as Left for LeftArrow, the second name Enter for
// Return, and a bare digit for the number row.
INSTANTIATE_TEST_SUITE_P(Table, KeyNames,
                         ::testing::Values(NameCase{"Space", KeyCode::Space}, NameCase{"space", KeyCode::Space},
                                           NameCase{"Enter", KeyCode::Return}, NameCase{"Left", KeyCode::LeftArrow},
                                           NameCase{"7", KeyCode::Alpha7}, NameCase{"F12", KeyCode::F12},
                                           NameCase{"w", KeyCode::W}, NameCase{"Pause", KeyCode::Pause}));

// Walks the enums, so a newly added value without a name that parses back fails here. A failed
// parse gives an empty optional, which never equals a key. The loop starts at 1, and the name None
// is expected not to parse.
TEST(InputNames, EveryNameParsesBackToItself) {
  for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) {
    auto key = static_cast<KeyCode>(k);
    EXPECT_EQ(ParseKeyCode(KeyCodeName(key)), key) << KeyCodeName(key);
  }
  for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b) {
    auto button = static_cast<GamepadButton>(b);
    EXPECT_EQ(ParseGamepadButton(GamepadButtonName(button)), button);
  }
  for (int a = 0; a < static_cast<int>(GamepadAxis::Count); ++a) {
    auto axis = static_cast<GamepadAxis>(a);
    EXPECT_EQ(ParseGamepadAxis(GamepadAxisName(axis)), axis);
  }
  EXPECT_FALSE(ParseKeyCode("None").has_value());
  EXPECT_FALSE(ParseKeyCode("Spase").has_value());
  EXPECT_EQ(ParseGamepadButton("a"), GamepadButton::South);
}

}  // namespace
