/*
 * Checks that recorded input replays to the same input state. LiveFrame feeds one Input by hand
 * while a recorder listens; the recording goes through a file into InputReplay, which feeds a
 * second Input, and the snapshots of both runs are compared frame by frame. BeginFrame is what
 * moves the recorder's frame count on, so the loop calls it before feeding that frame's events.
 */
#include "input/InputRecorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "InputSnapshot.h"
#include "input/InputReplay.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
// Must stay above 30, the frame of the last event in LiveFrame, or that event is never fed.
constexpr int kFrames = 40;

// A live session with every kind of event, including the awkward ones: a key down and up in
// one frame, a tap inside one frame, a reused touch id, the mouse as a touch, a finger as
// the mouse, repeats that must not be recorded, and a release of everything.
void LiveFrame(Input& in, int f) {
  switch (f) {
    case 1: in.OnKey(KeyCode::RightArrow, true); break;
    case 3:
      in.OnKey(KeyCode::Space, true);
      in.OnKey(KeyCode::Space, true);
      break;
    case 4:
      in.OnKey(KeyCode::Space, false);
      in.OnKey(KeyCode::W, true);
      in.OnKey(KeyCode::W, false);
      break;
    case 6:
      in.OnTouch(0, TouchPhase::Began, {100.5f, 200.25f});
      in.OnTouch(0, TouchPhase::Ended, {101, 201});
      break;
    case 7: in.OnTouch(0, TouchPhase::Began, {300, 300}); break;  // waits for the old touch 0 to leave
    case 9:
      in.OnTouch(0, TouchPhase::Moved, {310.125f, 305});
      in.OnTouch(1, TouchPhase::Began, {5, 5});
      break;
    case 11:
      in.OnTouch(0, TouchPhase::Ended, {312, 306});
      in.OnTouch(1, TouchPhase::Canceled, {5, 5});
      break;
    case 13: in.OnMouseButton(0, true, {40, 50}); break;
    case 14:
      in.OnMouseMove({45, 52});
      in.OnMouseMove({47.5f, 53});
      break;
    case 15:
      in.OnMouseButton(0, false, {47.5f, 53});
      in.OnMouseButton(1, true, {47.5f, 53});
      break;
    case 17:
      in.OnGamepadButton(GamepadButton::South, true);
      in.OnGamepadAxis(GamepadAxis::LeftX, -0.8f);
      break;
    case 18:
      in.OnKey(KeyCode::RightArrow, false);
      in.OnGamepadButton(GamepadButton::South, false);
      break;
    case 20:
      in.OnAxis("Horizontal", 0.3f);
      in.OnGamepadAxis(GamepadAxis::LeftTrigger, 0.5f);
      break;
    case 22:
      in.OnKey(KeyCode::LeftArrow, true);
      in.OnTouch(2, TouchPhase::Began, {9, 9});
      break;
    // At this point LeftArrow, mouse button 1 and touch 2 are still down and several axes are off
    // zero, so the release has something to undo for keys, mouse, touches and axes.
    case 25: in.ReleaseAll(); break;
    case 30: in.OnKey(KeyCode::Escape, true); break;
    default: break;
  }
}

// Both runs share this loop and differ only in the feed. The snapshot is taken after the feed, so
// it includes what the frame's own events changed.
std::vector<std::string> RunLive(Input& in, const std::function<void(Input&, int)>& feed) {
  std::vector<std::string> states;
  for (int f = 0; f < kFrames; ++f) {
    in.BeginFrame(kDt);
    feed(in, f);
    states.push_back(InputSnapshot(in));
  }
  return states;
}

TEST(InputRecorder, RecordedRunReplaysToTheSameStatesFrameByFrame) {
  Input live;
  // The replayed Input gets the same size below; positions are scaled by the ratio of the two
  // sizes, and here they must come back unchanged.
  live.SetScreenSize(1080, 1920);
  InputRecorder recorder;
  recorder.Attach(live);
  std::vector<std::string> liveStates = RunLive(live, LiveFrame);
  recorder.Detach();

  std::string path = (std::filesystem::temp_directory_path() / "stickrun_recorder_test.replay").string();
  // The frame count becomes the end line of the file, which endFrame() reads back as 40.
  ASSERT_TRUE(recorder.WriteFile(path, kFrames));

  InputReplay replay;
  ASSERT_TRUE(replay.LoadFile(path)) << replay.errors()[0];
  std::remove(path.c_str());
  EXPECT_EQ(replay.endFrame(), kFrames);
  EXPECT_EQ(replay.screenWidth(), 1080);

  Input replayed;
  replayed.SetScreenSize(1080, 1920);
  std::vector<std::string> replayedStates = RunLive(replayed, [&](Input& in, int f) { replay.Apply(f, in); });
  ASSERT_EQ(replayedStates.size(), liveStates.size());
  for (int f = 0; f < kFrames; ++f) EXPECT_EQ(replayedStates[f], liveStates[f]) << "frame " << f;
}

TEST(InputRecorder, RecordsOnlyChangesOnTheirFrames) {
  Input in;
  InputRecorder recorder;
  recorder.Attach(in);
  in.OnKey(KeyCode::A, true);  // before the first frame: recorded on frame 0
  // The first BeginFrame opens frame 0, which the key press above already belongs to; the second
  // opens frame 1, where the release is recorded.
  in.BeginFrame(kDt);
  in.BeginFrame(kDt);
  in.OnKey(KeyCode::A, true);  // a repeat
  in.OnKey(KeyCode::A, false);
  recorder.Detach();
  in.OnKey(KeyCode::B, true);  // after detaching
  // The repeated press leaves no line because A was already held. With no screen size set and no
  // frame count passed, the text has neither a screen line nor an end line.
  EXPECT_EQ(recorder.ToText(),
            "# input recorded by stickrun: <frame> <event>; see docs/replay-format.md\n"
            "0 key down A\n"
            "1 key up A\n");
}

TEST(InputRecorder, EndCoversTheLastEventAndDetachesOnDestruction) {
  Input in;
  {
    InputRecorder recorder;
    recorder.Attach(in);
    in.BeginFrame(kDt);
    in.OnKey(KeyCode::A, true);
    // Asks for an end at frame 0, where the key press also lies. An event must come before the
    // end, so the recorder moves the end to 1; the parse below would refuse "end 0".
    std::string text = recorder.ToText(0);
    EXPECT_NE(text.find("end 1\n"), std::string::npos) << text;
    InputReplay r;
    EXPECT_TRUE(r.Parse(text));
  }
  // Had the recorder stayed attached, this event would reach an object that no longer exists.
  in.OnKey(KeyCode::B, true);  // the listener is gone with the recorder
  EXPECT_TRUE(in.IsKeyHeld(KeyCode::B));
}

TEST(InputRecorder, UnwritablePathFails) {
  InputRecorder recorder;
  EXPECT_FALSE(recorder.WriteFile("/nonexistent/dir/out.replay"));
}

}  // namespace
