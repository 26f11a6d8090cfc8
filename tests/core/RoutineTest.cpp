/*
 * Checks when coroutines started on a component run, wait, resume and stop. Runner's routines
 * append marks of the form "what@frame" to its trace, so a test starts a routine, steps the engine
 * frame by frame and compares the trace with exact frame numbers. Where a routine should be gone
 * rather than merely silent, the tests also read the engine's count of live routines. The frame
 * numbers rest on steps of 1/60 s and on a frame counter that starts at 0 in each TestEngine.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "core/Component.h"
#include "core/Time.h"

namespace {

// A component whose routines append to a shared trace with the frame number.
class Runner : public Component {
 public:
  std::vector<std::string> trace;
  void Mark(const std::string& what) { trace.push_back(what + "@" + std::to_string(Time::frameCount())); }

  Routine Seconds(float s) {
    Mark("start");
    co_await WaitForSeconds(s);
    Mark("end");
  }
  Routine Realtime(float s) {
    co_await WaitForSecondsRealtime(s);
    Mark("real");
  }
  Routine Frames(int n) {
    // Suspends n times, so Frames(3) started before frame 1 makes its mark in frame 3; n = 0 would
    // mark at once.
    for (int i = 0; i < n; ++i) co_await NextFrame();
    Mark("frames");
  }
  Routine Inner() {
    Mark("inner-start");
    co_await NextFrame();
    Mark("inner-end");
  }
  Routine Outer() {
    Mark("outer-start");
    co_await Inner();
    Mark("outer-end");
  }
  bool flag = false;
  Routine Until() {
    // The predicate reads flag through this at each check, so a test can release the wait by
    // setting the field.
    co_await WaitUntil([this] { return flag; });
    Mark("until");
  }
  Routine EndOfFrame() {
    co_await WaitForEndOfFrame();
    Mark("eof");
  }
  void LateUpdate() override {
    // Off by default, so that the other tests' traces hold routine marks alone.
    if (lateMarks) Mark("late");
  }
  bool lateMarks = false;
};

Runner* MakeRunner(TestEngine& t) {
  (void)t;
  return GameObject::Create("r")->AddComponent<Runner>();
}

TEST(Routine, WaitForSecondsEndsOnTheExactFrame) {
  TestEngine t;
  Runner* r = MakeRunner(t);
  r->StartCoroutine(r->Seconds(0.5f));  // started before frame 1: runs at once to its wait
  // 0.5 s is 30 steps of 1/60 s; the extra frame shows that nothing more is added after "end@30".
  t.Frames(31);
  EXPECT_EQ(r->trace, (std::vector<std::string>{"start@0", "end@30"}));
}

TEST(Routine, TimeScaleZeroHoldsGameTimeButNotRealTimeOrFrames) {
  TestEngine t;
  Runner* r = MakeRunner(t);
  Time::SetTimeScale(0.0f);
  r->StartCoroutine(r->Seconds(0.1f));
  r->StartCoroutine(r->Realtime(0.1f));
  r->StartCoroutine(r->Frames(3));
  t.Frames(120);
  EXPECT_EQ(r->trace, (std::vector<std::string>{"start@0", "frames@3", "real@6"}));
  Time::SetTimeScale(1.0f);
  t.Frames(6);
  // Game time stood still for 120 frames, so the full 0.1 s was still to wait: six more frames end
  // it at 126.
  EXPECT_EQ(r->trace.back(), "end@126");
}

TEST(Routine, StopsWhenObjectDeactivatedAndDoesNotResume) {
  TestEngine t;
  Runner* r = MakeRunner(t);
  r->StartCoroutine(r->Frames(5));
  t.Frames(2);
  r->gameObject().SetActive(false);
  t.Frames(2);
  r->gameObject().SetActive(true);
  // Three of the five waits were left, so ten frames would be enough for a resumed routine to
  // leave its mark.
  t.Frames(10);
  EXPECT_TRUE(r->trace.empty());
  EXPECT_EQ(t.engine().routines().count(), 0u);
}

TEST(Routine, StopsWhenObjectDestroyed) {
  TestEngine t;
  Runner* r = MakeRunner(t);
  r->StartCoroutine(r->Frames(5));
  t.Frame();
  ASSERT_EQ(t.engine().routines().count(), 1u);
  GameObject::Destroy(&r->gameObject());
  // Checked well before the routine's own end (frame 5): only a stop explains its absence.
  t.Frames(2);
  EXPECT_EQ(t.engine().routines().count(), 0u);
}

TEST(Routine, StopAllCoroutines) {
  TestEngine t;
  Runner* r = MakeRunner(t);
  r->StartCoroutine(r->Frames(2));
  r->StartCoroutine(r->Seconds(0.1f));
  r->StopAllCoroutines();
  t.Frames(20);
  // "start@0" is there because StartCoroutine runs the body up to its first wait before
  // StopAllCoroutines is reached.
  EXPECT_EQ(r->trace, (std::vector<std::string>{"start@0"}));
}

TEST(Routine, NestedRoutineRunsToItsEndFirst) {
  TestEngine t;
  Runner* r = MakeRunner(t);
  r->StartCoroutine(r->Outer());
  t.Frames(3);
  // The outer routine goes on in the same frame as the inner one ends, with no extra frame between
  // them.
  EXPECT_EQ(r->trace, (std::vector<std::string>{"outer-start@0", "inner-start@0", "inner-end@1", "outer-end@1"}));
}

TEST(Routine, WaitUntilAndEndOfFrame) {
  TestEngine t;
  Runner* r = MakeRunner(t);
  t.Frame();
  r->StartCoroutine(r->Until());
  t.Frames(3);
  EXPECT_TRUE(r->trace.empty());
  r->flag = true;
  t.Frame();
  // One frame before the start and three while waiting make four, so the flag is seen in frame 5.
  EXPECT_EQ(r->trace, (std::vector<std::string>{"until@5"}));
  r->trace.clear();
  r->lateMarks = true;
  r->StartCoroutine(r->EndOfFrame());
  t.Frame();
  // The order matters here: an end-of-frame wait resumes after LateUpdate of the same frame.
  EXPECT_EQ(r->trace, (std::vector<std::string>{"late@6", "eof@6"}));
}

TEST(Routine, CannotStartOnInactiveObject) {
  TestEngine t;
  Runner* r = MakeRunner(t);
  r->gameObject().SetActive(false);
  r->StartCoroutine(r->Seconds(0.1f));
  // Not even "start" is marked, so the body did not run up to its first wait.
  EXPECT_TRUE(r->trace.empty());
  EXPECT_EQ(t.engine().routines().count(), 0u);
}

}  // namespace
