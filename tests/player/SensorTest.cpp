/*
 * Checks which events the hero's wall, head, feet and stand sensors raise for the things they
 * touch. Small scenes are built as JSON text: a lone sensor at the origin and boxes placed to
 * overlap it. The tests then run frames and compare what the callbacks recorded. Callbacks and
 * probes go in after loading and before the frames, since contacts are raised while frames run. A
 * later part runs the whole hero into steps, where the same height limit has to hold, and the last
 * test checks that touching a moving platform halts its elevator.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "HeroWorld.h"
#include "player/GroundCheck.h"
#include "player/StandCheck.h"
#include "player/TopCheck.h"
#include "player/WallJump.h"
#include "world/base/IAttack.h"
#include "world/platforms/ElevatorCtrl.h"

namespace {

// Counts the hit contract's calls.
class HitProbe : public Component, public IAttack {
 public:
  int beHit = 0;
  // Separate counters show which call a hit came through: the head sensor has to raise headHit and
  // leave legHit at 0, the feet sensor the reverse.
  int headHit = 0;
  int legHit = 0;
  void OnBeHit(int, Vector2) override { ++beHit; }
  void OnHeadHit() override { ++headHit; }
  void OnLegHit() override { ++legHit; }
};

// A sensor object at the origin on a weightless dynamic body (trigger contacts need one),
// with a 0.2 × 0.2 trigger box.
std::string Sensor(const std::string& type) {
  // With no gravity the sensor stays at the origin, so the other boxes can be placed by plain
  // numbers; its own box covers -0.1 to 0.1 on both axes. The type goes into the JSON unescaped,
  // so it has to be a bare component name.
  return R"({"name": "Sensor", "layer": "Player", "components": [
      {"type": "Rigidbody2D", "gravityScale": 0, "freezeRotation": true},
      {"type": "BoxCollider2D", "isTrigger": true, "size": [0.2, 0.2]},
      {"type": ")" +
         type + R"("}]})";
}

// A static box whose top is `top` above the sensor, reaching 0.05 into the sensor's side, 6 high before scaling.
std::string WallWithTop(const std::string& name, const std::string& tag, float top, float scaleY = 1.0f) {
  // Has to equal the box height written in the JSON below, or the computed centre no longer puts
  // the top where the caller asked. With top 0.3 and scaleY 2 the centre is 0.3 - 6 = -5.7, and
  // the scaled half height of 6 brings the top back to 0.3.
  const float height = 6.0f;
  // Centred so that centre + half its (scaled) height is the top.
  const float centreY = top - height * 0.5f * scaleY;
  return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "layer": "Ground", "position": [0.14, )" +
         HeroWorld::Num(centreY) + R"(], "scale": [1, )" + HeroWorld::Num(scaleY) +
         R"(], "components": [{"type": "BoxCollider2D", "size": [0.2, 6]}]})";
}

struct WallCase {
  const char* name;
  const char* tag;
  float top;
  float scaleY;
  // Empty when the wall must raise no event at all.
  std::optional<WallType> expected;
};

class WallSensor : public ::testing::TestWithParam<WallCase> {};

TEST_P(WallSensor, AsksForTheMoveTheWallCallsFor) {
  const WallCase& c = GetParam();
  HeroWorld w;
  ASSERT_TRUE(w.test().Load(R"({"objects": [)" + Sensor("WallJump") + "," +
                            WallWithTop(c.name, c.tag, c.top, c.scaleY) + "]}"));
  std::vector<WallType> asked;
  GameObject::Find("/Sensor")->GetComponent<WallJump>()->OnSetEvent([&](WallType t) { asked.push_back(t); });
  // Ten frames of unbroken contact, so the size check below also shows that a wall is reported
  // once and not again on later frames.
  w.Frames(10);
  if (c.expected) {
    // An assertion and not an expectation, because asked[0] must not be read when nothing was
    // recorded.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], *c.expected);
  } else {
    EXPECT_TRUE(asked.empty()) << "asked for " << static_cast<int>(asked.empty() ? WallType::Ground : asked[0]);
  }
}

// The Walls prefix keeps these cases in a suite apart from the plain WallSensor tests below. The
// scaled cases catch a sensor that ignores scale: with the centre at -5.7, adding the unscaled
// half height of 3 would give a top of -2.7, which would pass for a ledge to climb. ClimbWall (2)
// shows that a name with a suffix still counts.
INSTANTIATE_TEST_SUITE_P(Walls, WallSensor,
                         ::testing::Values(
                             // A ledge is climbed over when its top is less than 0.2 above the sensor.
                             WallCase{"Ground", "Ground", 0.3f, 1.0f, std::nullopt},
                             WallCase{"Ground", "Ground", 0.1f, 1.0f, WallType::Ground},
                             WallCase{"Ground", "Ground", -0.05f, 1.0f, WallType::Ground},
                             // The top of a scaled box is where the box really ends.
                             WallCase{"Ground", "Ground", 0.3f, 2.0f, std::nullopt},
                             WallCase{"Ground", "Ground", 0.1f, 2.0f, WallType::Ground},
                             // Named walls ask for their own move whatever their height.
                             WallCase{"ClimbWall", "Ground", 0.1f, 1.0f, WallType::Climb},
                             WallCase{"ClimbWall (2)", "Ground", 3.0f, 1.0f, WallType::Climb},
                             WallCase{"MonkeyWall", "Ground", 0.1f, 1.0f, WallType::Monkey},
                             // Candles and pendulums are the head sensor's.
                             WallCase{"Candle", "Ground", 0.1f, 1.0f, std::nullopt},
                             WallCase{"pendulum", "Ground", 0.1f, 1.0f, std::nullopt},
                             WallCase{"SlideZone", "Dash", 3.0f, 1.0f, WallType::Dash},
                             // Tags are exact.
                             WallCase{"Ground", "ground", 0.1f, 1.0f, std::nullopt},
                             WallCase{"Crate", "Untagged", 0.1f, 1.0f, std::nullopt}));

TEST(WallSensor, ANonBoxGroundAsksForNothing) {
  HeroWorld w;
  ASSERT_TRUE(w.test().Load(R"({"objects": [)" + Sensor("WallJump") + R"(,
      {"name": "Rock", "tag": "Ground", "layer": "Ground", "position": [0.3, -0.5],
       "components": [{"type": "CircleCollider2D", "radius": 0.25}]}]})"));
  int asked = 0;
  GameObject::Find("/Sensor")->GetComponent<WallJump>()->OnSetEvent([&](WallType) { ++asked; });
  w.Frames(10);
  EXPECT_EQ(asked, 0);
}

TEST(WallSensor, SwitchedOffItReportsNothing) {
  HeroWorld w;
  ASSERT_TRUE(w.test().Load(R"({"objects": [)" + Sensor("WallJump") + "," + WallWithTop("Far", "Ground", 0.1f) + "]}"));
  GameObject* sensor = GameObject::Find("/Sensor");
  int asked = 0;
  sensor->GetComponent<WallJump>()->OnSetEvent([&](WallType) { ++asked; });
  // Out of reach before the first frames, so nothing has been asked when the sensor is switched
  // off.
  GameObject::Find("/Far")->transform().SetPosition(Vector3{5.0f, 0.0f, 0.0f});
  w.Frames(3);
  sensor->SetActive(false);
  // Back to where WallWithTop had put it: a top of 0.1 less half of 6 is -2.9. The wall arrives
  // while the sensor is inactive.
  GameObject::Find("/Far")->transform().SetPosition(Vector3{0.14f, -2.9f, 0.0f});
  w.Frames(5);
  EXPECT_EQ(asked, 0);
  // Switching on with the wall already in place counts as a fresh contact, so the one event comes
  // now.
  sensor->SetActive(true);
  w.Frames(5);
  EXPECT_EQ(asked, 1);
}

// All four boxes overlap the sensor at once and each must take its own route: the candle gives a
// move, the pendulum is handed over as an object, the Item box gets a head hit through IAttack,
// and the plain ground gives nothing. The exact counts fail if a box also takes another's route.
TEST(TopSensor, CandlePendulumAndHeadButt) {
  HeroWorld w;
  ASSERT_TRUE(w.test().Load(R"({"objects": [)" + Sensor("TopCheck") + "," +
                            WallWithTop("Candle ledge", "Ground", 0.1f) + "," +
                            WallWithTop("pendulum", "Ground", 0.2f) + "," + WallWithTop("Brick", "Item", 0.3f) + "," +
                            WallWithTop("Plain", "Ground", 0.1f) + "]}"));
  std::vector<WallType> moves;
  std::vector<std::string> grabbed;
  GameObject::Find("/Sensor")->GetComponent<TopCheck>()->OnSetEvent(
      [&](WallType t) { moves.push_back(t); }, [&](GameObject* g) { grabbed.push_back(g->name()); });
  auto* brick = GameObject::Find("/Brick")->AddComponent<HitProbe>();
  w.Frames(10);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0], WallType::Candle);
  ASSERT_EQ(grabbed.size(), 1u);
  EXPECT_EQ(grabbed[0], "pendulum");
  EXPECT_EQ(brick->headHit, 1);
  EXPECT_EQ(brick->legHit, 0);
}

TEST(GroundSensor, ReportsChangesOnlyAndStompsItems) {
  HeroWorld w;
  ASSERT_TRUE(w.test().Load(R"({"objects": [)" + Sensor("GroundCheck") + "," +
                            WallWithTop("Floor piece", "Ground", 0.0f) + "," + WallWithTop("Enemy", "Item", 0.05f) +
                            "]}"));
  GameObject* sensor = GameObject::Find("/Sensor");
  auto* feet = sensor->GetComponent<GroundCheck>();
  int found = 0;
  int lost = 0;
  feet->OnSetEvent([&] { ++found; }, [&] { ++lost; });
  auto* enemy = GameObject::Find("/Enemy")->AddComponent<HitProbe>();
  // Two seconds of resting contact. Two overlapping boxes and 120 frames must still give one
  // ground report and one stomp.
  w.Frames(120);
  EXPECT_TRUE(feet->OnGround());
  EXPECT_EQ(found, 1);
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(enemy->legHit, 1);
  EXPECT_EQ(enemy->headHit, 0);

  // Up and away: lost once.
  sensor->transform().SetPosition(Vector3{0.0f, 3.0f, 0.0f});
  w.Frames(30);
  EXPECT_FALSE(feet->OnGround());
  EXPECT_EQ(lost, 1);

  // Switched off it keeps its last value whatever happens below it.
  sensor->SetActive(false);
  sensor->transform().SetPosition(Vector3{0.0f, 0.0f, 0.0f});
  w.Frames(30);
  EXPECT_FALSE(feet->OnGround());
  EXPECT_EQ(found, 1);
}

// The crate's top is at y = 0, level with the centre of both sensors. Only its layer changes
// between the two halves, so the layer alone decides whether StandCheck sees ground.
TEST(GroundSensor, CountsObstaclesAndTheStandSensorDoesNot) {
  HeroWorld w;
  ASSERT_TRUE(w.test().Load(R"({"objects": [)" + Sensor("GroundCheck") + R"(,
      {"name": "Stand", "position": [0, 0], "components": [{"type": "StandCheck"}]},
      {"name": "Crate", "layer": "Obstacle", "position": [0, -0.5], "components": [{"type": "BoxCollider2D", "size": [1, 1]}]}]})"));
  w.Frames(5);
  EXPECT_TRUE(GameObject::Find("/Sensor")->GetComponent<GroundCheck>()->OnGround());
  EXPECT_FALSE(GameObject::Find("/Stand")->GetComponent<StandCheck>()->OnGround());
  GameObject::Find("/Crate")->SetLayer(8);
  w.Frames(5);
  EXPECT_TRUE(GameObject::Find("/Stand")->GetComponent<StandCheck>()->OnGround());
}

}  // namespace

namespace {

// The hero prefab's wall sensor, run into steps of several heights on a floor made of two
// pieces that meet at x = 1.
struct StepCase {
  // Height of the step above the floor, whose top is y = 0.
  float stepTop;
  bool climbs;
};

class HeroWallSensor : public ::testing::TestWithParam<StepCase> {};

TEST_P(HeroWallSensor, AsksForALedgeClimbOnlyOverLowSteps) {
  HeroWorld w;
  const float top = GetParam().stepTop;
  // The floor pieces cover -19 to 1 and 1 to 21, and the step's near face is at x = 3. The run
  // crosses the joint first, so a sensor that took the joint for a ledge would add an event and
  // fail both kinds of case.
  ASSERT_TRUE(w.Load(HeroWorld::Box("Ground", -9, -0.5f, 20, 1) + "," + HeroWorld::Box("Ground (1)", 11, -0.5f, 20, 1) +
                     "," + HeroWorld::Box("Step", 3.5f, top * 0.5f, 1, top) + "," + HeroWorld::Start(0, 0) + "," +
                     HeroWorld::Camera() + "," + HeroWorld::Hero()));
  ASSERT_TRUE(w.Settle());
  std::vector<WallType> asked;
  // Set after settling, so the recorder sees only what the run asks for.
  w.hero().wallCheck()->OnSetEvent([&](WallType t) { asked.push_back(t); });
  w.hero().OnControllMove(1.0f);
  w.Seconds(1.0f);
  EXPECT_LT(w.position().x, 3.0f) << "the step blocks the run";
  if (GetParam().climbs) {
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], WallType::Ground);
  } else {
    EXPECT_TRUE(asked.empty());
  }
}

// The sensor sits 1.0 above the soles: tops below 1.2 are ledges to climb over.
INSTANTIATE_TEST_SUITE_P(Steps, HeroWallSensor,
                         ::testing::Values(StepCase{0.5f, true}, StepCase{1.1f, true}, StepCase{1.3f, false},
                                           StepCase{2.5f, false}));

}  // namespace

namespace {

// The platform is 3 wide and centred at 1.4, so its left end is at -0.1 and it covers the sensor
// from the start. The contact is with the platform, yet the delay shows on the parent's
// ElevatorCtrl, to which _ctrl points.
TEST(WallSensor, ABumpHaltsTheCarryingPlatform) {
  HeroWorld w;
  ASSERT_TRUE(w.test().Load(R"({"objects": [)" + Sensor("WallJump") + R"(,
      {"name": "Lift", "position": [1.4, 0], "components": [{"type": "ElevatorCtrl", "_direct": "Horizontal", "_speed": 1}],
       "children": [
         {"name": "platform", "tag": "Ground", "layer": "Ground",
          "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [3, 0.4]},
                         {"type": "AddChildPlatform", "_ctrl": ".."}]},
         {"name": "A", "position": [5, 0]}, {"name": "B", "position": [-5, 0]}]}]})"));
  auto* lift = GameObject::Find("/Lift")->GetComponent<ElevatorCtrl>();
  ASSERT_NE(lift, nullptr);
  w.Frames(5);
  EXPECT_TRUE(lift->hasDelay()) << "the bump freezes the elevator";
  // The halt is temporary: it has to run out within this time without any further call.
  w.Seconds(1.5f);
  EXPECT_FALSE(lift->hasDelay());
}

}  // namespace
