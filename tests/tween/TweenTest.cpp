/*
 * Tests tweens through the one process-wide TweenManager: a factory on Tween registers a tween,
 * and each Update call moves it on by a game time and a real time. Most tests call Update directly
 * with chosen frame times, so the expected values can be worked out by hand; the last one goes
 * through an engine and its TweenSystem. The groups cover end values, timing, integer steps,
 * killing, callbacks that change the set of tweens, rotation, destroyed targets, loops and
 * relative ends.
 */
#include "anim/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "anim/TweenManager.h"
#include "anim/TweenSystem.h"
#include "core/GameObject.h"
#include "core/Mathf.h"
#include "core/Time.h"
#include "core/Transform.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Each test starts and ends with no tween running in the process-wide manager.
class TweenTest : public ::testing::Test {
 protected:
  // The manager outlives each test, so a tween left over from one would keep calling closures that
  // refer to locals already gone.
  void SetUp() override { TweenManager::Instance().KillAll(); }
  void TearDown() override { TweenManager::Instance().KillAll(); }

  // Advances every tween by `frames` frames of game time dt and real time dt.
  static void Frames(int frames, float dt = kDt, float unscaledDt = kDt) {
    // Game time and real time are passed separately, so a test can stop one while the other runs
    // on.
    for (int i = 0; i < frames; ++i) TweenManager::Instance().Update(dt, unscaledDt);
  }
};

// Compares without tolerance on purpose: a finished tween must hold the end value itself, not a
// sum that comes close to it.
void ExpectVec(Vector3 actual, Vector3 expected) {
  EXPECT_EQ(actual.x, expected.x);
  EXPECT_EQ(actual.y, expected.y);
  EXPECT_EQ(actual.z, expected.z);
}

// ---- end values for every kind ----

struct EndCase {
  const char* name;
  // Makes the tween on `go` (whose parent is at (10, 0, 0) scaled 2); returns the check of the end.
  std::function<std::function<void()>(GameObject& go)> run;
};

// GoogleTest finds this overload by argument lookup and uses it to print the parameter by its
// name.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class TweenEnd : public TweenTest, public ::testing::WithParamInterface<EndCase> {};

// Through OutBack, which overshoots, every kind must land exactly on its end value.
TEST_P(TweenEnd, LandsExactlyOnTheEndValue) {
  // With the parent at x 10 and scale 2, a world target differs from the local value: world x 1.1
  // is local (1.1 - 10) / 2 = -4.45. A tween that mixed up the two spaces would miss its target.
  GameObject parent("parent");
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  auto* go = parent.AdoptChild(std::make_unique<GameObject>("go"));
  go->transform().SetLocalPosition({0.3f, 0.7f, 0.1f});
  go->transform().SetLocalEulerAngles({0, 0, 33});
  // The case starts its tween and hands back the check, which runs once the tween has ended.
  std::function<void()> check = GetParam().run(*go);
  // The frames add up to 0.05 + 0.1 + 1.37 = 1.52 s, longer than the longest case of 1.2 s. A new
  // case must stay below that or raise the frame count.
  Frames(3);
  TweenManager::Instance().Update(0.1f, 0.1f);  // frame times that do not add up to the duration
  Frames(100, 0.0137f, 0.0137f);
  EXPECT_EQ(TweenManager::Instance().activeCount(), 0);
  check();
}

// These are globals because the tween's closures and the returned check both run after the case's
// own function has returned. Each case resets the one it uses before it starts its tween.
float g_value = 0.0f;
Vector2 g_vec2{};
Vector3 g_vec3{};
Color g_color{};
std::vector<int> g_steps;

INSTANTIATE_TEST_SUITE_P(
    Kinds, TweenEnd,
    ::testing::Values(
        EndCase{"Move",
                [](GameObject& go) {
                  Tween::Move(go.transform(), {1.1f, 2.2f, 3.3f}, 0.7f).SetEase(Ease::OutBack);
                  return [&go] {
                    // World positions are worked out through the parent's offset and scale, so
                    // they get a tolerance, unlike the local cases.
                    Vector3 p = go.transform().position();
                    EXPECT_NEAR(p.x, 1.1f, 1e-5f);
                    EXPECT_NEAR(p.y, 2.2f, 1e-5f);
                    EXPECT_NEAR(p.z, 3.3f, 1e-5f);
                  };
                }},
        EndCase{"MoveX keeps y",
                [](GameObject& go) {
                  Tween::MoveX(go.transform(), 4.4f, 0.7f).SetEase(Ease::OutBack);
                  return [&go] {
                    EXPECT_NEAR(go.transform().position().x, 4.4f, 1e-5f);
                    // The untouched axis is checked in local space, where it was set to 0.7.
                    EXPECT_NEAR(go.transform().localPosition().y, 0.7f, 1e-6f);
                  };
                }},
        EndCase{"MoveY keeps x",
                [](GameObject& go) {
                  Tween::MoveY(go.transform(), -4.4f, 0.7f).SetEase(Ease::OutBack);
                  return [&go] {
                    EXPECT_NEAR(go.transform().position().y, -4.4f, 1e-5f);
                    EXPECT_NEAR(go.transform().localPosition().x, 0.3f, 1e-6f);
                  };
                }},
        EndCase{"LocalMove",
                [](GameObject& go) {
                  Tween::LocalMove(go.transform(), {-1.3f, 0.9f, 0}, 0.7f).SetEase(Ease::OutBack);
                  return [&go] { ExpectVec(go.transform().localPosition(), {-1.3f, 0.9f, 0}); };
                }},
        EndCase{"LocalMoveX",
                [](GameObject& go) {
                  Tween::LocalMoveX(go.transform(), 5.5f, 0.7f).SetEase(Ease::OutBack);
                  return [&go] { ExpectVec(go.transform().localPosition(), {5.5f, 0.7f, 0.1f}); };
                }},
        EndCase{"LocalMoveY",
                [](GameObject& go) {
                  Tween::LocalMoveY(go.transform(), -1.0f, 0.7f).SetEase(Ease::OutBack);
                  return [&go] { ExpectVec(go.transform().localPosition(), {0.3f, -1.0f, 0.1f}); };
                }},
        EndCase{"Scale vector",
                [](GameObject& go) {
                  Tween::Scale(go.transform(), {0.9f, 0.9f, 1}, 0.1f).SetEase(Ease::OutBack);
                  return [&go] { ExpectVec(go.transform().localScale(), {0.9f, 0.9f, 1}); };
                }},
        EndCase{"Scale uniform",
                [](GameObject& go) {
                  Tween::Scale(go.transform(), 0.0f, 0.5f).SetEase(Ease::InBack);
                  return [&go] { ExpectVec(go.transform().localScale(), {0, 0, 0}); };
                }},
        EndCase{"LocalRotate",
                [](GameObject& go) {
                  Tween::LocalRotate(go.transform(), {0, 0, -45}, 0.3f).SetEase(Ease::OutBack);
                  // The angle stays -45 as given and is not normalized to 315.
                  return [&go] { ExpectVec(go.transform().localEulerAngles(), {0, 0, -45}); };
                }},
        EndCase{"Rotate",
                [](GameObject& go) {
                  Tween::Rotate(go.transform(), {0, 180, 90}, 0.3f);
                  return [&go] {
                    Vector3 e = go.transform().eulerAngles();
                    EXPECT_NEAR(e.y, 180.0f, 1e-3f);
                    EXPECT_NEAR(e.z, 90.0f, 1e-3f);
                  };
                }},
        EndCase{"PunchScale returns to rest",
                [](GameObject& go) {
                  // The scale is set before the punch is made, because this is the rest value the
                  // punch has to return to. Uneven axes show that it does not fall back to 1.
                  go.transform().SetLocalScale({1, 2, 1});
                  Tween::PunchScale(go.transform(), {0.3f, 0.3f, 0}, 0.4f);
                  return [&go] { ExpectVec(go.transform().localScale(), {1, 2, 1}); };
                }},
        EndCase{"To float",
                [](GameObject&) {
                  g_value = 5.0f;
                  Tween::To([] { return g_value; }, [](float v) { g_value = v; }, 3.5f, 1.2f).SetEase(Ease::OutElastic);
                  return [] { EXPECT_EQ(g_value, 3.5f); };
                }},
        EndCase{"ToVector2",
                [](GameObject&) {
                  g_vec2 = {};
                  Tween::ToVector2([] { return g_vec2; }, [](Vector2 v) { g_vec2 = v; }, {0.1f, -0.2f}, 0.3f);
                  return [] { EXPECT_EQ(g_vec2, Vector2(0.1f, -0.2f)); };
                }},
        EndCase{"ToVector3",
                [](GameObject&) {
                  g_vec3 = {};
                  Tween::ToVector3([] { return g_vec3; }, [](Vector3 v) { g_vec3 = v; }, {0.1f, -0.2f, 0.3f}, 0.3f)
                      .SetEase(Ease::InOutBack);
                  return [] { ExpectVec(g_vec3, {0.1f, -0.2f, 0.3f}); };
                }},
        EndCase{"ToColor fades",
                [](GameObject&) {
                  g_color = Color{0.5f, 0, 1, 1};
                  Tween::ToColor([] { return g_color; }, [](Color c) { g_color = c; }, Color{0.5f, 0, 1, 0}, 0.5f);
                  return [] { EXPECT_EQ(g_color, Color(0.5f, 0, 1, 0)); };
                }},
        EndCase{"Int", [](GameObject&) {
                  g_steps.clear();
                  Tween::Int(7, 1234, 1.0f, [](int v) { g_steps.push_back(v); }).SetEase(Ease::OutBack);
                  return [] {
                    ASSERT_FALSE(g_steps.empty());
                    // Only the last step is compared, since OutBack can carry the number past 1234
                    // on the way.
                    EXPECT_EQ(g_steps.back(), 1234);
                  };
                }}));

// ---- timing ----

TEST_F(TweenTest, DelayThenRunFromTheValueAtTheStart) {
  float v = 0.0f;
  Tween t = Tween::To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  Frames(1, 0.4f, 0.4f);
  EXPECT_EQ(v, 0.0f);
  // A tween waiting out its delay already counts as playing.
  EXPECT_TRUE(t.IsPlaying());
  v = 2.0f;                 // changed during the delay: the tween starts from here
  Frames(1, 0.35f, 0.35f);  // 0.1 s left of the delay, 0.25 s of the tween
  // The start value is read when the delay ends, not when the tween is made: from 2 to 10 after a
  // quarter of the time gives 2 + 8 * 0.25 = 4.
  EXPECT_NEAR(v, 2.0f + 8.0f * 0.25f, 1e-5f);
  // The elapsed time leaves the delay out: 0.75 s have passed, but only 0.25 s of the tween.
  EXPECT_NEAR(t.elapsed(), 0.25f, 1e-6f);
  Frames(1, 0.75f, 0.75f);
  EXPECT_EQ(v, 10.0f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, NegativeDelayRunsAtOnce) {
  float v = 0.0f;
  // A negative delay counts as none and gives no head start: after 0.5 s the value is 0.5, not
  // 0.7.
  Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(-0.2f);
  Frames(1, 0.5f, 0.5f);
  EXPECT_NEAR(v, 0.5f, 1e-6f);
}

TEST_F(TweenTest, CompletionCallbackRunsOnceAfterTheEndValue) {
  float v = 0.0f;
  int calls = 0;
  float seen = -1.0f;
  Tween t = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.25f).OnComplete([&] {
    ++calls;
    seen = v;
  });
  // The 0.25 s last 15 frames, so after 14 the tween is still one frame short.
  Frames(14);
  EXPECT_EQ(calls, 0);
  Frames(60);
  EXPECT_EQ(calls, 1);
  // The value seen inside the callback shows that the end value is written before the callback
  // runs.
  EXPECT_EQ(seen, 1.0f);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsActive());
  t.Kill(true);  // an ended tween ignores kills
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, TimeScaleZeroHoldsScaledButNotUnscaledTweens) {
  float scaled = 0.0f;
  float unscaled = 0.0f;
  float delayed = 0.0f;
  Tween::To([&] { return scaled; }, [&](float x) { scaled = x; }, 1.0f, 0.5f);
  // SetUpdate(true) makes this tween follow real time, so it goes on while the game is paused.
  Tween::To([&] { return unscaled; }, [&](float x) { unscaled = x; }, 1.0f, 0.5f).SetUpdate(true);
  Tween::To([&] { return delayed; }, [&](float x) { delayed = x; }, 1.0f, 0.1f).SetDelay(0.1f);
  Frames(120, 0.0f, kDt);  // paused game
  EXPECT_EQ(scaled, 0.0f);
  // The delay counts in game time as well. Had it used real time, it would have been over long
  // before these two seconds ended.
  EXPECT_EQ(delayed, 0.0f);
  EXPECT_EQ(unscaled, 1.0f);
  Frames(60, kDt, kDt);
  EXPECT_EQ(scaled, 1.0f);
  EXPECT_EQ(delayed, 1.0f);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextUpdate) {
  GameObject go("go");
  int calls = 0;
  Tween t = Tween::Scale(go.transform(), 3.0f, 0.0f).OnComplete([&] { ++calls; });
  EXPECT_EQ(go.transform().localScale().x, 1.0f);  // nothing happens before the update
  EXPECT_TRUE(t.IsActive());
  Frames(1, 0.0f, 0.0f);  // even a frame of no time
  ExpectVec(go.transform().localScale(), {3, 3, 3});
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
  float v = 0.0f;
  Tween t = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  Frames(1, 0.5f, 0.5f);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_TRUE(t.IsActive());
  // Five seconds pass while paused, enough to end the tween five times over if the pause leaked.
  Frames(10, 0.5f, 0.5f);
  EXPECT_NEAR(v, 0.5f, 1e-6f);
  t.Play();
  // The paused time is not made up for: 0.5 s before the pause and 0.5 s now make exactly the full
  // second.
  Frames(1, 0.5f, 0.5f);
  EXPECT_EQ(v, 1.0f);
}

// ---- integer tweens ----

struct IntCase {
  int from;
  int to;
  Ease ease;
};

void PrintTo(const IntCase& c, std::ostream* os) { *os << c.from << "->" << c.to << " " << EaseName(c.ease); }

class TweenInt : public TweenTest, public ::testing::WithParamInterface<IntCase> {};

TEST_P(TweenInt, StepsAreMonotonicAndEndOnTheTarget) {
  const IntCase& c = GetParam();
  std::vector<int> steps;
  Tween::Int(c.from, c.to, 1.0f, [&](int v) { steps.push_back(v); }).SetEase(c.ease);
  // One frame more than the 60 of the duration, in case the float steps add up to slightly less
  // than 1 s.
  Frames(61);
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.back(), c.to);
  // Multiplying by the direction lets the same comparisons serve falling tweens: for 10 to 3, the
  // step 7 becomes -7, which lies between -10 and -3.
  int direction = c.to >= c.from ? 1 : -1;
  for (size_t i = 1; i < steps.size(); ++i) {
    EXPECT_GT((steps[i] - steps[i - 1]) * direction, 0) << "step " << i;  // changes only, in one direction
  }
  for (int v : steps) {
    EXPECT_GE(v * direction, c.from * direction);
    EXPECT_LE(v * direction, c.to * direction);
  }
}

// None of these curves overshoots. One that did, such as OutBack, would turn back near the end and
// break the single direction the test asks for.
INSTANTIATE_TEST_SUITE_P(Cases, TweenInt,
                         ::testing::Values(IntCase{0, 100, Ease::OutQuad}, IntCase{250, 1750, Ease::OutQuad},
                                           IntCase{10, 3, Ease::Linear}, IntCase{5, 6, Ease::InOutSine},
                                           IntCase{-20, 20, Ease::InCubic}));

// The setter is called on changes only, yet a tween without any change still has to report its
// value once.
TEST_F(TweenTest, IntFromEqualToReportsTheValueOnce) {
  std::vector<int> steps;
  Tween::Int(42, 42, 0.5f, [&](int v) { steps.push_back(v); });
  Frames(60);
  EXPECT_EQ(steps, std::vector<int>{42});
}

// ---- killing ----

TEST_F(TweenTest, KillByTargetWithoutComplete) {
  GameObject a("a");
  GameObject b("b");
  int calls = 0;
  Tween::LocalMoveX(a.transform(), 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++calls; });
  Tween::Scale(a.transform(), 2.0f, 1.0f).OnComplete([&] { ++calls; });
  Tween::LocalMoveX(b.transform(), 10.0f, 1.0f).SetEase(Ease::Linear);
  Frames(30);
  // The address of the transform is the key, so both tweens on it are found while the one on b is
  // left alone.
  EXPECT_TRUE(TweenManager::Instance().IsTweening(&a.transform()));
  EXPECT_EQ(TweenManager::Instance().Kill(&a.transform()), 2);
  EXPECT_FALSE(TweenManager::Instance().IsTweening(&a.transform()));
  float stopped = a.transform().localPosition().x;
  // Half of the linear second has passed, so x is half way from 0 to 10.
  EXPECT_NEAR(stopped, 5.0f, 1e-4f);
  Frames(60);
  EXPECT_EQ(a.transform().localPosition().x, stopped);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(b.transform().localPosition().x, 10.0f);  // other targets run on
}

TEST_F(TweenTest, KillByTargetWithComplete) {
  GameObject a("a");
  int calls = 0;
  Tween::LocalMoveX(a.transform(), 10.0f, 1.0f).OnComplete([&] { ++calls; });
  Tween::Scale(a.transform(), 2.0f, 1.0f).SetDelay(5.0f).OnComplete([&] { ++calls; });  // not started yet
  Frames(10);
  // Completing a kill also covers the tween still in its delay: it skips the wait, takes its end
  // value and runs its callback, so both count.
  EXPECT_EQ(TweenManager::Instance().Kill(&a.transform(), true), 2);
  EXPECT_EQ(a.transform().localPosition().x, 10.0f);
  ExpectVec(a.transform().localScale(), {2, 2, 2});
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(TweenManager::Instance().activeCount(), 0);
}

TEST_F(TweenTest, KillBeforeTheFirstUpdateAndById) {
  GameObject a("a");
  Tween t = Tween::Scale(a.transform(), 2.0f, 1.0f);
  // This tween would scale to 2. If the kill failed before the first update, the frames below
  // would pull the scale away from 3.
  t.Kill();
  Tween::Scale(a.transform(), 3.0f, 0.5f).SetId("grow");
  // Completing works before any update has run, so the scale is 3 at once.
  EXPECT_EQ(TweenManager::Instance().KillById("grow", true), 1);
  ExpectVec(a.transform().localScale(), {3, 3, 3});
  Frames(60);
  ExpectVec(a.transform().localScale(), {3, 3, 3});
  // The tween has already ended, so its id no longer matches anything.
  EXPECT_EQ(TweenManager::Instance().KillById("grow"), 0);
  // A default handle refers to no tween.
  Tween empty;
  empty.Kill(true);  // harmless
  EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, TargetOfAGetterTweenIsWhatItIsGiven) {
  float v = 0.0f;
  int marker = 0;
  // The target serves only as a key for finding the tween later, so the address of an unrelated
  // int will do.
  Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetTarget(&marker);
  Frames(1);
  EXPECT_EQ(TweenManager::Instance().Kill(&marker), 1);
  EXPECT_EQ(TweenManager::Instance().Kill(nullptr), 0);
}

// ---- callbacks that start and kill tweens ----

TEST_F(TweenTest, CompletionCallbackStartsTheNextTween) {
  GameObject go("go");
  Transform& t = go.transform();
  std::vector<std::string> trace;
  Tween::Scale(t, 0.0f, 0.5f).SetEase(Ease::InBack).OnComplete([&] {
    trace.push_back("shrunk");
    // The second tween is added while the manager is still in the update that ended the first. It
    // must not move in that same pass, which is why the scale is still exactly 0 below.
    Tween::Scale(t, 1.0f, 0.5f).SetEase(Ease::OutBack).OnComplete([&] { trace.push_back("grown"); });
  });
  Frames(30);  // exactly 0.5 s: the shrink ends, the grow is made but waits for the next update
  EXPECT_EQ(trace, std::vector<std::string>{"shrunk"});
  ExpectVec(t.localScale(), {0, 0, 0});
  EXPECT_EQ(TweenManager::Instance().activeCount(), 1);
  // One frame more than the 0.5 s need, as a margin for rounding.
  Frames(31);
  EXPECT_EQ(trace, (std::vector<std::string>{"shrunk", "grown"}));
  ExpectVec(t.localScale(), {1, 1, 1});
}

TEST_F(TweenTest, CallbacksMayKillEveryTweenMidUpdate) {
  std::vector<float> values(6, 0.0f);
  int completions = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    // The pointers stay valid because the vector is never resized. Each closure copies its own
    // pointer rather than referring to the loop variable.
    float* v = &values[i];
    // The tween at index 2 ends first, with two neighbours already updated in that pass and three
    // still to come, so both sides of the running loop are put to the test.
    Tween t = Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, i == 2 ? 0.1f : 1.0f);
    if (i == 2) {
      t.OnComplete([&] {
        ++completions;
        TweenManager::Instance().KillAll(true);  // completes the others, including ones not yet updated
        // Started after the kill, so it has to survive it. Its closures capture nothing, which
        // lets it outlive the test body until TearDown removes it.
        Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);  // and starts one more
      });
    } else {
      t.OnComplete([&] { ++completions; });
    }
  }
  Frames(10);
  // One completion comes from the short tween itself and five from those it killed.
  EXPECT_EQ(completions, 6);
  for (float v : values) EXPECT_EQ(v, 1.0f);
  EXPECT_EQ(TweenManager::Instance().activeCount(), 1);
}

TEST_F(TweenTest, AHandleHeldInsideItsOwnCallbackDoesNotLeak) {
  // The callback holds a handle to its own tween: the cycle must be broken when it ends.
  auto holder = std::make_shared<Tween>();
  int calls = 0;
  *holder = Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.1f).OnComplete([holder, &calls] {
    ++calls;
    // The tween already counts as ended when its completion callback runs.
    EXPECT_FALSE(holder->IsActive());
  });
  Frames(10);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(holder.use_count(), 1);  // the closure that captured it is gone

  // An endless tween never completes, so here the kill has to release the closure and break the
  // cycle.
  auto looping = std::make_shared<Tween>();
  *looping = Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.1f).SetLoops(-1).OnUpdate([looping] {});
  Frames(3);
  looping->Kill();
  EXPECT_EQ(looping.use_count(), 1);
}

TEST_F(TweenTest, OnUpdateMayCompleteItsOwnTween) {
  float v = 0.0f;
  int completions = 0;
  // Declared before it is assigned, so that the closure can capture it by reference and find the
  // real handle once updates run.
  Tween t;
  t = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).OnUpdate([&] { t.Kill(true); }).OnComplete([&] {
    ++completions;
  });
  // The first update already ends the tween from within its own OnUpdate. The later frames show
  // that it is neither written nor completed a second time.
  Frames(3);
  EXPECT_EQ(v, 1.0f);
  EXPECT_EQ(completions, 1);
}

// ---- rotation ----

struct RotationCase {
  float from;
  float to;
  float mid;  // the angle half way, as the transform holds it
};

void PrintTo(const RotationCase& c, std::ostream* os) { *os << c.from << "->" << c.to; }

class TweenShortestRotation : public TweenTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(TweenShortestRotation, GoesTheShortWay) {
  const RotationCase& c = GetParam();
  GameObject go("go");
  go.transform().SetLocalEulerAngles({0, 0, c.from});
  Tween::LocalRotate(go.transform(), {0, 0, c.to}, 1.0f).SetEase(Ease::Linear);
  // For 350 to 10 the span is 20 degrees, not 340.
  float span = std::fabs(Mathf::DeltaAngle(c.from, c.to));
  for (int i = 1; i <= 60; ++i) {
    Frames(1);
    float travelled = std::fabs(Mathf::DeltaAngle(c.from, go.transform().localEulerAngles().z));
    EXPECT_LE(travelled, span + 1e-3f) << "frame " << i;  // never the long way round
    // Frame 30 of 60 is the half-way point because the ease is linear. For 90 to 270 only this
    // check decides the direction, as the bound above is 180 degrees and DeltaAngle cannot exceed
    // that.
    if (i == 30) {
      EXPECT_NEAR(go.transform().localEulerAngles().z, c.mid, 1e-3f);
    }
  }
  // The end is the angle asked for, not the equivalent one reached on the way: 350 to 10 passes
  // 360 and then holds 10 rather than 370.
  EXPECT_EQ(go.transform().localEulerAngles().z, c.to);
}

// Mid angles are not wrapped: 350 to 10 holds 360 half way, and 10 to 350 goes down through 0.
// From 0 to 720 the shortest way is no turn at all, so it stays at 0 and only the final write sets
// 720.
INSTANTIATE_TEST_SUITE_P(Angles, TweenShortestRotation,
                         ::testing::Values(RotationCase{350, 10, 360}, RotationCase{10, 350, 0},
                                           RotationCase{-45, 45, 0}, RotationCase{45, -45, 0},
                                           RotationCase{90, 270, 180}, RotationCase{0, 720, 0}));

// ---- links and destroyed targets ----

TEST_F(TweenTest, DestroyedTargetStopsSilently) {
  auto go = std::make_unique<GameObject>("go");
  int calls = 0;
  Tween t = Tween::LocalMove(go->transform(), {5, 5, 0}, 1.0f).OnComplete([&] { ++calls; });
  // Still in its delay when the object dies after 10 frames, so a tween that has not started must
  // notice the loss too.
  Tween::Scale(go->transform(), 2.0f, 1.0f).SetDelay(0.5f);
  Frames(10);
  go.reset();
  Frames(60);  // under AddressSanitizer a write to the freed transform would fail here
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(t.IsActive());
  // Ended but not complete: losing the target is not the same as finishing.
  EXPECT_FALSE(t.IsComplete());
  EXPECT_EQ(TweenManager::Instance().activeCount(), 0);
}

TEST_F(TweenTest, KillWithCompleteOfADestroyedTargetDoesNotTouchIt) {
  auto go = std::make_unique<GameObject>("go");
  int calls = 0;
  // Kept only as a key for the kill. After the reset it dangles and must not be dereferenced.
  const Transform* target = &go->transform();
  Tween::Scale(go->transform(), 2.0f, 1.0f).OnComplete([&] { ++calls; });
  go.reset();
  // No update has run since the object died, so the tween is still listed and counts as killed,
  // but it neither writes its end value nor calls back.
  EXPECT_EQ(TweenManager::Instance().Kill(target, true), 1);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, LinkedGetterTweenStopsWithItsOwner) {
  auto owner = std::make_unique<GameObject>("camera");
  // Shared with the closures, so the value outlives the owner and can still be read to see whether
  // the tween went on.
  auto size = std::make_shared<float>(5.0f);
  // A getter tween has no object of its own to watch. The link ties its life to the owner's.
  Tween t = Tween::To([size] { return *size; }, [size](float v) { *size = v; }, 3.5f, 2.0f).SetLink(*owner);
  Frames(30);
  float reached = *size;
  EXPECT_LT(reached, 5.0f);
  owner.reset();
  // More than the 1.5 s the tween had left, so it would have reached 3.5 had it gone on.
  Frames(200);
  EXPECT_EQ(*size, reached);
  EXPECT_FALSE(t.IsActive());
}

// ---- loops and relative ends ----

TEST_F(TweenTest, LoopsRestartAndYoyo) {
  float restart = 0.0f;
  float yoyo = 0.0f;
  int restartDone = 0;
  Tween::To([&] { return restart; }, [&](float x) { restart = x; }, 1.0f, 0.5f)
      .SetEase(Ease::Linear)
      .SetLoops(3)
      .OnComplete([&] { ++restartDone; });
  Tween::To([&] { return yoyo; }, [&](float x) { yoyo = x; }, 1.0f, 0.5f)
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Yoyo);
  // The frame times here are exact in binary, so the sums hit the loop borders without rounding.
  // One frame may also cross a border: 0.75 s is one full leg of 0.5 s and half of the next.
  Frames(1, 0.75f, 0.75f);
  EXPECT_NEAR(restart, 0.5f, 1e-6f);  // half way through the second loop
  EXPECT_NEAR(yoyo, 0.5f, 1e-6f);     // half way back
  Frames(1, 0.5f, 0.5f);
  EXPECT_EQ(yoyo, 0.0f);  // two legs: back at the start
  // At 1.25 s the third loop is still running. The callback belongs to the end of all loops, not
  // to each one.
  EXPECT_EQ(restartDone, 0);
  Frames(1, 0.25f, 0.25f);
  EXPECT_EQ(restart, 1.0f);
  EXPECT_EQ(restartDone, 1);
}

TEST_F(TweenTest, EndlessLoopRunsUntilKilled) {
  float v = 0.0f;
  Tween t = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.2f).SetLoops(-1, LoopType::Yoyo);
  // Ten seconds are 50 legs of 0.2 s.
  Frames(600);
  EXPECT_TRUE(t.IsActive());
  t.Kill(true);
  // Completing an endless yoyo lands on the end value, whichever leg it is on.
  EXPECT_EQ(v, 1.0f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  GameObject go("go");
  go.transform().SetPosition({2, 3, 0});
  // From 2 with an offset of -1 the end is x 1, while an absolute end would give -1.
  Tween::MoveX(go.transform(), -1.0f, 0.5f).SetRelative();
  int last = 0;
  Tween::Int(100, 5, 0.5f, [&](int v) { last = v; }).SetRelative();
  Frames(40);
  // The integer counts up from 100 by 5 instead of falling to 5.
  EXPECT_EQ(last, 105);
  EXPECT_EQ(go.transform().position().x, 1.0f);
  EXPECT_EQ(go.transform().position().y, 3.0f);
}

// ---- in the engine's frame ----

TEST_F(TweenTest, TheEngineTicksTweensInGameTime) {
  TestEngine test;
  // The system is what passes each engine frame on to the manager, as a bare TestEngine is not
  // given one here.
  test.engine().AddSystem(std::make_unique<TweenSystem>());
  GameObject* go = GameObject::Create("button");
  ASSERT_NE(go, nullptr);
  Tween::Scale(go->transform(), 0.9f, 0.1f);
  float size = 5.0f;
  Tween::To([&] { return size; }, [&](float v) { size = v; }, 3.5f, 0.1f).SetUpdate(true);
  Time::SetTimeScale(0.0f);
  // Ten frames are about 0.17 s of real time, enough for both 0.1 s tweens. Only the one on real
  // time may move while the time scale is 0.
  test.Frames(10);
  EXPECT_EQ(go->transform().localScale().x, 1.0f);
  EXPECT_EQ(size, 3.5f);
  // The time scale is global, so it has to be back at 1 for the steps below and for later tests.
  Time::SetTimeScale(1.0f);
  test.Frames(10);
  EXPECT_EQ(go->transform().localScale().x, 0.9f);

  int calls = 0;
  Tween::Move(go->transform(), {9, 9, 0}, 1.0f).OnComplete([&] { ++calls; });
  test.Frames(5);
  // Destroyed five frames into a move of 60. The frames that follow would complete the move if it
  // still ran.
  GameObject::Destroy(go);
  test.Frames(100);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(TweenManager::Instance().activeCount(), 0);
}

}  // namespace
