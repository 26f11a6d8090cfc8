/*
 * Runs the hero against one or a few level pieces per test and checks what the pair does together:
 * riding, collecting, being blasted, finishing or swinging. A test describes the pieces as JSON
 * and passes them to Level, which adds a start point, a camera and the hero, and by default waits
 * until the hero stands. The test then gives a move command or just steps frames, and reads
 * positions, states and active flags. Waits for a state are capped by a frame count, so a piece
 * that does not react ends in a failed check instead of a hang.
 */
#include <string>

#include "WorldFixture.h"
#include "core/GameObject.h"
#include "widgets/InputMgr.h"
#include "player/StickmanCtrl.h"
#include "render/ParticleSystem.h"
#include "store/PlayerPrefs.h"
#include "world/goals/CoinCollect.h"
#include "anim/SkeletonAnimation.h"
#include "world/goals/FinishBox.h"
#include "world/goals/ImprisionCtrl.h"
#include "world/mechanisms/DoorTargetCtrl.h"
#include "world/traps/TNTCtrl.h"

// The level pieces with the real hero prefab: the sizes, layers and tags of the prefabs fit
// the hero's body and sensors.
namespace {

class HeroOnPieces : public WorldTest {
 public:
  // Preferences and input actions are reached through static calls and outlive a scene, so both
  // are emptied before a test; otherwise one test's leftovers could steer the next.
  HeroOnPieces() {
    PlayerPrefs::ResetMemory();
    InputMgr::ClearActions();
  }
  ~HeroOnPieces() override { InputMgr::ClearActions(); }

  // A level of these objects with the hero starting at (x, y); runs until the hero stands.
  bool Level(const std::string& objects, float x, float y, bool settle = true) {
    const std::string start = R"({"name": "Start", "position": )" + At(x, y) + "}";
    const std::string camera = R"({"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]})";
    // _openDoor names the Start object by path, so Start has to be in the same load. Both get the
    // same (x, y), the spot where the TNT test expects the hero to reappear.
    const std::string hero = R"({"prefab": "Hero", "position": )" + At(x, y) +
                             R"(, "override": {"": {"StickmanCtrl": {"_openDoor": "/Start"}}}})";
    // The list of objects comes first and is joined with a comma, so it must hold at least one
    // object and no trailing comma, or the JSON breaks.
    if (!Load(objects + "," + start + "," + camera + "," + hero)) return false;
    GameObject* player = GameObject::Find("/Hero");  // a rival may carry the Player tag too
    _hero.Reset(player ? player->GetComponent<StickmanCtrl>() : nullptr);
    if (!_hero) return false;
    if (!settle) return true;
    // Standing means a dynamic body with a vertical speed under 0.01. The first 61 frames do not
    // count, because a body that has not begun to fall is just as still. Without rest in 240
    // frames the level counts as failed.
    for (int i = 0; i < 240; ++i) {
      Frame();
      if (i > 60 && !_hero->rigidbody()->isKinematic() && std::abs(_hero->rigidbody()->velocity().y) < 0.01f)
        return true;
    }
    return false;
  }
  // Dereferences the handle unchecked, so a test must first assert that Level returned true.
  StickmanCtrl& hero() { return *_hero; }

 private:
  Handle<StickmanCtrl> _hero;
};

TEST_F(HeroOnPieces, HeroRidesAHorizontalElevatorAndStaysOnIt) {
  ASSERT_TRUE(Level(R"({"prefab": "Ground4x1", "position": [-3, 0]},
      {"prefab": "ElevatorHorizontal", "position": [0, 0], "override": {"A": {"position": [4, 0]}}})",
                    0.0f, 0.3f));
  GameObject* platform = Find("/ElevatorHorizontal/platform");
  ASSERT_EQ(hero().gameObject().parent(), platform) << "standing on the platform makes the hero its child";
  // The hero need not stand at the platform's centre: only the gap between the two counts, and it
  // may change by at most 0.05 during the ride.
  const float offset = hero().transform().position().x - platform->transform().position().x;
  Seconds(1.5f);
  EXPECT_GT(platform->transform().position().x, 2.0f);
  EXPECT_NEAR(hero().transform().position().x - platform->transform().position().x, offset, 0.05f);
  EXPECT_NEAR(hero().transform().position().y, platform->transform().position().y + 0.2f, 0.05f);
}

TEST_F(HeroOnPieces, CoinsFlyIntoTheRunningHero) {
  ASSERT_TRUE(Level(R"({"prefab": "Ground16x1", "position": [4, 0]},
      {"prefab": "Coin", "name": "Coin1", "position": [2, 0.6]},
      {"prefab": "Coin", "name": "Coin2", "position": [3, 0.6]},
      {"prefab": "Coin", "name": "Coin3", "position": [4, 0.6]})",
                    0.0f, 0.05f));
  // One call serves the whole run. It is not repeated in the frames that follow, so the move stays
  // in force until another command replaces it.
  hero().OnControllMove(1.0f);
  Seconds(2.0f);
  for (const char* coin : {"/Coin1", "/Coin2", "/Coin3"}) {
    SCOPED_TRACE(coin);
    EXPECT_FALSE(Find(coin)->activeSelf()) << "collected";
  }
  EXPECT_GT(hero().transform().position().x, 5.0f);
}

TEST_F(HeroOnPieces, HeroWalkingIntoTntBreaksIt) {
  ASSERT_TRUE(
      Level(R"({"prefab": "Ground16x1", "position": [4, 0]}, {"prefab": "TNT", "position": [3, 0.5]})", 0.0f, 0.05f));
  hero().OnControllMove(1.0f);
  // Stops on the first frame with Look switched off, so the particles are checked while the blast
  // is fresh and not after it may have run out.
  for (int i = 0; i < 90 && Find("/TNT/Look")->activeSelf(); ++i) Frame();
  EXPECT_FALSE(Find("/TNT/Look")->activeSelf());
  EXPECT_TRUE(Get<ParticleSystem>("/TNT/FxBlast")->isPlaying());
}

TEST_F(HeroOnPieces, TntThrowsTheHeroOnceAndRespawnsItOnce) {
  // The body box and both heels meet the crate: one blast of (720, 720) for one step, not three.
  ASSERT_TRUE(
      Level(R"({"prefab": "Ground16x1", "position": [4, 0]}, {"prefab": "TNT", "position": [3, 0.5]})", 0.0f, 0.05f));
  hero().OnControllMove(1.0f);
  Rigidbody2D* body = hero().rigidbody();
  float fastest = 0.0f;
  int frame = 0;
  for (; frame < 120 && hero().MyState() != State::Dead; ++frame) Frame();
  ASSERT_EQ(hero().MyState(), State::Dead);
  // The throw reaches the velocity through a physics step, and gravity eats into it afterwards, so
  // the peak over six frames is taken instead of a single reading.
  for (int i = 0; i < 6; ++i) {
    Frame();
    fastest = std::max(fastest, std::abs(body->velocity().y));
  }
  // 720 for one 0.02 s step on a mass of 1 is 14.4 upwards, less a little gravity.
  EXPECT_GT(fastest, 12.0f);
  // A force applied for two steps would give about 28.8, so this bound catches a blast that is
  // counted twice.
  EXPECT_LT(fastest, 15.0f);
  EXPECT_LT(body->velocity().x, 0.0f) << "thrown away from the crate, to the left";
  int resets = 0;
  Vector3 last = hero().transform().position();
  for (int i = 0; i < 180; ++i) {
    Frame();
    const Vector3 now = hero().transform().position();
    // A respawn is a jump between two frames from more than 0.5 away to the start at x 0. With
    // last.x at 2.3 and now.x at 0 it counts once; on the next frame last.x is 0, so standing
    // there adds nothing.
    if (std::abs(now.x) < 0.01f && std::abs(last.x) > 0.5f) ++resets;
    last = now;
  }
  EXPECT_EQ(resets, 1);
  EXPECT_NE(hero().MyState(), State::Dead) << "back at the start";
}

TEST_F(HeroOnPieces, HeroSecondAtAFinishBoxLosesTheRace) {
  ASSERT_TRUE(Level(R"({"prefab": "Ground16x1", "position": [4, 0]}, {"prefab": "FinishBox", "position": [4, 0]},
      {"name": "Rival", "tag": "Player", "position": [4, 0.1], "components": [{"type": "Rigidbody2D", "gravityScale": 0},
        {"type": "BoxCollider2D", "isTrigger": true, "size": [0.4, 1.6], "offset": [0, 0.8]}]})",
                    0.0f, 0.05f));
  // The rival overlaps the box from the start and has no gravity to move it, so the box has met it
  // by the time Level has settled the hero.
  GameObject* box = GameObject::Find("/lose");
  ASSERT_NE(box, nullptr) << "the rival arrived first";
  hero().OnControllMove(1.0f);
  for (int i = 0; i < 180 && hero().MyState() != State::Finish; ++i) Frame();
  ASSERT_EQ(hero().MyState(), State::Finish);
  Frames(5);
  EXPECT_EQ(hero().skeleton()->animationName(), "Lose");
}

TEST_F(HeroOnPieces, HeroWinsARaceItReachesFirst) {
  ASSERT_TRUE(Level(R"({"prefab": "Ground16x1", "position": [4, 0]}, {"prefab": "FinishBox", "position": [3, 0]})",
                    0.0f, 0.05f));
  hero().OnControllMove(1.0f);
  for (int i = 0; i < 180 && hero().MyState() != State::Finish; ++i) Frame();
  ASSERT_EQ(hero().MyState(), State::Finish);
  Frames(5);
  EXPECT_NE(hero().skeleton()->animationName(), "Lose");
  EXPECT_NE(GameObject::Find("/lose"), nullptr) << "whoever comes next loses";
}

TEST_F(HeroOnPieces, ExitDoorOpenedJustBeforeTheHeroArrivesAlreadyLetsItFinish) {
  ASSERT_TRUE(
      Level(R"({"prefab": "Ground16x1", "position": [4, 0]}, {"prefab": "FinishDoorLocked", "position": [3, 0]})", 0.0f,
            0.05f));
  hero().OnControllMove(1.0f);
  auto* door = Get<DoorTargetCtrl>("/FinishDoorLocked");
  while (hero().transform().position().x < 2.2f) Frame();
  door->OnOpenDoor();
  // The short cap belongs to the check: the finish must count from the OnOpenDoor call, while
  // Portal is still off, and not from the moment the portal appears.
  for (int i = 0; i < 30 && hero().MyState() != State::Finish; ++i) Frame();
  EXPECT_EQ(hero().MyState(), State::Finish);
  EXPECT_FALSE(Find("/FinishDoorLocked/Portal")->activeSelf()) << "before the portal shows";
}

TEST_F(HeroOnPieces, HeroFinishingAtTheCageFreesTheFriend) {
  ASSERT_TRUE(Level(R"({"prefab": "Ground16x1", "position": [4, 0]}, {"prefab": "CageImprision", "position": [3, 0],
      "override": {"": {"DoorTargetCtrl": {"HasOpen": true}}}})",
                    0.0f, 0.05f));
  hero().OnControllMove(1.0f);
  for (int i = 0; i < 180 && hero().MyState() != State::Finish; ++i) Frame();
  ASSERT_EQ(hero().MyState(), State::Finish);
  auto* cage = Get<ImprisionCtrl>("/CageImprision");
  // The friend is freed some time after the hero's Finish state, so a second, longer wait follows
  // the first.
  for (int i = 0; i < 600 && !cage->freed(); ++i) Frame();
  EXPECT_TRUE(cage->freed()) << "the lock opened after the hero's Set_free";
}

TEST_F(HeroOnPieces, HeroGrabsTheSwingingPendulumWithItsHead) {
  // The weight swings through its lowest point (3 below the pivot) across the hero's head.
  ASSERT_TRUE(Level(R"({"prefab": "Ground16x1", "position": [0, 0]}, {"prefab": "Pendulum", "position": [0, 4.7]})",
                    0.0f, 0.05f, false));
  // With the pivot at 4.7 the lowest point lies at 1.7. Level was told not to settle, since the
  // grab may come before the hero would count as standing.
  GameObject* weight = Find("/Pendulum/pendulum");
  bool grabbed = false;
  for (int i = 0; i < 240 && !grabbed; ++i) {
    Frame();
    grabbed = hero().isPendulum();
  }
  ASSERT_TRUE(grabbed) << "the head sensor meets the weight";
  EXPECT_EQ(hero().gameObject().parent(), weight);
  const float x0 = hero().transform().position().x;
  Seconds(0.5f);
  EXPECT_GT(std::abs(hero().transform().position().x - x0), 0.2f) << "it swings with the weight";
}

}  // namespace
