/*
 * Checks the replay text format and how a parsed replay is played into an Input. Tables of good
 * and bad lines go through Parse, and Lines writes the entries back as plain commands to compare;
 * later tests cover frame order, the screen and end lines, and Apply. Parse already splits short
 * forms such as press and tap into separate down and up events, so Apply deals with single events.
 * A playing loop calls BeginFrame first and then Apply with the same frame number.
 */
#include "input/InputReplay.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Every event of a parsed replay as "<frame> <command>", in the order it is applied.
std::vector<std::string> Lines(const InputReplay& r) {
  std::vector<std::string> out;
  for (const InputReplay::Entry& e : r.entries()) {
    out.push_back(std::to_string(e.frame) + " " + InputReplay::FormatEvent(e.event));
  }
  return out;
}

// A line of replay text and the plain commands it must turn into; the list is empty for a line
// that holds no event.
struct GoodLine {
  const char* text;
  std::vector<std::string> events;
};

// GoogleTest finds this overload through the namespace of GoodLine, so it must stay beside the
// type; a failing case then prints its replay text instead of raw bytes.
void PrintTo(const GoodLine& c, std::ostream* os) { *os << c.text; }

class ReplayGoodLine : public ::testing::TestWithParam<GoodLine> {};

TEST_P(ReplayGoodLine, Parses) {
  InputReplay r;
  EXPECT_TRUE(r.Parse(GetParam().text)) << (r.errors().empty() ? "" : r.errors()[0]);
  EXPECT_EQ(Lines(r), GetParam().events);
}

// Output uses one spelling for each thing: Enter becomes Return, pad A becomes South, and the
// right mouse button becomes 1. A press or tap takes two frames, so "7 press W" goes down on 7 and
// up on 8. Words may be in either case and separated by tabs, and a click path keeps its inner
// spaces but loses those before a comment.
INSTANTIATE_TEST_SUITE_P(
    Table, ReplayGoodLine,
    ::testing::Values(
        GoodLine{"120 key down Space", {"120 key down Space"}}, GoodLine{"130 key up space", {"130 key up Space"}},
        GoodLine{"5 hold Left", {"5 key down LeftArrow"}}, GoodLine{"6 release D", {"6 key up D"}},
        GoodLine{"7 press W", {"7 key down W", "8 key up W"}},
        GoodLine{"9 KEY DOWN Enter   # jump", {"9 key down Return"}},
        GoodLine{"10 mouse down 0 1.5 2", {"10 mouse down 0 1.5 2"}},
        GoodLine{"11 mouse up right 3 4", {"11 mouse up 1 3 4"}}, GoodLine{"12 mouse move 5 6", {"12 mouse move 5 6"}},
        GoodLine{"310 touch down 0 540 960", {"310 touch down 0 540 960"}},
        GoodLine{"311 touch move 2 +1 -2", {"311 touch move 2 1 -2"}},
        GoodLine{"312 touch up 1 7 8", {"312 touch up 1 7 8"}},
        GoodLine{"313 touch cancel 1", {"313 touch cancel 1 0 0"}},
        GoodLine{"20 tap 100 200", {"20 touch down 0 100 200", "21 touch up 0 100 200"}},
        GoodLine{"30 pad down A", {"30 pad down South"}}, GoodLine{"31 pad up DpadLeft", {"31 pad up DpadLeft"}},
        GoodLine{"32 pad press Start", {"32 pad down Start", "33 pad up Start"}},
        GoodLine{"33 pad axis LeftX -0.25", {"33 pad axis LeftX -0.25"}},
        GoodLine{"34 pad axis RightTrigger 1", {"34 pad axis RightTrigger 1"}},
        GoodLine{"200 axis Horizontal 1", {"200 axis Horizontal 1"}},
        GoodLine{"300 click /Canvas/Controls/JumpButton", {"300 click /Canvas/Controls/JumpButton"}},
        GoodLine{"301 click /Canvas/Shop Panel/Buy  # spaces in names", {"301 click /Canvas/Shop Panel/Buy"}},
        GoodLine{"# only a comment", {}}, GoodLine{"   ", {}}, GoodLine{"\t40\tkey\tdown\tA\r", {"40 key down A"}}));

// A line that must be refused, placed by the test among good ones.
struct BadLine {
  const char* text;
  const char* message;  // part of the expected error
};

void PrintTo(const BadLine& c, std::ostream* os) { *os << c.text; }

class ReplayBadLine : public ::testing::TestWithParam<BadLine> {};

// The bad line is the third of the file, between two good ones that are kept.
TEST_P(ReplayBadLine, NamesTheLineAndKeepsTheOthers) {
  InputReplay r;
  std::string text = std::string("# header\n1 key down A\n") + GetParam().text + "\n9 key up A\n";
  EXPECT_FALSE(r.Parse(text, "level.replay"));
  // One bad line gives one error, with nothing carried over to the good line after it.
  ASSERT_EQ(r.errors().size(), 1u);
  const std::string& error = r.errors()[0];
  // rfind with start 0 can match only at the beginning, so this checks that the error opens with
  // the file name and line number.
  EXPECT_EQ(error.rfind("level.replay:3: ", 0), 0u) << error;
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().text), std::string::npos) << error;
  // Parse returns false yet keeps what it understood, so a caller must look at the result and not
  // at whether entries exist.
  EXPECT_EQ(Lines(r), (std::vector<std::string>{"1 key down A", "9 key up A"}));
}

// Words left over are refused as well as missing ones, and nan is no coordinate. The range depends
// on the axis: the good table gives LeftX a negative value, while LeftTrigger refuses -1; LeftX in
// turn refuses 2.
INSTANTIATE_TEST_SUITE_P(
    Table, ReplayBadLine,
    ::testing::Values(
        BadLine{"key down Space", "expected a frame number"}, BadLine{"-3 key down A", "frame number"},
        BadLine{"12", "missing a command"}, BadLine{"12 jump", "unknown command 'jump'"},
        BadLine{"12 key down Spase", "unknown key 'Spase'"}, BadLine{"12 key sideways A", "expected 'down' or 'up'"},
        BadLine{"12 key down", "missing key"}, BadLine{"12 key down A B", "unexpected 'B'"},
        BadLine{"12 mouse down 9 1 1", "bad mouse button"}, BadLine{"12 mouse down 0 1", "missing y"},
        BadLine{"12 mouse drag 1 1", "after 'mouse'"}, BadLine{"12 touch down x 1 1", "bad touch id 'x'"},
        BadLine{"12 touch slide 0", "after 'touch'"}, BadLine{"12 touch down 0 1 nan", "bad y 'nan'"},
        BadLine{"12 pad down Z", "unknown gamepad button"}, BadLine{"12 pad axis LeftX 2", "bad axis value '2'"},
        BadLine{"12 pad axis LeftTrigger -1", "bad axis value"}, BadLine{"12 pad axis Twist 1", "unknown gamepad axis"},
        BadLine{"12 axis Horizontal", "missing axis value"}, BadLine{"12 click", "missing the object path"},
        BadLine{"screen 1080", "missing screen height"}, BadLine{"end x", "bad frame count"}));

TEST(InputReplay, RelativeFramesCountFromThePreviousEventLine) {
  InputReplay r;
  // 100 + 10 is 110, and the comment and the blank line change nothing, so +5 gives 115. The
  // release of B falls on 116, but +0 still counts from the 115 of its line, which puts the tap on
  // 115 and 116.
  ASSERT_TRUE(r.Parse("100 key down A\n+10 key up A   # 110\n# comment\n\n+5 press B\n+0 tap 1 2\n"));
  EXPECT_EQ(Lines(r), (std::vector<std::string>{"100 key down A", "110 key up A", "115 key down B",
                                                "115 touch down 0 1 2", "116 key up B", "116 touch up 0 1 2"}));
}

// Entries are ordered by frame, and those of one frame stay as written. Swapping a down and an up
// within a frame would leave the key in another state, so the sort must be stable.
TEST(InputReplay, EventsOfAFrameKeepFileOrderAcrossUnorderedLines) {
  InputReplay r;
  ASSERT_TRUE(r.Parse("50 key down B\n10 key down A\n50 key up C\n10 key up A\n"));
  EXPECT_EQ(Lines(r), (std::vector<std::string>{"10 key down A", "10 key up A", "50 key down B", "50 key up C"}));
}

TEST(InputReplay, ScreenAndEndLines) {
  InputReplay r;
  ASSERT_TRUE(r.Parse("screen 1080 1920\n5 key down A\nend 600\n"));
  EXPECT_EQ(r.screenWidth(), 1080);
  EXPECT_EQ(r.screenHeight(), 1920);
  EXPECT_EQ(r.endFrame(), 600);
  EXPECT_EQ(r.lastEventFrame(), 5);

  InputReplay alt;
  // The end may also be written with its frame first. With no events at all, lastEventFrame() is
  // -1, which no real event can have.
  ASSERT_TRUE(alt.Parse("10 end"));
  EXPECT_EQ(alt.endFrame(), 10);
  EXPECT_EQ(alt.lastEventFrame(), -1);
}

TEST(InputReplay, EventsMustComeBeforeTheEnd) {
  InputReplay r;
  EXPECT_FALSE(r.Parse("end 100\n99 press A\n100 key down B\n"));
  ASSERT_EQ(r.errors().size(), 1u);
  EXPECT_NE(r.errors()[0].find("replay:3: event at frame 100 is not before the end (100)"), std::string::npos)
      << r.errors()[0];

  InputReplay twice;
  EXPECT_FALSE(twice.Parse("end 10\nend 20\n"));
  EXPECT_NE(twice.errors()[0].find(":2: a second end line"), std::string::npos);
}

TEST(InputReplay, MissingFileIsAnError) {
  InputReplay r;
  EXPECT_FALSE(r.LoadFile("/nonexistent/dir/x.replay"));
  // A file that cannot be opened is reported through the same list as a bad line, with the path in
  // the text.
  ASSERT_EQ(r.errors().size(), 1u);
  EXPECT_NE(r.errors()[0].find("/nonexistent/dir/x.replay"), std::string::npos);
}

TEST(InputReplay, TouchUpWithoutPositionEndsWhereTheTouchWas) {
  InputReplay r;
  ASSERT_TRUE(r.Parse("1 touch down 3 10 10\n2 touch move 3 20 30\n4 touch up 3\n"));
  // Parse remembers the last position of each touch id, so the up takes (20, 30) from the move and
  // not (10, 10) from the down. In the good table a cancel with no earlier touch gets 0 0.
  EXPECT_EQ(r.entries().back().event.position, Vector2(20, 30));
}

TEST(InputReplay, ApplyFeedsEachEventOnItsFrame) {
  InputReplay r;
  ASSERT_TRUE(r.Parse("0 key down Space\n2 key up Space\n2 hold D\n3 tap 50 60\n"));
  Input in;
  std::vector<int> downFrames, upFrames, touchBegan, touchEnded;
  // Runs past frame 4, the last with an event, so a down or up reported again later would add to
  // the lists.
  for (int f = 0; f < 8; ++f) {
    in.BeginFrame(kDt);
    r.Apply(f, in);
    if (in.IsKeyDown(KeyCode::Space)) downFrames.push_back(f);
    if (in.IsKeyUp(KeyCode::Space)) upFrames.push_back(f);
    if (in.activeTouchCount() == 1 && in.TouchAt(0).phase == TouchPhase::Began) touchBegan.push_back(f);
    // An ended touch still counts as active in the frame it ends, which is how its Ended phase can
    // be seen at all; BeginFrame removes it afterwards.
    if (in.activeTouchCount() == 1 && in.TouchAt(0).phase == TouchPhase::Ended) touchEnded.push_back(f);
    EXPECT_EQ(in.IsKeyHeld(KeyCode::Space), f < 2) << f;
    // D is held from frame 2 and never released, so the axis stays at 1 to the end of the loop.
    EXPECT_EQ(in.AxisRawValue("Horizontal"), f >= 2 ? 1.0f : 0.0f) << f;
  }
  EXPECT_EQ(downFrames, std::vector<int>{0});
  EXPECT_EQ(upFrames, std::vector<int>{2});
  EXPECT_EQ(touchBegan, std::vector<int>{3});
  EXPECT_EQ(touchEnded, std::vector<int>{4});
}

TEST(InputReplay, ClicksGoToTheHandler) {
  InputReplay r;
  ASSERT_TRUE(r.Parse("3 click /Canvas/Controls/JumpButton\n3 click /Nowhere\n5 key down A\n"));
  std::vector<std::string> clicked;
  // The handler returns whether it found the object; here /Nowhere plays the path that does not
  // exist.
  r.SetClickHandler([&](const std::string& path) {
    clicked.push_back(path);
    return path != "/Nowhere";
  });
  Input in;
  in.BeginFrame(kDt);
  // Apply returns how many events it handled for the frame given, and frame 2 has none.
  EXPECT_EQ(r.Apply(2, in), 0);
  EXPECT_EQ(r.Apply(3, in), 2);  // a path that is not found is logged, not fatal
  EXPECT_EQ(clicked, (std::vector<std::string>{"/Canvas/Controls/JumpButton", "/Nowhere"}));
  EXPECT_FALSE(in.IsAnyKeyHeld());  // clicks are not input state

  InputReplay unhandled;
  ASSERT_TRUE(unhandled.Parse("0 click /A"));
  // A click counts as handled even when no handler is set.
  EXPECT_EQ(unhandled.Apply(0, in), 1);
}

TEST(InputReplay, PositionsScaleToTheRunningScreen) {
  InputReplay r;
  ASSERT_TRUE(r.Parse("screen 1080 1920\n0 touch down 0 540 960\n"));
  Input in;
  // Half the recorded size in both directions, so the touch at (540, 960) must land at (270, 480).
  in.SetScreenSize(540, 960);
  in.BeginFrame(kDt);
  r.Apply(0, in);
  EXPECT_EQ(in.TouchAt(0).position, Vector2(270, 480));

  // Without a screen line there is no size to scale from, so the position goes in as written.
  InputReplay unsized;
  ASSERT_TRUE(unsized.Parse("0 mouse move 540 960\n"));
  unsized.Apply(0, in);
  EXPECT_EQ(in.pointerPosition(), Vector2(540, 960));
}

TEST(InputReplay, FormattedEventsParseBackExactly) {
  // Values such as 1/3 and 1e-7 have no short decimal form, so FormatEvent must write enough
  // digits for the same float to be read back; the comparison below allows no difference.
  const std::vector<InputEvent> events = {
      InputEvent::MakeKey(KeyCode::F5, true),
      InputEvent::MakeMouseButton(2, false, {0.1f, 1e-7f}),
      InputEvent::MakeMouseMove({1.0f / 3.0f, 12345.678f}),
      InputEvent::MakeTouch(7, TouchPhase::Began, {540.25f, -3.0f}),
      InputEvent::MakeTouch(7, TouchPhase::Moved, {541.0f, 2.0f / 3.0f}),
      InputEvent::MakeTouch(7, TouchPhase::Ended, {1.0f, 2.0f}),
      InputEvent::MakeTouch(8, TouchPhase::Canceled, {3.0f, 4.0f}),
      InputEvent::MakeGamepadButton(GamepadButton::RightStick, true),
      InputEvent::MakeGamepadAxis(GamepadAxis::LeftY, -0.7071068f),
      InputEvent::MakeAxis("Vertical", 0.1f),
      InputEvent::MakeClick("/Canvas/Panel Two/OK"),
  };
  std::string text;
  // Event i is written on frame i, which keeps the entries in the order of the list, and on line i
  // + 1, since lines count from 1.
  for (size_t i = 0; i < events.size(); ++i)
    text += std::to_string(i) + " " + InputReplay::FormatEvent(events[i]) + "\n";
  InputReplay r;
  ASSERT_TRUE(r.Parse(text)) << r.errors()[0];
  ASSERT_EQ(r.entries().size(), events.size());
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(r.entries()[i].event, events[i]) << InputReplay::FormatEvent(events[i]);
    EXPECT_EQ(r.entries()[i].line, static_cast<int>(i) + 1);
  }
}

TEST(InputReplay, TheDocumentedExampleParses) {
  // The example of docs/replay-format.md must stay valid.
  std::ifstream doc("docs/replay-format.md");
  ASSERT_TRUE(doc) << "run from the repository root";
  std::string line, example;
  bool inside = false;
  // Gathers the lines of the first replay block, leaving out both fence lines, and stops at its
  // closing fence.
  while (std::getline(doc, line)) {
    if (line == "```replay") {
      inside = true;
    } else if (inside && line == "```") {
      break;
    } else if (inside) {
      example += line + "\n";
    }
  }
  // An empty text would parse without error, so a block that was renamed or removed has to be
  // caught here.
  ASSERT_FALSE(example.empty());
  InputReplay r;
  EXPECT_TRUE(r.Parse(example, "replay-format.md")) << r.errors()[0];
  EXPECT_GT(r.entries().size(), 10u);
  EXPECT_TRUE(r.endFrame().has_value());
}

}  // namespace
