/*
 * Checks how the animation state plays, queues, mixes and clears animations, and in what order it
 * sends its notices. Most tests build a Rig, set animations on a track, run it for some seconds of
 * fixed frames and compare the journal or the arm's rotation with values worked out from the
 * fixture's keys. Start and end notices arrive inside the call that changes the track, while
 * events and completions arrive during Update. Pose values are only current after Apply has
 * followed Update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimFixture.h"
#include "anim/AnimationState.h"
#include "anim/Skeleton.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Runs a state and skeleton for whole frames and writes every notice into a journal.
struct Rig {
  // The data must stay declared first: members are built in this order, and the skeleton and the
  // state are both made from it.
  std::shared_ptr<SkeletonData> data = LoadFixture();
  Skeleton skeleton{data};
  AnimationState state{data};
  std::vector<std::string> journal;
  float clock = 0.0f;

  // The callbacks hold this Rig's address, so a Rig must stay where it was built and not be copied
  // or moved.
  Rig() {
    AnimationStateListener l;
    l.start = [this](TrackEntry& e) { journal.push_back("start " + Name(e)); };
    l.complete = [this](TrackEntry& e) { journal.push_back("complete " + Name(e)); };
    l.end = [this](TrackEntry& e) { journal.push_back("end " + Name(e)); };
    l.event = [this](TrackEntry& e, const AnimationEvent& ev) { journal.push_back(ev.name() + " " + Name(e)); };
    state.AddListener(l);
  }
  // An entry made by SetEmptyAnimation has no animation to take a name from, hence the check.
  static std::string Name(const TrackEntry& e) { return e.animation() ? e.animationName() : "<empty>"; }
  void Run(float seconds) {
    // Rounded, not cut off: 0.9 s divided by the float frame time can come out just under 54, and
    // truncation would then lose a frame.
    int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) Step();
  }
  void Step() {
    clock += kFrame;
    // The order matters: Update moves time on and sends notices, Apply writes the pose for the new
    // time, and the world transforms are then built from that pose.
    state.Update(kFrame);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
  }
  size_t Count(const std::string& line) const {
    return static_cast<size_t>(std::count(journal.begin(), journal.end(), line));
  }
  float ArmRotation() { return skeleton.FindBone("arm")->pose.rotation; }
};
}  // namespace

TEST(AnimationState, LoopsCompleteEveryLoopAndOnceAnimationsOnce) {
  struct Case {
    const char* animation;
    bool loop;
    float seconds;
    size_t completions;
  };
  // Expected counts are the whole durations passed. "loop" lasts 1 s, so 3.5 s gives 3; "once"
  // lasts 0.5 s, so 2.2 s of looping gives 4. Without looping the count stops at 1 however long it
  // runs.
  const Case cases[] = {
      {"loop", true, 0.9f, 0},  {"loop", true, 1.1f, 1},  {"loop", true, 3.5f, 3},  {"once", false, 0.4f, 0},
      {"once", false, 0.6f, 1}, {"once", false, 5.0f, 1}, {"loop", false, 3.5f, 1}, {"once", true, 2.2f, 4},
  };
  for (const Case& c : cases) {
    Rig r;
    TrackEntry* e = r.state.SetAnimation(0, c.animation, c.loop);
    ASSERT_NE(e, nullptr);
    int own = 0;
    // The entry's own callback is counted beside the shared listener, so both ways of hearing a
    // completion must agree.
    e->Complete = [&own](TrackEntry&) { ++own; };
    r.Run(c.seconds);
    std::string label = std::string(c.animation) + (c.loop ? " loop " : " once ") + std::to_string(c.seconds);
    EXPECT_EQ(r.Count("complete " + std::string(c.animation)), c.completions) << label;
    EXPECT_EQ(static_cast<size_t>(own), c.completions) << label;
    // A finished animation stays current on its track, so no end notice comes until something
    // replaces or clears it.
    EXPECT_EQ(r.Count("end " + std::string(c.animation)), 0u) << label;
  }
}

TEST(AnimationState, EventsFireOncePerLoopAtTheirTime) {
  Rig r;
  r.state.SetAnimation(0, "loop", true);
  std::vector<float> firedAt;
  r.state.GetCurrent(0)->Event = [&](TrackEntry& e, const AnimationEvent& ev) {
    EXPECT_EQ(ev.name(), "Step");
    EXPECT_FLOAT_EQ(ev.time, 0.25f);
    firedAt.push_back(e.trackTime());
  };
  r.Run(3.0f);
  ASSERT_EQ(firedAt.size(), 3u);
  for (size_t i = 0; i < firedAt.size(); ++i) {
    // Delivered in the update whose time passes loop i's 0.25 s.
    float due = static_cast<float>(i) + 0.25f;
    // For loop 1 the event is due at 1.25 s and must arrive before about 1.267 s, one frame later.
    // The small slack covers rounding in the summed frame times.
    EXPECT_GE(firedAt[i], due - 1e-4f);
    EXPECT_LT(firedAt[i], due + kFrame + 1e-4f);
  }
}

TEST(AnimationState, EventAtTheEndOfAOnceAnimationComesBeforeItsCompletion) {
  Rig r;
  r.state.SetAnimation(0, "once", false);
  r.Run(1.0f);
  std::vector<std::string> expected = {"start once", "Hit once", "Step once", "complete once"};
  EXPECT_EQ(r.journal, expected);
  // Event payloads come from the event's declaration.
  Rig q;
  int payload = 0;
  // The key for "Hit" carries no number of its own; the 3 is written only in the fixture's list of
  // events. Running 0.3 s passes its key at 0.2 s but not "Step" at 0.5 s.
  q.state.SetAnimation(0, "once", false)->Event = [&](TrackEntry&, const AnimationEvent& ev) {
    if (ev.name() == "Hit") payload = ev.intValue;
  };
  q.Run(0.3f);
  EXPECT_EQ(payload, 3);
}

TEST(AnimationState, ACompletionCallbackMaySetANewAnimation) {
  Rig r;
  TrackEntry* once = r.state.SetAnimation(0, "once", false);
  int restarts = 0;
  // Chains itself: each completion starts the once animation again, three times, then loops.
  std::function<void(TrackEntry&)> again = [&](TrackEntry&) {
    if (++restarts < 3) {
      r.state.SetAnimation(0, "once", false)->Complete = again;
    } else {
      r.state.SetAnimation(0, "loop", true);
    }
  };
  once->Complete = again;
  r.Run(2.0f);
  EXPECT_EQ(restarts, 3);
  ASSERT_NE(r.state.GetCurrent(0), nullptr);
  EXPECT_EQ(r.state.GetCurrent(0)->animationName(), "loop");
  EXPECT_EQ(r.Count("complete once"), 3u);
  EXPECT_EQ(r.Count("end once"), 3u);
  EXPECT_EQ(r.Count("start once"), 3u);
  // Each replaced entry ends right after the completion that replaced it, before the next starts.
  auto firstEnd = std::find(r.journal.begin(), r.journal.end(), "end once");
  ASSERT_NE(firstEnd, r.journal.end());
  EXPECT_EQ(*(firstEnd - 1), "complete once");
  EXPECT_EQ(*(firstEnd + 1), "start once");
}

TEST(AnimationState, AnEntryReplacedByACallbackGetsNoLaterNotices) {
  Rig r;
  // One long update passes the "Hit" event and the end: the event's callback replaces the
  // entry, so its completion and its end-time event are not delivered, only its End.
  TrackEntry* e = r.state.SetAnimation(0, "once", false);
  e->Event = [&](TrackEntry&, const AnimationEvent& ev) {
    if (ev.name() == "Hit") r.state.SetAnimation(0, "loop", true);
  };
  // Drops the start notice already sent by SetAnimation, leaving only what the single Update
  // delivers.
  r.journal.clear();
  r.state.Update(0.6f);
  std::vector<std::string> expected = {"Hit once", "end once", "start loop"};
  EXPECT_EQ(r.journal, expected);
}

TEST(AnimationState, ClearingTheTrackFromAnEventIsSafe) {
  Rig r;
  r.state.SetAnimation(0, "loop", true)->Event = [&](TrackEntry&, const AnimationEvent&) { r.state.ClearTracks(); };
  r.Run(2.0f);
  EXPECT_EQ(r.state.GetCurrent(0), nullptr);
  // Two seconds would pass the key at 0.25 s and again at 1.25 s. One "Step" shows that nothing
  // played on after the callback cleared the track.
  EXPECT_EQ(r.Count("Step loop"), 1u);
  EXPECT_EQ(r.Count("end loop"), 1u);
}

TEST(AnimationState, MissingAnimationKeepsTheCurrentOneAndLogsOnce) {
  LogCapture log;
  Rig r;
  TrackEntry* loop = r.state.SetAnimation(0, "loop", true);
  r.Run(0.5f);
  // Setting and queueing both return null for an unknown name and leave the track alone. The three
  // calls share one log line, as they use the same name.
  EXPECT_EQ(r.state.SetAnimation(0, "NoSuchAnim_StateTest", false), nullptr);
  EXPECT_EQ(r.state.SetAnimation(0, "NoSuchAnim_StateTest", true), nullptr);
  EXPECT_EQ(r.state.AddAnimation(0, "NoSuchAnim_StateTest", true, 0), nullptr);
  EXPECT_EQ(r.state.GetCurrent(0), loop);
  float before = loop->trackTime();
  r.Run(0.25f);
  EXPECT_NEAR(loop->trackTime(), before + 0.25f, 1e-4f);
  EXPECT_EQ(log.Count("NoSuchAnim_StateTest"), 1);
  EXPECT_EQ(r.Count("end loop"), 0u);
}

TEST(AnimationState, QueuedAnimationStartsWhenThePreviousEnds) {
  Rig r;
  r.state.SetAnimation(0, "once", false);
  TrackEntry* next = r.state.AddAnimation(0, "loop", true, 0);
  ASSERT_NE(next, nullptr);
  // A delay of 0 means the end of the entry before it. 27 frames reach 0.45 s, short of the 0.5 s
  // end; the next 6 frames pass it.
  r.Run(0.45f);
  EXPECT_EQ(r.state.GetCurrent(0)->animationName(), "once");
  r.Run(0.1f);
  EXPECT_EQ(r.state.GetCurrent(0), next);
  std::vector<std::string> expected = {"start once",    "Hit once", "Step once",
                                       "complete once", "end once", "start loop"};
  EXPECT_EQ(r.journal, expected);
  // It carries the time past the end over: 0.55 s in, the loop has run about 0.05 s.
  EXPECT_NEAR(next->trackTime(), 0.05f, kFrame);

  // After a loop: at its next loop end; with a positive delay: that long after it started.
  Rig q;
  q.state.SetAnimation(0, "loop", true);
  q.Run(0.3f);
  q.state.AddAnimation(0, "once", false, 0);
  // The loop has played 0.95 s here, so the queued entry still waits; 0.1 s more passes the loop
  // end at 1 s.
  q.Run(0.65f);
  EXPECT_EQ(q.state.GetCurrent(0)->animationName(), "loop");
  q.Run(0.1f);
  EXPECT_EQ(q.state.GetCurrent(0)->animationName(), "once");
  Rig d;
  d.state.SetAnimation(0, "loop", true);
  d.state.AddAnimation(0, "once", false, 0.4f);
  d.Run(0.35f);
  EXPECT_EQ(d.state.GetCurrent(0)->animationName(), "loop");
  d.Run(0.1f);
  EXPECT_EQ(d.state.GetCurrent(0)->animationName(), "once");
}

TEST(AnimationState, ChangingAnimationCrossfadesFromTheShownPose) {
  Rig r;
  r.state.SetAnimation(0, "loop", true);
  r.Run(0.5f);  // the arm is at 90 + 45
  EXPECT_NEAR(r.ArmRotation(), 135.0f, 1.0f);
  TrackEntry* once = r.state.SetAnimation(0, "once", false);
  EXPECT_FLOAT_EQ(once->mixDuration(), 0.1f);
  r.Step();
  // One frame into the 0.1 s mix the pose is still near the old one, not the new (about 87).
  float shown = r.ArmRotation();
  // A mix of 0.1 s is six frames. One sixth of the way from 135 to 87 is about 127, which leaves
  // some room above this bound.
  EXPECT_GT(shown, 120.0f);
  r.Run(0.1f);
  // Mixed out: exactly the new animation.
  float t = once->AnimationTime();
  // Seven frames after the change t is about 0.117 s, which gives an angle near 69. The tight
  // tolerance leaves no room for any remainder of the old pose.
  EXPECT_NEAR(r.ArmRotation(), 90.0f - 90.0f * t / 0.5f, 1e-3f);
}

TEST(AnimationState, EmptyAnimationFadesBackToTheSetupPose) {
  Rig r;
  r.state.SetAnimation(0, "once", false);
  r.Run(1.0f);
  EXPECT_NEAR(r.ArmRotation(), 0.0f, 1e-3f);  // 90 - 90: held at the end
  r.state.SetEmptyAnimation(0, 0.2f);
  r.Run(0.1f);
  // Halfway through the fade from 0 to 90. The fade takes twelve frames of 7.5 degrees each, so a
  // tolerance of 8 allows for being one frame off.
  EXPECT_NEAR(r.ArmRotation(), 45.0f, 8.0f);
  r.Run(0.2f);
  EXPECT_NEAR(r.ArmRotation(), 90.0f, 1e-3f);
}

TEST(AnimationState, SlotKeysRevertWhenTheAnimationIsLeft) {
  Rig r;
  const Slot* held = r.skeleton.FindSlot("held");
  r.state.SetAnimation(0, "hide", true);
  r.Run(0.2f);
  // A null key shows as name id -1, and the alpha byte 80 in hex is 128 of 255. "loop" has no keys
  // for this slot, so the values checked after the change can only come from the setup pose.
  EXPECT_EQ(held->attachmentName, -1);
  EXPECT_NEAR(held->color.a, 128.0f / 255.0f, 1e-3f);
  r.state.SetAnimation(0, "loop", true);
  r.Run(0.3f);
  EXPECT_EQ(held->attachmentName, r.data->AttachmentNameId("item"));
  EXPECT_NEAR(held->color.a, 1.0f, 1e-3f);
}

TEST(AnimationState, TimeScalesMultiply) {
  struct Case {
    float stateScale;
    float entryScale;
    float seconds;
    size_t completions;
  };
  // The two scales multiply. At 0.5 and 0.5 time runs at a quarter speed, so the 0.5 s animation
  // needs 2 s: none complete at 1.9 s, one at 2.1 s. A zero in either scale stops time.
  const Case cases[] = {{1, 1, 0.45f, 0}, {1, 2, 0.3f, 1},       {2, 1, 0.3f, 1},      {0, 1, 5.0f, 0},
                        {1, 0, 5.0f, 0},  {0.5f, 0.5f, 1.9f, 0}, {0.5f, 0.5f, 2.1f, 1}};
  for (const Case& c : cases) {
    Rig r;
    r.state.SetTimeScale(c.stateScale);
    r.state.SetAnimation(0, "once", false)->SetTimeScale(c.entryScale);
    r.Run(c.seconds);
    EXPECT_EQ(r.Count("complete once"), c.completions) << c.stateScale << " x " << c.entryScale;
  }
}

TEST(AnimationState, HigherTracksApplyOverLowerOnes) {
  Rig r;
  r.state.SetAnimation(0, "move", true);
  r.state.SetAnimation(1, "once", false);
  r.Run(0.5f);
  // Track 0 moves the root, track 1 bends the arm: both show.
  EXPECT_NEAR(r.skeleton.FindBone("root")->pose.x, 1.0f, 0.05f);
  EXPECT_NEAR(r.ArmRotation(), 0.0f, 1e-3f);
  r.state.ClearTrack(1);
  r.Step();
  // "move" has no keys for the arm, so with track 1 cleared the arm is back at its setup angle of
  // 90 after a single frame, with no fade.
  EXPECT_NEAR(r.ArmRotation(), 90.0f, 1e-3f);
}

TEST(AnimationState, ListenerOfAGoneOwnerIsNotCalled) {
  auto data = LoadFixture();
  AnimationState state(data);
  int calls = 0;
  auto owner = std::make_shared<const char>('\0');
  AnimationStateListener l;
  l.start = [&](TrackEntry&) { ++calls; };
  state.AddListener(l, owner);
  state.SetAnimation(0, "loop", true);
  EXPECT_EQ(calls, 1);
  // The state must not keep the owner alive itself, or this reset would not silence the listener.
  // Without an owner, as in the second AddListener, RemoveListener is what stops the calls.
  owner.reset();
  state.SetAnimation(0, "once", false);
  EXPECT_EQ(calls, 1);
  AnimationState::ListenerId id = state.AddListener(l);
  state.RemoveListener(id);
  state.SetAnimation(0, "loop", false);
  EXPECT_EQ(calls, 1);
}

TEST(AnimationState, ZeroLengthAndOutOfRangeInputsAreSafe) {
  LogCapture log;
  Rig r;
  r.state.SetAnimation(0, "zero", false);
  r.Run(0.1f);
  EXPECT_EQ(r.Count("complete zero"), 1u);
  r.state.SetAnimation(0, "zero", true);
  r.Run(0.1f);
  // The total includes the one completion from before, so looping an animation of no length must
  // add at least one more in six frames.
  EXPECT_GE(r.Count("complete zero"), 2u);
  EXPECT_EQ(r.state.SetAnimation(-1, "loop", true), nullptr);
  // Valid tracks run from 0 to kMaxTracks - 1, so this tries the first index past the end.
  EXPECT_EQ(r.state.SetAnimation(AnimationState::kMaxTracks, "loop", true), nullptr);
  r.state.Update(-1.0f);
  r.state.Update(std::nanf(""));
  r.state.SetTimeScale(-3.0f);
  TrackEntry* e = r.state.SetAnimation(0, "loop", true);
  float t = e->trackTime();
  r.Run(0.5f);
  // A NaN never equals itself, so this also fails if the NaN passed to Update above had reached
  // the entry's time.
  EXPECT_EQ(e->trackTime(), t);  // a negative scale never runs time backwards
}
