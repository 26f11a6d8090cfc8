/*
 * Checks elevators that shuttle between end points A and B or turn in a circle, and the platform
 * that carries the hero. Elevator builds the scene text, and the tests run for set times and
 * compare positions with speed multiplied by time. ElevatorCtrl owns the direction, the waiting
 * time and the freeze flag. AddChildPlatform sits on the moving part, makes a landing hero its
 * child, and on a bump freezes its controller for a while. Both ways of freezing are therefore
 * read through `hasDelay`.
 */
#include <cmath>
#include <string>

#include "WorldFixture.h"
#include "core/Mathf.h"
#include "render/LineRenderer.h"
#include "world/platforms/AddChildPlatform.h"
#include "world/platforms/ElevatorCtrl.h"

namespace {

// An elevator: the moving part "platform" (kinematic, solid, with a carrying trigger on top),
// end points A and B. `extra` adds fields to ElevatorCtrl.
std::string Elevator(const std::string& name, const char* direct, float speed, float delay, Vector2 a, Vector2 b,
                     const std::string& extra = "") {
  // `extra` is pasted right after the delay value, so it must begin with a comma. The platform's
  // solid box reaches up to y 0.2, and the trigger covers 0.2 to 0.5, just above the surface,
  // where a standing hero touches it. The ".." path leads from the platform to its controller.
  return R"({"name": ")" + name + R"(", "components": [{"type": "ElevatorCtrl", "_direct": ")" + direct +
         R"(", "_speed": )" + WorldTest::Num(speed) + R"(, "_timeDelay": )" + WorldTest::Num(delay) + extra +
         R"(}],
    "children": [
      {"name": "platform", "tag": "Ground", "layer": "Ground", "position": [0, 0],
       "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                      {"type": "BoxCollider2D", "size": [3, 0.4]},
                      {"type": "BoxCollider2D", "isTrigger": true, "size": [2.8, 0.3], "offset": [0, 0.35]},
                      {"type": "AddChildPlatform", "_ctrl": ".."}]},
      {"name": "A", "position": )" +
         WorldTest::At(a.x, a.y) + R"(},
      {"name": "B", "position": )" +
         WorldTest::At(b.x, b.y) + R"(}]})";
}

Vector3 Platform(const std::string& lift = "Lift") { return WorldTest::Pos("/" + lift + "/platform"); }

TEST_F(WorldTest, HorizontalElevatorTravelsWaitsAndTurns) {
  ASSERT_TRUE(Load(Elevator("Lift", "Horizontal", 2, 0.5f, {4, 0}, {0, 0})));
  auto* lift = Get<ElevatorCtrl>("/Lift");
  ASSERT_NE(lift, nullptr);
  // The first trip goes towards A, which is why the tests put A away from the platform's start and
  // B on it.
  EXPECT_TRUE(lift->isTargetA());
  EXPECT_FLOAT_EQ(lift->arrivalDistance(), 0.05f);
  Seconds(1.0f);
  EXPECT_NEAR(Platform().x, 2.0f, 0.1f) << "2 units per second";
  EXPECT_FLOAT_EQ(Platform().y, 0.0f);
  // A is 4 units away at 2 per second, so the platform arrives after about 2 s. At 2.1 s it is
  // waiting, and at 2.6 s the 0.5 s wait is over.
  Seconds(1.1f);
  EXPECT_NEAR(Platform().x, 4.0f, 0.05f);
  EXPECT_TRUE(lift->isTargetA()) << "still waiting at A";
  Seconds(0.5f);
  EXPECT_FALSE(lift->isTargetA()) << "heading back to B after the 0.5 s wait";
  Seconds(1.0f);
  EXPECT_LT(Platform().x, 3.0f);
}

TEST_F(WorldTest, VerticalElevatorTurnsUpToOneUnitEarly) {
  ASSERT_TRUE(Load(Elevator("Lift", "Vertical", 3, 0.0f, {0, 5}, {0, 0})));
  EXPECT_FLOAT_EQ(Get<ElevatorCtrl>("/Lift")->arrivalDistance(), 1.0f);
  float highest = 0.0f;
  // Three seconds are enough, as the platform gets to y 4 after about 1.33 s.
  for (int i = 0; i < 180; ++i) {
    Frame();
    highest = std::max(highest, Platform().y);
  }
  EXPECT_GE(highest, 4.0f - 1e-4f);
  // The upper limit allows one more frame of travel, 3/60 = 0.05, because the turn is noticed
  // after a step has been made.
  EXPECT_LE(highest, 4.0f + 3.0f / 60.0f + 1e-4f) << "it counts as arrived within 1.0 of A at y 5";
}

TEST_F(WorldTest, ElevatorWithoutDelayTurnsOnTheFirstArrivedFrame) {
  ASSERT_TRUE(Load(Elevator("Lift", "Horizontal", 6, 0.0f, {1, 0}, {0, 0})));
  auto* lift = Get<ElevatorCtrl>("/Lift");
  int arrivedFrame = -1;
  int turnedFrame = -1;
  for (int i = 0; i < 60 && turnedFrame < 0; ++i) {
    // Read before the frame runs, so `arrivedFrame` is the first frame that begins at A. With no
    // delay that same frame must turn the elevator; at 0.1 units a frame this happens after about
    // ten frames.
    const bool wasArrived = std::fabs(Platform().x - 1.0f) <= 0.05f;
    if (wasArrived && arrivedFrame < 0) arrivedFrame = i;
    Frame();
    if (!lift->isTargetA()) turnedFrame = i;
  }
  ASSERT_GE(arrivedFrame, 0);
  EXPECT_EQ(turnedFrame, arrivedFrame);
}

TEST_F(WorldTest, FreezingKeepsPositionAndWaitingTimeAndReachesListedNeighbours) {
  ASSERT_TRUE(Load(Elevator("Lift", "Horizontal", 4, 1.0f, {1, 0}, {0, 0}, R"(, "_nearElevator": ["/Other", ""])") +
                   "," + Elevator("Other", "Horizontal", 1, 0.0f, {10, 0}, {0, 0})));
  auto* lift = Get<ElevatorCtrl>("/Lift");
  auto* other = Get<ElevatorCtrl>("/Other");
  Seconds(0.5f);  // arrived at A after 0.25 s, waited about 0.25 s of its 1 s
  const float waited = lift->countDelay();
  EXPECT_GT(waited, 0.15f);

  lift->OnSetDelay(true);
  EXPECT_TRUE(lift->hasDelay());
  EXPECT_TRUE(other->hasDelay()) << "listed neighbours freeze too; the empty entry is skipped";
  const Vector3 otherAt = Platform("Other");
  Seconds(2.0f);
  // Neither the waiting time nor the neighbour's position may advance during the freeze, however
  // long it lasts.
  EXPECT_FLOAT_EQ(lift->countDelay(), waited);
  EXPECT_EQ(Platform("Other").x, otherAt.x);

  lift->OnSetDelay(false);
  EXPECT_FALSE(other->hasDelay());
  // Brings the total wait to about 0.9 of its 1 second. With 0.25 s already waited, this runs 0.65
  // s more; a restarted wait would still be unfinished after the 0.2 s that follow.
  Seconds(0.9f - waited);
  EXPECT_TRUE(lift->isTargetA()) << "the waiting time left is kept, not restarted";
  Seconds(0.2f);
  EXPECT_FALSE(lift->isTargetA());

  // OnDelayToo freezes only itself.
  other->OnDelayToo(true);
  EXPECT_TRUE(other->hasDelay());
  EXPECT_FALSE(lift->hasDelay());
  // The lift still lists the other elevator, but freezing and releasing it this way passes nothing
  // on. OnSetDelay(false) released both of them above.
  lift->OnDelayToo(true);
  EXPECT_TRUE(other->hasDelay());
  lift->OnDelayToo(false);
  EXPECT_TRUE(other->hasDelay());
}

TEST_F(WorldTest, CircleElevatorTurnsItsPivotAndKeepsTheCabinLevel) {
  ASSERT_TRUE(Load(R"({"name": "Wheel", "components": [{"type": "ElevatorCtrl", "_direct": "Circle", "_speed": 90,
       "_timeDelay": 0, "_radius": 3}],
    "children": [
      {"name": "Pivot", "children": [{"name": "platform", "position": [3, 0]}]},
      {"name": "A", "position": [0, -3]},
      {"name": "B", "position": [0, 3]}]})"));
  // The cabin hangs 3 units to the right of the pivot, so a quarter turn carries it from (3, 0) to
  // (0, 3).
  Seconds(1.0f);
  const Vector3 cabin = Pos("/Wheel/Pivot/platform");
  EXPECT_NEAR(Find("/Wheel/Pivot")->transform().localEulerAngles().z, 90.0f, 2.0f);
  EXPECT_NEAR(cabin.x, 0.0f, 0.1f) << "a quarter turn counter-clockwise at 90 degrees per second";
  EXPECT_NEAR(cabin.y, 3.0f, 0.1f);
  // DeltaAngle folds the angle into -180 to 180, so a reading of 359.9999 counts as almost 0 and
  // not as a full turn.
  const float level = Mathf::DeltaAngle(0.0f, Find("/Wheel/Pivot/platform")->transform().eulerAngles().z);
  EXPECT_NEAR(level, 0.0f, 1e-3f);
  // Now 4.5 s in all, or 405 degrees, so the pivot has passed a full turn and the cabin must still
  // be level and on the circle.
  Seconds(3.5f);
  EXPECT_NEAR(Mathf::DeltaAngle(0.0f, Find("/Wheel/Pivot/platform")->transform().eulerAngles().z), 0.0f, 1e-3f);
  EXPECT_NEAR(Vector3::Distance(Pos("/Wheel/Pivot/platform"), Vector3::zero()), 3.0f, 1e-3f);
}

TEST_F(WorldTest, EditLayoutDrawsTheCirclePath) {
  ASSERT_TRUE(Load(R"({"name": "Wheel", "components": [{"type": "ElevatorCtrl", "_direct": "Circle", "_speed": 0,
       "_radius": 2.5, "_lineCircle": "."}, {"type": "LineRenderer"}],
    "children": [
      {"name": "Pivot", "children": [{"name": "platform"}]},
      {"name": "A", "position": [0, -3]}, {"name": "B"}, {"name": "Marker"}]})"));
  // No frame has run since loading; the line and the cabin's place come from this call alone, with
  // the speed at 0.
  Get<ElevatorCtrl>("/Wheel")->OnEditLayout();
  auto* line = Get<LineRenderer>("/Wheel");
  ASSERT_EQ(line->positionCount(), 100u);
  // A hundred points spaced 3.6 degrees apart put number 25 at 90 degrees, the top of the circle,
  // where y equals the radius.
  EXPECT_NEAR(line->positions()[25].y, 2.5f, 1e-4f);
  EXPECT_FLOAT_EQ(Find("/Wheel/Pivot/platform")->transform().localPosition().x, 2.5f);
  EXPECT_FALSE(Find("/Wheel/Marker")->activeSelf()) << "the fourth child is hidden for a circle";
}

// ---- carrying and bumping (AddChildPlatform) ----

TEST_F(WorldTest, PlatformCarriesTheHeroAndLeavesItAtTheRootAfterItJumpsOff) {
  ASSERT_TRUE(Load(Elevator("Lift", "Horizontal", 1.5f, 0.0f, {6, 0}, {0, 0}) + "," + Player(0, 0.4f)));
  Seconds(0.5f);
  // The path goes through the platform, so finding the hero here proves that it was made a child.
  GameObject* hero = Find("/Lift/platform/Hero");
  ASSERT_NE(hero, nullptr) << "landing on the platform makes the hero its child";
  // Measured after landing, since the hero may settle anywhere on the surface; riding along means
  // this gap stays the same. The trip to A takes 4 s, so the lift does not turn meanwhile.
  const float offset = hero->transform().position().x - Platform().x;
  Seconds(1.0f);
  EXPECT_GT(Platform().x, 1.2f);
  EXPECT_NEAR(hero->transform().position().x - Platform().x, offset, 0.05f) << "it rides along";

  auto* body = hero->GetComponent<Rigidbody2D>();
  body->SetVelocity({0.0f, 12.0f});
  Seconds(0.3f);
  // Looked up again by its root path, which works only once the hero has left the platform.
  hero = Find("/Hero");
  ASSERT_NE(hero, nullptr) << "the end of the trigger contact detaches it to the root";
  EXPECT_EQ(hero->parent(), nullptr);
  EXPECT_GT(hero->transform().position().y, 1.5f);
}

TEST_F(WorldTest, TwoBumpsHalfASecondApartReleaseThePlatformAfterTheFirstWait) {
  ASSERT_TRUE(Load(Elevator("Lift", "Horizontal", 1.0f, 0.0f, {20, 0}, {0, 0})));
  auto* carrier = Get<AddChildPlatform>("/Lift/platform");
  auto* lift = Get<ElevatorCtrl>("/Lift");
  ASSERT_EQ(carrier->ctrl(), lift);
  carrier->OnStop();
  const float stoppedAt = Platform().x;
  Seconds(0.5f);
  // Starts a second wait beside the first and does not extend it. The first ends about 1.3 s after
  // the first bump, the second half a second later.
  carrier->OnStop();
  Seconds(0.75f);  // 1.25 s after the first bump
  EXPECT_TRUE(lift->hasDelay());
  EXPECT_FLOAT_EQ(Platform().x, stoppedAt);
  Seconds(0.1f);  // 1.35 s
  EXPECT_FALSE(lift->hasDelay()) << "the first wait releases it";
  EXPECT_GT(Platform().x, stoppedAt);
  Seconds(0.6f);  // past the second wait, which only releases it again
  EXPECT_FALSE(lift->hasDelay());
  // Released at about 1.3 s and read at 1.95 s, the platform has had some 0.65 s at 1 unit per
  // second. A new stop by the second wait would have kept it below 0.5.
  EXPECT_GT(Platform().x, stoppedAt + 0.5f);
}

TEST_F(WorldTest, BumpIntoPlatformWithoutElevatorDoesNothing) {
  ASSERT_TRUE(Load(R"({"name": "platform", "components": [{"type": "AddChildPlatform"}]})"));
  auto* carrier = Get<AddChildPlatform>("/platform");
  // No `_ctrl` is given, so the bump has no elevator to freeze and must pass quietly, both now and
  // once the usual wait has run out.
  carrier->OnStop();
  Seconds(2.0f);
  EXPECT_EQ(carrier->ctrl(), nullptr);
  EXPECT_EQ(log.Count("", LogLevel::Warning), 0);
}

}  // namespace
