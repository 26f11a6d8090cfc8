/*
 * Checks the pieces of ground a hero acts on: falling, breaking and sliding platforms, the brick,
 * the spring, the teleport gates and the animated elevator. The tests load a prefab or a small
 * scene, move, launch or drop a box in the hero's place, or call the piece directly, and read
 * states, colliders and positions back. Where the moment or number of animator triggers matters, a
 * tiny controller replaces the prefab's own, and its animation event calls a probe component that
 * notes the time. That swap has to happen before the first contact, or the first trigger would go
 * uncounted.
 */
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "anim/Animator.h"
#include "anim/AnimatorController.h"
#include "core/FieldVisitor.h"
#include "physics/Collider2D.h"
#include "render/ParticleSystem.h"
#include "render/ShapeRenderer.h"
#include "world/platforms/BreakPlatformCtrl.h"
#include "world/platforms/BrickBreakCtrl.h"
#include "world/platforms/Elevator.h"
#include "world/platforms/FallGround.h"
#include "world/platforms/PushSlideCtrl.h"
#include "world/platforms/SpingCtrl.h"
#include "world/platforms/TeleportCtrl.h"

// The ground pieces with stand-in heroes (a "Player"-tagged box); the real hero is in
// tests/player/GroundPieceHeroTest.cpp.
namespace {

// The length of one frame, used to turn frame counts into seconds.
constexpr float kFrame = 1.0f / 60.0f;
// Moments are checked to within this many frames (contacts begin at the next physics step).
constexpr float kSlack = 2.5f * kFrame;

// A weightless "Player" (or other) box that the test moves by hand, 0.4 × 0.4 above its origin.
std::string Mover(const std::string& name, const std::string& tag, float x, float y) {
  // Without gravity the box stays at the height it is given. The layer is Player whatever the tag,
  // so in the cases that expect no reaction the tag is the only difference from the hero.
  return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "layer": "Player", "position": )" +
         WorldTest::At(x, y) + R"(, "components": [{"type": "Rigidbody2D", "gravityScale": 0, "freezeRotation": true},
         {"type": "BoxCollider2D", "size": [0.4, 0.4], "offset": [0, 0.2]}]})";
}

// Sets the position outright, so the box touches nothing on the way, and a contact left or entered
// shows up only with a later physics step.
void MoveTo(const std::string& path, float x, float y) { WorldTest::Find(path)->transform().SetPosition({x, y, 0.0f}); }

// Records the game time of each call of the operation it is told to answer.
class EventProbe : public Component {
 public:
  explicit EventProbe(std::string method) : _method(std::move(method)) {}
  std::vector<float> times;
  void DeclareFields(FieldVisitor& v) override {
    // Registers the method under the name given to the constructor, which is how an animation
    // event of that name finds the probe. The lambda keeps `this`, so it must not be called once
    // the component is gone.
    v.Method(_method.c_str(), [this] { times.push_back(Time::time()); });
  }

 private:
  std::string _method;
};

// A controller that enters "hit" on each `trigger` (restarting it) and calls "OnHit" as it does.
std::shared_ptr<const AnimatorController> CountingController(const std::string& trigger) {
  // The event sits at time 0 of the clip, so each entry into "hit" is one call. With toSelf a
  // trigger that comes during the 0.05 s clip starts it again and is counted too, instead of being
  // swallowed by the running state.
  std::vector<std::string> errors;
  auto c = AnimatorController::Parse(R"({"parameters": {")" + trigger + R"(": "trigger"}, "default": "idle",
      "states": [{"name": "idle"}, {"name": "hit", "clip": "hit"}],
      "clips": {"hit": {"length": 0.05, "events": [{"time": 0, "method": "OnHit"}]}},
      "transitions": [{"from": "any", "to": "hit", "when": ")" +
                                         trigger + R"(", "toSelf": true},
                      {"from": "hit", "to": "idle", "exitTime": 1}]})",
                                     "counting", "test", errors);
  // Shows the parser's first message, so a mistake in the JSON above is not taken for a fault of
  // the piece under test.
  EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
  return c;
}

// ---- falling ground ----

struct FallCase;
// Google Test looks for a PrintTo in the namespace of the parameter's type; without one, a failure
// would print the raw bytes of the struct.
void PrintTo(const FallCase& c, std::ostream* os);
// Contacts and falls belong together by index: one at 0.1 s is answered at 0.35 s. An empty list
// of falls means that the visitor must be ignored.
struct FallCase {
  const char* name;
  std::vector<float> contacts;  // seconds after the start at which the mover enters the trigger
  const char* tag;
  std::vector<float> falls;  // seconds at which "fall" is set
};

void PrintTo(const FallCase& c, std::ostream* os) { *os << c.name; }

class FallGroundTiming : public WorldTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FallGroundTiming, EachContactSetsFallAQuarterSecondLater) {
  // Each contact has a wait of its own, and a later one neither cancels nor delays an earlier one:
  // contacts at 0.1 and 0.2 s give falls at 0.35 and 0.45 s, not one fall.
  const FallCase& c = GetParam();
  ASSERT_TRUE(Load(Placed("FallGround", 0, 0) + "," + Mover("Visitor", c.tag, 5, 0.05f)));
  GameObject* ground = Find("/FallGround");
  auto* anim = ground->GetComponent<Animator>();
  // With the prefab's own controller the ground would drop away and lose its collider, and later
  // contacts could not begin. The counting one leaves it in place and turns each fall trigger into
  // one OnHit.
  anim->SetController(CountingController(FallGround::kFallTrigger));
  auto* probe = ground->AddComponent<EventProbe>("OnHit");

  // The mover is inside for two physics steps from each contact time, outside otherwise.
  const float start = Time::time();
  bool inside = false;
  for (int n = 0; n < 60; ++n) {
    const float t = static_cast<float>(n) * kFrame;
    bool in = false;
    // The 1e-4 absorbs rounding: n × kFrame may come out a hair below the contact time, and the
    // move would then start a frame late.
    for (float at : c.contacts) in = in || (t >= at - 1e-4f && t < at + 0.04f);
    // Moves the box only when it changes sides, so each contact time gives a single entry.
    if (in != inside) MoveTo("/Visitor", in ? 0.0f : 5.0f, 0.05f);
    inside = in;
    Frame();
  }
  // Stops here when the numbers differ, since the loop below indexes both lists alike. For the
  // visitor that is not the hero this is the whole check.
  ASSERT_EQ(probe->times.size(), c.falls.size());
  for (size_t i = 0; i < c.falls.size(); ++i) {
    // Contacts begin within a physics step of the move.
    EXPECT_NEAR(probe->times[i] - start, c.falls[i] + 0.02f, kSlack) << "fall " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Contacts, FallGroundTiming,
                         ::testing::Values(FallCase{"One", {0.1f}, "Player", {0.35f}},
                                           FallCase{"TwoOneTenthApart", {0.1f, 0.2f}, "Player", {0.35f, 0.45f}},
                                           FallCase{"ThreeSpaced", {0.0f, 0.2f, 0.4f}, "Player", {0.25f, 0.45f, 0.65f}},
                                           FallCase{"NotTheHero", {0.1f}, "Item", {}}),
                         [](const ::testing::TestParamInfo<FallCase>& info) { return std::string(info.param.name); });

TEST_F(WorldTest, FallGroundDropsTheHeroAndComesBackSolid) {
  ASSERT_TRUE(Load(Placed("FallGround", 0, 0) + "," + Ground("Below", 0, -8, 10, 1) + "," + Player(0, 0.3f)));
  auto* block = Get<Collider2D>("/FallGround/Block");
  // The checks follow the cycle by the time since loading: at 0.6 s it shakes but still carries,
  // at 1.2 s it has gone and its collider is off, and at 5.7 s it is back.
  Seconds(0.6f);  // landed at once, fall set at 0.25 s, shaking till 0.75 s
  EXPECT_TRUE(Find("/FallGround")->GetComponent<Animator>()->IsInState("fall"));
  EXPECT_NEAR(Pos("/Hero").y, 0.0f, 0.05f) << "still standing while it shakes";
  Seconds(0.6f);
  EXPECT_FALSE(block->enabled());
  EXPECT_LT(Pos("/Hero").y, -1.0f) << "the hero falls with it";
  // The look fades along with the fall, so both the picture and the collider have to return for
  // the ground to count as restored.
  EXPECT_LT(Get<ShapeRenderer>("/FallGround/Look/Dirt")->color().a, 0.5f);

  Seconds(4.5f);  // gone 3.5 s, fading back in 0.5 s
  EXPECT_TRUE(Find("/FallGround")->GetComponent<Animator>()->IsInState("idle"));
  EXPECT_TRUE(block->enabled());
  EXPECT_FLOAT_EQ(Get<ShapeRenderer>("/FallGround/Look/Dirt")->color().a, 1.0f);
  EXPECT_FLOAT_EQ(Pos("/FallGround/Look").y, 0.0f);

  // It works again: a hero set down on it stands, then drops once more.
  Find("/Hero")->GetComponent<Rigidbody2D>()->SetVelocity(Vector2::zero());
  // Its speed was cleared first, as the hero had been falling for seconds; the drop from 0.3 is
  // then as gentle as the first landing.
  MoveTo("/Hero", 0, 0.3f);
  Seconds(0.5f);
  EXPECT_NEAR(Pos("/Hero").y, 0.0f, 0.05f);
  Seconds(1.0f);
  EXPECT_LT(Pos("/Hero").y, -1.0f);
  EXPECT_EQ(log.Count("", LogLevel::Warning), 0);
}

// ---- breaking platform ----

struct BreakCase;
void PrintTo(const BreakCase& c, std::ostream* os);
// One way of reaching the platform, with the result expected of it. The visitor text may bring a
// floor along, since the approaches from the side and from below start on one.
struct BreakCase {
  const char* name;
  std::string visitor;  // the stand-in and what it stands on
  Vector2 velocity;
  bool breaks;
};

void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }

// The platform's centre is at (0, 1): top 1.2, bottom 0.8.
class BreakPlatformApproach : public WorldTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(BreakPlatformApproach, OnlyALandingFromAboveBreaksIt) {
  const BreakCase& c = GetParam();
  ASSERT_TRUE(Load(Placed("BreakPlatform", 0, 1) + "," + c.visitor));
  Find("/Hero")->GetComponent<Rigidbody2D>()->SetVelocity(c.velocity);
  auto* fx = Get<ParticleSystem>("/BreakPlatform/FxBreak");
  auto* box = Get<Collider2D>("/BreakPlatform");
  auto* anim = Get<Animator>("/BreakPlatform");
  bool touched = false;
  bool played = false;
  for (int i = 0; i < 90; ++i) {
    // The running speed is renewed in each frame because contacts and friction wear it down, while
    // the vertical speed is left to physics. The cases that start with no sideways speed are not
    // touched.
    if (c.velocity.x != 0.0f) {
      auto* body = Get<Rigidbody2D>("/Hero");
      body->SetVelocity({c.velocity.x, body->velocity().y});
    }
    Frame();
    touched = touched || box->IsTouching(*Get<Collider2D>("/Hero"));
    // Collected over all frames, as the effect may be over before the last one.
    played = played || fx->isPlaying();
  }
  ASSERT_TRUE(touched) << "the stand-in reaches the platform";
  EXPECT_EQ(anim->IsInState("idle"), !c.breaks);
  EXPECT_EQ(box->enabled(), !c.breaks);
  EXPECT_EQ(played, c.breaks);
}

INSTANTIATE_TEST_SUITE_P(
    Approaches, BreakPlatformApproach,
    ::testing::Values(BreakCase{"FromAbove", WorldTest::Player(0, 2.0f), {0, 0}, true},
                      // Soles at 0.5 on a floor, running into the side.
                      BreakCase{"FromTheSide",
                                WorldTest::Player(-2.5f, 0.5f, 3.0f) + "," + WorldTest::Ground("Floor", 0, 0, 10, 1),
                                {4, 0},
                                false},
                      // Jumping into its bottom from the floor below.
                      BreakCase{"FromBelow",
                                WorldTest::Player(0, -1.9f) + "," + WorldTest::Ground("Floor", 0, -2.5f, 10, 1),
                                {0, 9},
                                false}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

TEST_F(WorldTest, BreakPlatformPlaysItsEffectFromItsAnimationAndComesBack) {
  ASSERT_TRUE(Load(Placed("BreakPlatform", 0, 1) + "," + Player(0, 1.25f)));
  auto* fx = Get<ParticleSystem>("/BreakPlatform/FxBreak");
  auto* box = Get<Collider2D>("/BreakPlatform");
  // One landing leads to three moments, checked in turn: the state changes at once, the effect and
  // the loss of the collider come later out of the animation, and about 5.3 s after loading the
  // platform is whole again.
  Frames(3);
  EXPECT_TRUE(Get<Animator>("/BreakPlatform")->IsInState("hide")) << "the landing sets hide";
  EXPECT_FALSE(fx->isPlaying()) << "the effect waits for the animation";
  EXPECT_TRUE(box->enabled());
  Seconds(0.4f);
  EXPECT_TRUE(fx->isPlaying()) << "the animation called OnPlayFX as it broke";
  EXPECT_FALSE(box->enabled());
  Seconds(0.4f);
  EXPECT_LT(Pos("/Hero").y, 0.5f) << "the stand-in falls through";

  Seconds(4.5f);
  EXPECT_TRUE(Get<Animator>("/BreakPlatform")->IsInState("idle"));
  EXPECT_TRUE(box->enabled());
  EXPECT_FLOAT_EQ(Get<ShapeRenderer>("/BreakPlatform/Left")->color().a, 1.0f);
  EXPECT_EQ(log.Count("", LogLevel::Warning), 0);
}

TEST_F(WorldTest, BreakPlatformFxCallIsTheEffectOnly) {
  ASSERT_TRUE(Load(Placed("BreakPlatform", 0, 1)));
  auto* ctrl = Get<BreakPlatformCtrl>("/BreakPlatform");
  // Called by hand, without a landing. Neither the collider nor the state may change, because
  // those belong to the animation and not to this call.
  ctrl->OnPlayFX();
  EXPECT_TRUE(Get<ParticleSystem>("/BreakPlatform/FxBreak")->isPlaying());
  EXPECT_TRUE(Get<Collider2D>("/BreakPlatform")->enabled());
  EXPECT_TRUE(Get<Animator>("/BreakPlatform")->IsInState("idle"));
}

// ---- brick ----

struct BrickStep {
  // Hits dealt to a fresh brick before the checks; the other fields are what should be seen after
  // them.
  int hits;
  bool cracked;
  bool solid;
  bool fx;
};

TEST_F(WorldTest, BrickCracksOnTheFirstHitAndBreaksOnTheSecond) {
  const BrickStep steps[] = {{0, false, true, false}, {1, true, true, false}, {2, true, false, true}};
  for (const BrickStep& s : steps) {
    SCOPED_TRACE(s.hits);
    // Loading anew for each row gives a brick with no hits yet, so the row with 2 deals both to
    // the same one.
    ASSERT_TRUE(Load(Placed("Brick", 0, 0.5f)));
    auto* brick = Get<BrickBreakCtrl>("/Brick");
    for (int i = 0; i < s.hits; ++i) brick->OnBeHit(1, {1, 0});
    Frame();
    EXPECT_EQ(brick->count(), s.hits);
    // After the second hit the cracks are still switched on themselves, but their parent Look is
    // off. So activeSelf stays true while activeInHierarchy turns false, and the cracks vanish
    // with the brick.
    EXPECT_EQ(Find("/Brick/Look/Cracks")->activeInHierarchy(), s.cracked && s.solid);
    EXPECT_EQ(Find("/Brick/Look/Cracks")->activeSelf(), s.cracked);
    EXPECT_EQ(Find("/Brick/Look")->activeSelf(), s.solid);
    EXPECT_EQ(Get<Collider2D>("/Brick")->enabled(), s.solid);
    EXPECT_EQ(Get<ParticleSystem>("/Brick/FxBreak")->isPlaying(), s.fx);
  }
}

TEST_F(WorldTest, BrickStaysPutUnderAPushAndBreaksWithoutItsFlag) {
  // _canBreak false does not save it: the brick does not consult it.
  ASSERT_TRUE(Load(Placed("Brick", 0, 0.5f, R"({"": {"BrickBreakCtrl": {"_canBreak": false}}})") + "," +
                   Ground("Floor", 0, -0.5f, 10, 1) + "," + Player(-2, 0.0f)));
  // From 2 to the left, at 6 a second, the hero reaches the brick well within the second that
  // follows.
  Find("/Hero")->GetComponent<Rigidbody2D>()->SetVelocity({6, 0});
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(Pos("/Brick").x, 0.0f) << "kinematic: the hero does not shove it";
  EXPECT_LT(Pos("/Hero").x, -0.6f) << "it bars the way";
  auto* brick = Get<BrickBreakCtrl>("/Brick");
  brick->OnBeHit(1, {1, 0});
  brick->OnBeHit(1, {1, 0});
  EXPECT_FALSE(Get<Collider2D>("/Brick")->enabled());
}

TEST_F(WorldTest, BrickWithoutACrackedPictureStillBreaksOnTheSecondHit) {
  ASSERT_TRUE(Load(R"({"name": "Brick", "layer": "Obstacle", "components": [{"type": "BoxCollider2D"},
      {"type": "BrickBreakCtrl"}]})"));
  // No picture, cracks or effect is named in this scene, so those references are unset; the hits
  // must be counted and the collider switched off all the same.
  auto* brick = Get<BrickBreakCtrl>("/Brick");
  brick->OnBeHit(1, {0, 0});
  EXPECT_TRUE(Get<Collider2D>("/Brick")->enabled());
  brick->OnBeHit(1, {0, 0});
  EXPECT_FALSE(Get<Collider2D>("/Brick")->enabled());
  EXPECT_EQ(log.Count("", LogLevel::Warning), 0);
}

// ---- spring (without the hero: who is remembered, and when "push" is set) ----

TEST_F(WorldTest, SpringRemembersOnlyAVisitorFromAboveUntilItLeaves) {
  ASSERT_TRUE(Load(Placed("Spring", 0, 0) + "," + Mover("Visitor", "Player", 5, 0.55f)));
  // The visitor waits 5 to the side while the physics starts up, because a body moved before its
  // first step begins no contact where it lands.
  Frames(2);
  GameObject* spring = Find("/Spring");
  // Each push trigger now only leaves a time in the probe, so the visits can be counted.
  spring->GetComponent<Animator>()->SetController(CountingController(SpingCtrl::kPushTrigger));
  auto* pushes = spring->AddComponent<EventProbe>("OnHit");
  auto* ctrl = spring->GetComponent<SpingCtrl>();

  MoveTo("/Visitor", 0, 0.55f);  // on top
  Frames(3);
  EXPECT_EQ(ctrl->player(), Find("/Visitor"));
  // The visitor stays on top for three frames, yet a contact sets the trigger once.
  EXPECT_EQ(pushes->times.size(), 1u);
  MoveTo("/Visitor", 5, 0.55f);
  Frames(3);
  EXPECT_EQ(ctrl->player(), nullptr) << "forgotten when the contact ends";

  // Level with its base (origin not above the spring's): into the trigger from the side.
  MoveTo("/Visitor", 0.5f, 0.0f);
  Frames(3);
  // What decides is the visitor's origin against the spring's, which is at 0: a visitor at 0.55
  // was above it, one at 0 is not, though both are in the trigger.
  EXPECT_EQ(ctrl->player(), nullptr);
  EXPECT_EQ(pushes->times.size(), 1u) << "no push from the side";
  ctrl->OnPush();  // nobody to throw: nothing happens
  EXPECT_EQ(log.Count("", LogLevel::Warning), 0);
}

// ---- sliding step ----

struct SlideCase {
  Vector3 handle;     // local position given to the handle
  Vector3 handleNow;  // where it is after a frame
  // Expected local x of the step, which is the handle's x after clamping times the _radius of 3:
  // 0.5 gives 1.5, and 1.7 is cut to 1 and gives 3.
  float stepX;
};

TEST_F(WorldTest, SlidingStepFollowsTheHandleAndClampsAtOne) {
  // The limit applies to x alone and not to the distance: (1.0, 0.3) is longer than 1 but stays as
  // it is, while (1.7, 0.4) goes to (1, 0) and loses its y as well. The scene starts the step at a
  // local y of 0.5, so the checks also show that it is pulled onto its rail at 0.
  const SlideCase cases[] = {
      {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.0f},       {{0.5f, 0.2f, 0.0f}, {0.5f, 0.2f, 0.0f}, 1.5f},
      {{-0.25f, 0.0f, 0.0f}, {-0.25f, 0.0f, 0.0f}, -0.75f}, {{1.0f, 0.3f, 0.0f}, {1.0f, 0.3f, 0.0f}, 3.0f},
      {{1.7f, 0.4f, 0.0f}, {1.0f, 0.0f, 0.0f}, 3.0f},       {{-3.0f, -0.2f, 0.0f}, {-1.0f, 0.0f, 0.0f}, -3.0f},
  };
  ASSERT_TRUE(Load(R"({"name": "Slide", "position": [10, 5], "components": [{"type": "PushSlideCtrl",
      "_dotSlide": "Dot", "_step": "Track/Step", "_radius": 3}],
      "children": [{"name": "Dot"}, {"name": "Track", "position": [0, 2], "children": [{"name": "Step", "position": [0, 0.5]}]}]})"));
  Transform& dot = Find("/Slide/Dot")->transform();
  Transform& step = Find("/Slide/Track/Step")->transform();
  for (const SlideCase& c : cases) {
    SCOPED_TRACE(c.handle.x);
    dot.SetLocalPosition(c.handle);
    Frame();
    EXPECT_FLOAT_EQ(dot.localPosition().x, c.handleNow.x);
    EXPECT_FLOAT_EQ(dot.localPosition().y, c.handleNow.y);
    EXPECT_FLOAT_EQ(step.localPosition().x, c.stepX);
    EXPECT_FLOAT_EQ(step.localPosition().y, 0.0f) << "the step keeps to its rail";
    // World height: 5 for the slide plus 2 for the track, with nothing added by the step itself.
    EXPECT_FLOAT_EQ(step.position().y, 7.0f);
  }
}

TEST_F(WorldTest, SlidingStepPrefabCarriesItsPlankWithThePushedHandle) {
  ASSERT_TRUE(Load(Placed("SlideStep", 0, 0) + "," + Ground("Floor", 0, -0.5f, 12, 1) + "," + Player(-3, 0.0f)));
  Seconds(0.3f);
  EXPECT_NEAR(Find("/SlideStep/Handle")->transform().localPosition().y, 0.0f, 0.02f) << "it rests on the ground";
  auto* body = Get<Rigidbody2D>("/Hero");
  // The speed is set in each frame because pushing the handle uses it up. Unhindered, 2.5 s at 3 a
  // second would take the hero from -3 to 4.5, so ending below 0.6 shows that the handle stops it.
  for (int i = 0; i < 150; ++i) {
    body->SetVelocity({3.0f, body->velocity().y});
    Frame();
  }
  EXPECT_NEAR(Find("/SlideStep/Handle")->transform().localPosition().x, 1.0f, 0.01f) << "shoved to its stop";
  // The plank travels twice as far as the handle in this prefab, 2 for the handle's 1.
  EXPECT_NEAR(Find("/SlideStep/Track/Step")->transform().localPosition().x, 2.0f, 0.02f);
  EXPECT_LT(Pos("/Hero").x, 0.6f) << "the stop holds the hero back";
  EXPECT_EQ(log.Count("", LogLevel::Warning), 0);
}

// ---- teleport gates ----

TEST_F(WorldTest, TeleportSendsAPlayerToTheOtherAppearPointKeepingItsVelocity) {
  ASSERT_TRUE(Load(Placed("TeleportPair", 0, 0) + "," + Mover("Visitor", "Player", -2, 0.5f)));
  auto* body = Get<Rigidbody2D>("/Visitor");
  body->SetVelocity({3, 0.5f});
  // By its own speed the visitor only gets from -2 to 1 in these 60 frames, so reaching 3 takes a
  // trip through the gate. Leaving the loop on that very frame lets the position be compared with
  // the arrival point before the visitor runs on.
  for (int i = 0; i < 60 && Pos("/Visitor").x < 3.0f; ++i) Frame();
  const Vector3 appear = Pos("/TeleportPair/GateB/AppearPoint");
  EXPECT_NEAR(Pos("/Visitor").x, appear.x, 0.1f);
  EXPECT_NEAR(Pos("/Visitor").y, appear.y, 0.05f);
  EXPECT_NEAR(body->velocity().x, 3.0f, 1e-3f) << "its velocity is kept";
  EXPECT_NEAR(body->velocity().y, 0.5f, 1e-3f);
  Seconds(0.5f);
  EXPECT_GT(Pos("/Visitor").x, appear.x + 1.0f) << "it runs on, away from GateB";
}

struct GateCase;
void PrintTo(const GateCase& c, std::ostream* os);
// A gate set-up or visitor for which no trip may happen; the overrides are JSON laid over the
// prefab, and an empty text leaves it as it is.
struct GateCase {
  const char* name;
  const char* overrides;
  const char* tag;
};

void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class TeleportNoTrip : public WorldTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(TeleportNoTrip, StaysWhereItIs) {
  const GateCase& c = GetParam();
  ASSERT_TRUE(Load(Placed("TeleportPair", 0, 0, c.overrides) + "," + Mover("Visitor", c.tag, -2, 0.5f)));
  Get<Rigidbody2D>("/Visitor")->SetVelocity({3, 0});
  float farthest = -10.0f;
  for (int i = 0; i < 60; ++i) {
    Frame();
    farthest = std::max(farthest, Pos("/Visitor").x);
  }
  // One second at 3 from -2 ends at 1, so 2 leaves some room but is far from the partner gate at
  // 6.
  EXPECT_LT(farthest, 2.0f) << "it only moved at its own speed";
  EXPECT_EQ(log.Count("", LogLevel::Warning), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Gates, TeleportNoTrip,
    ::testing::Values(GateCase{"NoOtherPort", R"({"GateA": {"TeleportCtrl": {"OtherPort": null}}})", "Player"},
                      GateCase{"NoAppearPoint", R"({"GateB": {"TeleportCtrl": {"AppearPoint": null}}})", "Player"},
                      GateCase{"NotTheHero", "", "Item"}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

TEST_F(WorldTest, TeleportArrivingInsideThePartnerGateDoesNotBounceBack) {
  // Each arrival point inside the other gate's trigger: without a guard the gates would swap
  // the visitor every physics step.
  ASSERT_TRUE(
      Load(Placed("TeleportPair", 0, 0,
                  R"({"GateA/AppearPoint": {"position": [0, 0.5]}, "GateB/AppearPoint": {"position": [0, 0.5]}})") +
           "," + Mover("Visitor", "Player", -2, 0.5f)));
  Frames(2);  // a body moved before its first physics step begins no contact where it lands
  MoveTo("/Visitor", 0, 0.5f);
  // Begins with the position just set by hand, so a trip made in the very first frame is counted
  // too.
  std::vector<float> xs{0.0f};
  for (int i = 0; i < 30; ++i) {
    Frame();
    xs.push_back(Pos("/Visitor").x);
  }
  int trips = 0;
  // The visitor has no speed of its own, so a change of more than 1 within a frame can only be a
  // teleport. Bouncing between the gates would add one for each swap from 0 to 6 or back.
  for (size_t i = 1; i < xs.size(); ++i) trips += std::abs(xs[i] - xs[i - 1]) > 1.0f ? 1 : 0;
  EXPECT_EQ(trips, 1) << "one trip to GateB and no bounce";
  EXPECT_NEAR(xs.back(), 6.0f, 1e-3f);

  // Out and in again: it travels back.
  MoveTo("/Visitor", 4, 0.5f);
  // Standing outside for a few frames ends the contact with GateB. Only then does going in count
  // as a new entry, which leads back to GateA's arrival point at x = 0.
  Frames(3);
  MoveTo("/Visitor", 6, 0.5f);
  Frames(3);
  EXPECT_NEAR(Pos("/Visitor").x, 0.0f, 1e-3f);
}

// ---- animated elevator ----

TEST_F(WorldTest, AnimatedElevatorCarriesAPlayerAndLetsItGoAtTheRoot) {
  ASSERT_TRUE(Load(Placed("ElevatorAnimated", 0, 0) + "," + Player(0, 0.3f)));
  // Time enough to drop from 0.3 and land. The lookup that follows uses the path below Container,
  // which exists only once the hero has become its child.
  Seconds(0.5f);
  GameObject* hero = Find("/ElevatorAnimated/Container/Hero");
  ASSERT_NE(hero, nullptr) << "landing in the cabin makes the hero its child";
  Seconds(3.0f);  // 3.5 s: at the top
  EXPECT_NEAR(Pos("/ElevatorAnimated/Container").y, 4.0f, 1e-3f);
  EXPECT_NEAR(hero->transform().position().y, 4.0f, 0.05f) << "it rode up";

  // Throws the hero up out of the cabin, which ends the collision that held it there as a child.
  hero->GetComponent<Rigidbody2D>()->SetVelocity({0, 12});
  Seconds(0.3f);
  // Looked up afresh by its new path; finding it at the root is the proof that it was let go.
  hero = Find("/Hero");
  ASSERT_NE(hero, nullptr) << "the end of the collision detaches it to the root";
  EXPECT_EQ(hero->parent(), nullptr);
}

TEST_F(WorldTest, AnimatedElevatorPausesForOneAndAHalfSecondsPerBump) {
  ASSERT_TRUE(Load(Placed("ElevatorAnimated", 0, 0)));
  auto* elevator = Get<Elevator>("/ElevatorAnimated/Container");
  auto* anim = Get<Animator>("/ElevatorAnimated/Container");
  ASSERT_EQ(elevator->animElevator(), anim);
  Seconds(2.0f);  // on the way up
  const float y = Pos("/ElevatorAnimated/Container").y;
  // Makes sure that the elevator has really left the bottom, as otherwise standing still and being
  // paused would look the same.
  ASSERT_GT(y, 0.5f);
  elevator->OnStopElevator();
  // Just short of the 1.5 s pause, so the animator must still be off.
  Seconds(1.4f);
  EXPECT_FALSE(anim->enabled());
  EXPECT_FLOAT_EQ(Pos("/ElevatorAnimated/Container").y, y) << "held where it was";
  int frames = 0;
  // Counts the frames until the animator is back on, about six for the remaining 0.1 s. The limit
  // of 30 ends the loop if it never comes back.
  while (!anim->enabled() && frames < 30) {
    Frame();
    ++frames;
  }
  EXPECT_NEAR(1.4f + static_cast<float>(frames) * kFrame, Elevator::kStopSeconds, kSlack);
  Frames(2);
  const float resumed = Pos("/ElevatorAnimated/Container").y;
  // Two frames of travel add only a little to y. An animation begun anew would put the cabin back
  // at the bottom, below y.
  EXPECT_GT(resumed, y);
  EXPECT_LT(resumed, y + 0.2f) << "it goes on from where it stopped, not from the start";
}

TEST_F(WorldTest, AnimatedElevatorWithoutAnimatorIgnoresBumps) {
  ASSERT_TRUE(Load(R"({"name": "Container", "tag": "Ground", "components": [{"type": "Elevator"}]})"));
  auto* elevator = Get<Elevator>("/Container");
  EXPECT_EQ(elevator->animElevator(), nullptr);
  elevator->OnStopElevator();
  // Longer than the 1.5 s pause, so a delayed restart that reached for the absent animator would
  // show up as well.
  Seconds(2.0f);
  EXPECT_EQ(log.Count("", LogLevel::Warning), 0);
}

}  // namespace
