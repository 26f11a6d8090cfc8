#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>
#include <string>

#include "RewardFixture.h"
#include "input/Input.h"
#include "meta/ChickenJockyCtrl.h"
#include "physics/Rigidbody2D.h"
#include "core/EngineSystem.h"
#include "render/Camera.h"

namespace {

// Feeds touches after the input system's frame start, as a device would.
class TouchFeeder : public EngineSystem {
 public:
  std::vector<std::function<void(Input&)>> pending;
  void BeginFrame() override {
    for (auto& feed : pending) feed(Input::Instance());
    pending.clear();
  }
};

TouchFeeder* Feeder(GameHarness& h) {
  if (auto* f = h.engine().GetSystem<TouchFeeder>()) return f;
  return h.engine().AddSystem(std::make_unique<TouchFeeder>());
}

void Tap(GameHarness& h, Vector2 screen) {
  Feeder(h)->pending.push_back([screen](Input& in) { in.OnTouch(0, TouchPhase::Began, screen); });
  h.Frame();
  Feeder(h)->pending.push_back([screen](Input& in) { in.OnTouch(0, TouchPhase::Ended, screen); });
  h.Frame();
}

const std::string kChicken = "/GameController/HomeStage/Chicken";

// Taps the screen at the chicken's place as seen by the home camera.
void TapChicken(GameHarness& h) {
  Camera* cam = Obj("/GameController/HomeStage/HomeCamera")->GetComponent<Camera>();
  const Vector3 p = Obj(kChicken)->transform().position();
  const Vector3 s = cam->WorldToScreenPoint({p.x, p.y + 0.6f, 0.0f});
  Tap(h, {s.x, s.y});
}

TEST(Chicken, ItsOfferPaysTwoHundredOnlyWhenTheAdIsEarned) {
  GameHarness h;
  ScriptedAds ads;
  BootHome(h);
  ASSERT_TRUE(Active(kChicken));
  EXPECT_EQ(TextAt(kChicken + "/Offer/Canvas/TxtPrice"), "200<sprite=3>");
  const int before = Coins();
  TapChicken(h);
  ASSERT_EQ(ads.Requests(), 1);
  EXPECT_EQ(ads.types.back(), RewardType::Chicken_Jocky);
  ads.Close();
  EXPECT_EQ(Coins(), before);
  TapChicken(h);
  ASSERT_EQ(ads.Requests(), 2);
  ads.Earn();
  EXPECT_EQ(Coins(), before + 200);
  EXPECT_TRUE(Active(kChicken + "/Offer/Canvas/IcAds"));

  // A tap on the sky is not a tap on the chicken.
  Tap(h, {640.0f, 40.0f});
  EXPECT_EQ(ads.Requests(), 2);
}

// It walks only between 2.5 and 8, faces where it goes, and rests between walks.
TEST(Chicken, WalksBetweenItsBoundsFacingItsTarget) {
  GameHarness h;
  BootHome(h);
  auto* ctrl = Obj(kChicken)->GetComponent<ChickenJockyCtrl>();
  ASSERT_NE(ctrl, nullptr);
  Transform& skel = Obj(kChicken + "/Skeleton")->transform();
  int moving = 0;
  int idle = 0;
  bool wasMoving = false;
  for (int i = 0; i < 60 * 60; ++i) {
    h.Frame();
    const float x = Obj(kChicken)->transform().position().x;
    ASSERT_GE(x, 2.5f - 0.1f);
    ASSERT_LE(x, 8.0f + 0.1f);
    ASSERT_GE(ctrl->Target(), 2.5f);
    ASSERT_LE(ctrl->Target(), 8.0f);
    if (ctrl->IsMoving()) {
      ++moving;
      // It turns on its first walking frame after a rest.
      const bool right = ctrl->Target() - x > 0.0f;
      if (wasMoving) {
        EXPECT_NEAR(skel.right().x, right ? 1.0f : -1.0f, 0.01f);
      }
    } else {
      ++idle;
    }
    wasMoving = ctrl->IsMoving();
  }
  EXPECT_GT(moving, 60);
  EXPECT_GT(idle, 5 * 60);
}

}  // namespace
