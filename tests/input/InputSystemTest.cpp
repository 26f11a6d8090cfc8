/*
 * Plays a scripted replay through a running engine and checks that a component's Update sees the
 * keys on the scripted frames, while a recorder collects the resulting events. All of this goes
 * through the process-wide Input, hence the reset before and after.
 */
#include "input/InputSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestEngine.h"
#include "core/Component.h"
#include "core/Time.h"

namespace {

// Writes down on which frames its Update saw the jump key go down and the axis.
class KeyWatcher : public Component {
 public:
  std::vector<long long> jumps;
  std::vector<float> axis;

 protected:
  void Update() override {
    if (Input::GetKeyDown(KeyCode::Space)) jumps.push_back(Time::frameCount());
    axis.push_back(Input::GetAxisRaw("Horizontal"));
  }
};

TEST(InputSystem, ReplayEventsReachBehavioursOnTheirFrames) {
  Input::Instance().Reset();
  {
    TestEngine test;
    auto* system = test.engine().AddSystem(std::make_unique<InputSystem>());
    auto replay = std::make_unique<InputReplay>();
    ASSERT_TRUE(replay->Parse("0 press Space\n3 hold Right\n5 press Space\n6 release Right\n"));
    system->SetReplay(std::move(replay));
    InputRecorder& recorder = system->StartRecording();
    GameObject* go = GameObject::Create("watcher");
    auto* watcher = go->AddComponent<KeyWatcher>();
    // Replay frame 0 is the next frame to run, so the presses at 0 and 5 land on first and first +
    // 5.
    long long first = Time::frameCount() + 1;
    test.Frames(8);
    EXPECT_EQ(watcher->jumps, (std::vector<long long>{first, first + 5}));
    EXPECT_EQ(watcher->axis, (std::vector<float>{0, 0, 0, 1, 1, 1, 0, 0}));
    // Two presses give a down and an up apiece, and Right adds one of both: 6.
    EXPECT_EQ(recorder.events().size(), 6u);
  }
  Input::Instance().Reset();
}

}  // namespace
