/*
 * Loads small JSON scenes and checks how a level pays out: the chest's camera visit to a door, the
 * finish verdict, the freed friend and the boss's coins. Scene text comes from the builder
 * functions here and in WorldTest; a test then moves objects or calls a controller, steps time,
 * and reads component state back by scene path. The waits within a test add up, so changing one
 * shifts the moment of the checks after it. FreezeProbe records what the chest does to the hero's
 * control, which the chest tests compare as an ordered list.
 */
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "anim/SkeletonAnimation.h"
#include "render/Camera.h"
#include "render/CameraController.h"
#include "render/ParticleSystem.h"
#include "render/SpriteRenderer.h"
#include "world/base/IHeroControl.h"
#include "world/goals/CollectAssetBoss.h"
#include "world/goals/FinishBox.h"
#include "world/goals/ImprisionCtrl.h"
#include "world/goals/TreasureCtrl.h"
#include "world/mechanisms/DoorTargetCtrl.h"

// The treasure chest, the race's finish box, the caged friend and the boss's reward.
namespace {

// Stands in for the hero's control and logs the calls it gets as words, in order. A state other
// than Idle is logged as "other", so an unexpected state breaks the comparison instead of passing
// unseen.
class FreezeProbe : public Component, public IHeroControl {
 public:
  void OnActiveMe(bool active) override { calls.push_back(active ? "active" : "frozen"); }
  void SetMyState(State value) override { calls.push_back(value == State::Idle ? "idle" : "other"); }
  std::vector<std::string> calls;
};

// This function hides the Camera type inside the namespace, which is why the tests name the
// component as ::Camera. The size of 5 is the value the zoom must start from and return to.
std::string Camera() {
  return R"({"name": "Main Camera", "position": [0, 0, -10],
    "components": [{"type": "Camera", "orthographicSize": 5},
                   {"type": "CameraController", "targets": ["/Hero"], "shakePresets": [{"name": "burst", "amplitude": 0.2, "frequency": 20, "duration": 0.5}]}]})";
}

// The override ties the chest to the door by scene path, so the door must keep the name
// FinishDoorLocked. The door stands 12 units from the chest at the origin, and heroX decides
// whether the hero starts clear of the chest.
std::string ChestAndDoor(float heroX) {
  return WorldTest::Player(heroX, 0, 0) + "," + Camera() + "," +
         WorldTest::Placed("TreasureChest", 0, 0, R"({"": {"TreasureCtrl": {"_doortarget": "/FinishDoorLocked"}}})") +
         "," + WorldTest::Placed("FinishDoorLocked", 12, 0);
}

// ---- the treasure chest ----

TEST_F(WorldTest, ChestStruckAndTouchedInOneFrameOpensOnceAndRunsItsCameraVisit) {
  // At x = -5 the hero starts away from the chest, so nothing opens before the test moves him.
  ASSERT_TRUE(Load(ChestAndDoor(-5)));
  auto* probe = Find("/Hero")->AddComponent<FreezeProbe>();
  auto* chest = Get<TreasureCtrl>("/TreasureChest");
  auto* cam = Get<CameraController>("/Main Camera");
  auto* door = Get<DoorTargetCtrl>("/FinishDoorLocked");
  EXPECT_EQ(chest->player(), Find("/Hero"));
  // The hero walks in and strikes in the same frame.
  Find("/Hero")->transform().SetPosition({0.0f, 0.0f, 0.0f});
  // The strike comes before the frame is stepped, so the touch and the hit both fall into the same
  // frame and compete to open the chest.
  chest->OnBeHit(1, {1, 0});
  Frame();
  chest->OnBeHit(1, {1, 0});
  EXPECT_TRUE(chest->hasOpen());
  // A single entry proves that touch, first strike and second strike together froze the hero once.
  EXPECT_EQ(probe->calls, std::vector<std::string>{"frozen"});
  EXPECT_EQ(Get<SkeletonAnimation>("/TreasureChest/Skeleton")->animationName(), "opening");
  // From here the trailing times are running totals of the waits, leaving out the single frame
  // stepped above: 0.35 + 0.6 = 0.95, then + 0.9 = 1.85.
  Seconds(0.35f);
  EXPECT_TRUE(Get<ParticleSystem>("/TreasureChest/FxKey")->isPlaying());
  Seconds(0.6f);  // 0.95 s
  EXPECT_EQ(Get<SkeletonAnimation>("/TreasureChest/Skeleton")->animationName(), "opened");
  Seconds(0.9f);  // 1.85 s
  // Targets are compared by transform address, so the camera must follow this very door and not
  // merely a point near it.
  EXPECT_EQ(cam->firstTarget(), &Find("/FinishDoorLocked")->transform());
  EXPECT_LT(Get<::Camera>("/Main Camera")->orthographicSize(), 5.0f) << "zooming in";
  EXPECT_FALSE(door->HasOpen);
  Seconds(1.5f);  // 3.35 s
  EXPECT_TRUE(door->HasOpen);
  Seconds(0.5f);  // 3.85 s
  EXPECT_TRUE(cam->isShaking());
  Seconds(1.4f);  // 5.25 s
  // Together with the check 0.1 s later this brackets the release: still frozen at 5.25 s, idle by
  // 5.35 s.
  EXPECT_EQ(probe->calls.size(), 1u);
  Seconds(0.1f);  // 5.35 s
  EXPECT_EQ(cam->firstTarget(), &Find("/Hero")->transform());
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"frozen", "idle"}));
  // The target returns to the hero before the zoom has settled, so the size gets extra time to
  // come back to 5. The same wait would expose a second visit as further probe calls.
  Seconds(2.5f);
  EXPECT_NEAR(Get<::Camera>("/Main Camera")->orthographicSize(), 5.0f, 1e-3f);
  EXPECT_EQ(probe->calls.size(), 2u) << "one visit, not two";
}

TEST_F(WorldTest, ChestTargetDoorRunsTheVisitAgainWithoutReopening) {
  ASSERT_TRUE(Load(ChestAndDoor(-5)));
  auto* probe = Find("/Hero")->AddComponent<FreezeProbe>();
  auto* chest = Get<TreasureCtrl>("/TreasureChest");
  // Called directly, without touch or strike, this runs the visit alone; the chest stays shut
  // because opening is a separate step.
  chest->OnTargetDoor();
  EXPECT_FALSE(chest->hasOpen());
  Seconds(5.5f);
  EXPECT_TRUE(Get<DoorTargetCtrl>("/FinishDoorLocked")->HasOpen);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"frozen", "idle"}));
}

// ---- the race's finish box ----

std::string Runner(const std::string& name, float x) {
  // Gravity is off, so a runner stays where it is put without any ground. The collider is 1.6 high
  // and offset by 0.8, which puts the runner's feet at its position.
  return R"({"name": ")" + name + R"(", "tag": "Player", "position": )" + WorldTest::At(x, 0) +
         R"(, "components": [{"type": "Rigidbody2D", "gravityScale": 0}, {"type": "BoxCollider2D", "size": [0.4, 1.6], "offset": [0, 0.8]}]})";
}

TEST_F(WorldTest, FinishBoxFirstRunnerWinsWhicheverCallbackRunsFirstAndLaterOnesLose) {
  // The box and the runner each react to the same contact, and the verdict must not depend on
  // which reacts first, so both orders are played on a fresh scene.
  for (bool runnerAsksFirst : {true, false}) {
    SCOPED_TRACE(runnerAsksFirst ? "the runner's callback first" : "the box's callback first");
    ASSERT_TRUE(Load(Placed("FinishBox", 0, 0) + "," + Runner("Rival", -5) + "," + Runner("Hero", -8)));
    // References are taken up front because the first arrival renames the box to "lose", after
    // which the path /FinishBox no longer describes it.
    GameObject& box = *Find("/FinishBox");
    GameObject& rival = *Find("/Rival");
    GameObject& hero = *Find("/Hero");
    if (runnerAsksFirst) {
      // Asked before the box has seen any contact, the question itself has to settle the rival as
      // first.
      EXPECT_FALSE(FinishBox::RunnerLoses(box, rival));
      rival.transform().SetPosition({0, 0, 0});
      Frames(2);
    } else {
      rival.transform().SetPosition({0, 0, 0});
      Frames(2);
      EXPECT_EQ(box.name(), "lose");
      EXPECT_FALSE(FinishBox::RunnerLoses(box, rival)) << "the first arrival still wins";
    }
    EXPECT_EQ(box.name(), "lose");
    // The box is already named "lose" here, so the answer for the rival must come from its
    // recorded arrival and not from the name.
    EXPECT_FALSE(FinishBox::RunnerLoses(box, rival)) << "asking again changes nothing";
    hero.transform().SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_TRUE(FinishBox::RunnerLoses(box, hero)) << "the second runner loses, even the hero";
    // Two runners give two arrivals, however many times RunnerLoses was asked about the rival.
    EXPECT_EQ(box.GetComponent<FinishBox>()->arrivals(), 2);
  }
}

TEST_F(WorldTest, FinishWithoutABoxIsJudgedByItsName) {
  ASSERT_TRUE(Load(Placed("FinishDoor", 0, 0) + "," + Placed("FinishDoor", 5, 0, R"({"": {"name": "Doorlose"}})") +
                   "," + Runner("Hero", -5)));
  EXPECT_FALSE(FinishBox::RunnerLoses(*Find("/FinishDoor"), *Find("/Hero")));
}

// ---- the caged friend ----

TEST_F(WorldTest, CagedFriendIsPurpleAndCheersAfterTheLockFades) {
  ASSERT_TRUE(Load(Placed("CageImprision", 0, 0)));
  auto* cage = Get<ImprisionCtrl>("/CageImprision");
  auto* friendSkel = Get<SkeletonAnimation>("/CageImprision/Friend");
  EXPECT_EQ(friendSkel->color(), Color(0.5f, 0.0f, 1.0f, 1.0f));
  cage->OnOpenLock();
  // A quarter of a second lands inside the fade, so the wide band from 0.2 to 0.8 proves a gradual
  // change without fixing its curve. At 0.55 s in total the fade must be over.
  Seconds(0.25f);
  const float alpha = Get<SpriteRenderer>("/CageImprision/Lock")->color().a;
  EXPECT_GT(alpha, 0.2f);
  EXPECT_LT(alpha, 0.8f);
  EXPECT_FALSE(cage->freed());
  Seconds(0.3f);
  EXPECT_TRUE(cage->freed());
  EXPECT_EQ(Get<SpriteRenderer>("/CageImprision/Lock")->color().a, 0.0f);
  const std::string cheer = friendSkel->animationName();
  // Any of the three win clips is accepted.
  EXPECT_TRUE(cheer == "Win1" || cheer == "Win2" || cheer == "Win3") << cheer;
  EXPECT_EQ(friendSkel->color(), Color(0.5f, 0.0f, 1.0f, 1.0f)) << "the tint stays";
}

// ---- the boss's reward ----

TEST_F(WorldTest, BossRewardHopsAtTheBossAndShowsItsCoinsInTurn) {
  ASSERT_TRUE(Load(Ground("Floor", 0, -0.5f, 40, 1) + "," + Placed("BossReward", 0, 0)));
  EXPECT_FALSE(Find("/BossReward/Treasure")->activeSelf());
  // The treasure is hidden until this call, which swaps the title for it and moves it to the given
  // x.
  Get<CollectAssetBoss>("/BossReward")->OnShowAsset({6.0f, 0.5f});
  EXPECT_FALSE(Find("/BossReward/Title")->activeSelf());
  EXPECT_TRUE(Find("/BossReward/Treasure")->activeSelf());
  EXPECT_NEAR(Pos("/BossReward/Treasure").x, 6.0f, 1e-4f);
  float top = 0.0f;
  // The peak is kept over 30 frames, half a second, because the treasure may be on its way down
  // again when the loop ends.
  for (int i = 0; i < 30; ++i) {
    Frame();
    top = std::max(top, Pos("/BossReward/Treasure").y);
  }
  EXPECT_GT(top, 0.8f) << "it hops";
  Seconds(0.9f);  // 1.4 s
  const auto shown = [] {
    int n = 0;
    // Each active coin adds one, since a bool converts to 0 or 1. The lambda captures nothing and
    // therefore reaches Find through the class.
    for (int i = 0; i < 5; ++i) n += WorldTest::Find("/BossReward/Collect/Coin" + std::to_string(i))->activeSelf();
    return n;
  };
  EXPECT_EQ(shown(), 0);
  Seconds(0.15f);
  // At about 1.55 s some coins must show but not all five; by 1.85 s the row must be complete.
  EXPECT_GE(shown(), 1);
  EXPECT_LT(shown(), 5) << "one by one";
  Seconds(0.3f);
  EXPECT_EQ(shown(), 5);
}

}  // namespace
