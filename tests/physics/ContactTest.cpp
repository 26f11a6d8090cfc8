/*
 * Checks which contact callbacks reach which object, in what order and after which step. Scenes
 * are built from code, then stepped, and the names recorded by each ContactLog ("enter", "exit" or
 * "hit" plus the other object) are compared with an exact list, so a missing, repeated or
 * misplaced event fails. Changes made between steps show up in the logs after the next step.
 * Several tests change the world from inside a callback: they destroy objects, reparent, teleport
 * or load a scene while events are being delivered.
 */
#include <algorithm>

#include "PhysicsFixture.h"
#include "core/LayerMask.h"
#include "physics/Physics2D.h"

namespace {
using Events = std::vector<std::string>;

// A static trigger zone and a dynamic box resting inside it (gravity off).
struct ZoneScene {
  GameObject* zone = nullptr;
  GameObject* box = nullptr;
  BoxCollider2D* zoneCollider = nullptr;
  ContactLog* zoneLog = nullptr;
  ContactLog* boxLog = nullptr;
};

class ContactTest : public PhysicsTest {
 protected:
  // Builds the scene without stepping it, so both logs are still empty on return and the caller's
  // first step delivers the enter events. The zone spans -2 to 2 on both axes and the box sits at
  // its centre.
  ZoneScene MakeZone() {
    ZoneScene s;
    s.zone = Make("Zone", {0, 0});
    s.zoneCollider = Box(s.zone, {4, 4}, true);
    s.zoneLog = s.zone->AddComponent<ContactLog>();
    s.box = Make("Box", {0, 0});
    Body(s.box);
    s.boxLog = s.box->AddComponent<ContactLog>();
    return s;
  }
};

TEST_F(ContactTest, TriggerBeginsAndEndsWithEnableAndDisable) {
  ZoneScene s = MakeZone();
  Steps(1);
  EXPECT_EQ(s.zoneLog->events, (Events{"enter Box"}));
  EXPECT_EQ(s.boxLog->events, (Events{"enter Zone"}));
  Steps(5);  // staying inside reports nothing more
  EXPECT_EQ(s.boxLog->events.size(), 1u);

  s.zoneCollider->SetEnabled(false);
  EXPECT_EQ(s.boxLog->events.size(), 1u);  // delivered after the next step
  Steps(1);
  EXPECT_EQ(s.boxLog->events, (Events{"enter Zone", "exit Zone"}));
  EXPECT_EQ(s.zoneLog->events, (Events{"enter Box", "exit Box"}));  // its object is still active

  s.zoneCollider->SetEnabled(true);  // already overlapping: begins at the next step
  Steps(1);
  EXPECT_EQ(s.boxLog->events, (Events{"enter Zone", "exit Zone", "enter Zone"}));
}

TEST_F(ContactTest, DisableAndEnableInOneFrameReportsExitThenEnter) {
  ZoneScene s = MakeZone();
  Steps(1);
  // The two calls must not cancel out: although the overlap is the same before and after, the box
  // still sees the old contact end and a new one begin.
  s.zoneCollider->SetEnabled(false);
  s.zoneCollider->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(s.boxLog->events, (Events{"enter Zone", "exit Zone", "enter Zone"}));
}

TEST_F(ContactTest, DeactivatedObjectGetsNothingTheOtherGetsTheExit) {
  ZoneScene s = MakeZone();
  Steps(1);
  // Unlike a disabled collider, an inactive object gets no callback of its own, so only the box
  // logs the exit. That is why the zone's log later shows two enters in a row.
  s.zone->SetActive(false);
  Steps(1);
  EXPECT_EQ(s.boxLog->events, (Events{"enter Zone", "exit Zone"}));
  EXPECT_EQ(s.zoneLog->events, (Events{"enter Box"}));
  s.zone->SetActive(true);
  Steps(1);
  EXPECT_EQ(s.zoneLog->events, (Events{"enter Box", "enter Box"}));
}

TEST_F(ContactTest, ChildSensorReportsToTheChildNotToTheBody) {
  GameObject* ground = Make("Ground", {0, -1});
  Box(ground, {10, 1});
  GameObject* hero = Make("Hero", {0, 0.0f});
  Body(hero, {1, 1}, 1.0f);
  auto* heroLog = hero->AddComponent<ContactLog>();
  GameObject* feet = Make("Feet", {0, -0.5f}, hero);
  // The circle reaches down to y = -0.7 and the ground's top is at -0.5, so the feet overlap the
  // ground while the hero's box rests on it.
  feet->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
  feet->GetComponent<CircleCollider2D>()->SetIsTrigger(true);
  auto* feetLog = feet->AddComponent<ContactLog>();
  Steps(10);
  EXPECT_EQ(feetLog->events, (Events{"enter Ground"}));
  // The solid box reports a hit and the feet a trigger enter; an "enter Ground" here would mean
  // the child's event had leaked to the body's object.
  EXPECT_EQ(heroLog->events, (Events{"hit Ground"}));
  // The feet belong to the hero's body.
  EXPECT_EQ(feet->GetComponent<CircleCollider2D>()->attachedRigidbody(), hero->GetComponent<Rigidbody2D>());
}

TEST_F(ContactTest, CollisionReportsTheOtherSideWithNormalPointingAtTheReceiver) {
  GameObject* ground = Make("Ground", {0, -1});
  Box(ground, {10, 1});
  auto* groundLog = ground->AddComponent<ContactLog>();
  GameObject* ball = Make("Ball", {0, 1});
  Rigidbody2D* rb = Body(ball, {1, 1}, 1.0f);
  // The ball's lower edge starts at 0.5, one unit above the ground's top. At 5 units per second or
  // more it lands within about 10 of the 30 steps.
  rb->SetVelocity({0, -5});
  auto* ballLog = ball->AddComponent<ContactLog>();
  Steps(30);
  ASSERT_EQ(ballLog->collisions.size(), 1u);
  const Collision2D& c = ballLog->collisions[0];
  // Seen from the ball, the plain members name the ground and the "other" members name the ball
  // itself. The ground has no Rigidbody2D, hence the null rigidbody.
  EXPECT_EQ(c.gameObject, ground);
  EXPECT_EQ(c.collider, ground->GetComponent<BoxCollider2D>());
  EXPECT_EQ(c.otherCollider, ball->GetComponent<BoxCollider2D>());
  EXPECT_EQ(c.rigidbody, nullptr);
  EXPECT_EQ(c.otherRigidbody, rb);
  EXPECT_NEAR(c.normal.y, 1.0f, 1e-4f);  // the ball lands on top
  EXPECT_GE(c.contactCount, 1);
  EXPECT_GT(c.relativeVelocity.y, 4.0f);  // the ground moves up relative to the falling ball
  // The ground gets the same contact mirrored: the normal and the relative velocity both change
  // sign.
  ASSERT_EQ(groundLog->collisions.size(), 1u);
  EXPECT_NEAR(groundLog->collisions[0].normal.y, -1.0f, 1e-4f);
  EXPECT_LT(groundLog->collisions[0].relativeVelocity.y, -4.0f);
  EXPECT_EQ(groundLog->collisions[0].rigidbody, rb);
}

TEST_F(ContactTest, CallbackMayDestroyDeactivateReparentAndTeleport) {
  GameObject* coin = Make("Coin", {0, 0});
  Box(coin, {1, 1}, true);
  GameObject* saw = Make("Saw", {0, 0});
  Box(saw, {1, 1}, true);
  GameObject* platform = Make("Platform", {5, 5});
  GameObject* hero = Make("Hero", {0, 0});
  Body(hero);
  auto* log = hero->AddComponent<ContactLog>();
  // Coin and saw both overlap the hero from the start, so the second enter has to arrive although
  // the first callback has already removed an object.
  log->onTriggerEnter = [&](Collider2D& other) {
    if (other.name() == "Coin") {
      GameObject::Destroy(&other.gameObject());
      other.gameObject().SetActive(false);  // gone now for contacts, freed at the frame boundary
    } else if (other.name() == "Saw") {
      hero->transform().SetParent(&platform->transform());
      hero->transform().SetPosition({20, 0, 0});  // teleport out of everything
      GameObject::Destroy(&other.gameObject());
    }
  };
  Steps(3);
  EXPECT_NE(std::find(log->events.begin(), log->events.end(), "enter Coin"), log->events.end());
  EXPECT_NE(std::find(log->events.begin(), log->events.end(), "enter Saw"), log->events.end());
  EXPECT_EQ(GameObject::Find("Coin"), nullptr);
  EXPECT_EQ(GameObject::Find("Saw"), nullptr);
  EXPECT_EQ(hero->parent(), platform);
  // The body must follow the transform that the callback moved, otherwise the hero would be pulled
  // back to the origin.
  EXPECT_NEAR(hero->GetComponent<Rigidbody2D>()->position().x, 20.0f, 1e-4f);
  Steps(3);
  // No pair may outlive the destroyed objects, which would leave it pointing at freed colliders.
  EXPECT_EQ(world().contacts().pairCount(), 0u);
}

// "A3", "B0", ... (built in steps: GCC 12 warns falsely about "A" + std::to_string(i) at -O2).
std::string Named(char side, int i) {
  std::string n(1, side);
  n += std::to_string(i);
  return n;
}

TEST_F(ContactTest, BothSidesDestroyingEachOtherInTheirCallbacksIsSafe) {
  for (int i = 0; i < 4; ++i) {
    // The pairs stand 3 units apart with boxes 1 unit wide, so each A meets just its own B.
    GameObject* a = Make(Named('A', i), {static_cast<float>(i) * 3, 0});
    Body(a);
    a->AddComponent<ContactLog>()->onTriggerEnter = [](Collider2D& other) {
      GameObject::Destroy(&other.gameObject());
      // Deactivating at once takes the object out of contact delivery, while Destroy alone leaves
      // it in place until the frame boundary.
      other.gameObject().SetActive(false);
    };
    GameObject* b = Make(Named('B', i), {static_cast<float>(i) * 3, 0});
    Box(b, {1, 1}, true);
    b->AddComponent<ContactLog>()->onTriggerEnter = [](Collider2D& other) {
      GameObject::Destroy(&other.gameObject());
      other.gameObject().SetActive(false);
    };
  }
  Steps(3);
  for (int i = 0; i < 4; ++i) {
    // Whichever side ran first removed the other; at least one side of each pair is gone.
    EXPECT_TRUE(GameObject::Find(Named('A', i)) == nullptr || GameObject::Find(Named('B', i)) == nullptr);
  }
}

TEST_F(ContactTest, LoadingASceneFromACallbackIsSafe) {
  ZoneScene s = MakeZone();
  s.boxLog->onTriggerEnter = [this](Collider2D&) {
    // The load is requested while the zone's contact is still being delivered. Two steps later the
    // old objects are gone, and the new scene has no colliders, so the world's list must be empty.
    engine.scenes().LoadSceneFromText("next", R"({"objects": [{"name": "Fresh"}]})", "test");
  };
  Steps(2);
  EXPECT_NE(GameObject::Find("Fresh"), nullptr);
  EXPECT_EQ(GameObject::Find("Zone"), nullptr);
  EXPECT_TRUE(world().colliders().empty());
}

TEST_F(ContactTest, DeliveryOrderFollowsColliderCreation) {
  // Three zones created in an order, a box entering all of them in one step.
  GameObject* box = Make("Box", {0, 0});
  Body(box);
  auto* log = box->AddComponent<ContactLog>();
  // All three enters fall in the same step, so their order comes from the order of creation and
  // not from time or distance.
  for (const char* name : {"Z1", "Z2", "Z3"}) Box(Make(name, {0, 0}), {3, 3}, true);
  Steps(1);
  EXPECT_EQ(log->events, (Events{"enter Z1", "enter Z2", "enter Z3"}));
}

TEST_F(ContactTest, BodyTypeSwitchKeepsContactsThatStillHold) {
  // A trigger carried by a dynamic body: kinematic and dynamic bodies both meet it.
  GameObject* carrier = Make("Carrier", {0, 0});
  // The carrier's own box reaches only 0.1 from its centre, far from the hero, which spans 1 to 2.
  // The hero therefore meets nothing but the zone, whose edge is at 2.
  Body(carrier, {0.2f, 0.2f});
  GameObject* zone = Make("Zone", {0, 0}, carrier);
  Box(zone, {4, 4}, true);
  GameObject* hero = Make("Hero", {1.5f, 0});
  Rigidbody2D* rb = Body(hero);
  auto* log = hero->AddComponent<ContactLog>();
  Steps(1);
  ASSERT_EQ(log->events, (Events{"enter Zone"}));
  // Each switch is followed by steps, so a contact dropped and found again would show up as an
  // extra exit and enter.
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  Steps(2);
  rb->SetBodyType(RigidbodyType2D::Dynamic);
  Steps(2);
  EXPECT_EQ(log->events, (Events{"enter Zone"}));
}

TEST_F(ContactTest, KinematicBodyKeepsTriggerContactsWithStaticColliders) {
  // Box2D pairs nothing without a dynamic body; trigger pairs are found anyway.
  ZoneScene s = MakeZone();
  Steps(1);
  Rigidbody2D* rb = s.box->GetComponent<Rigidbody2D>();
  // The zone is static, so with the box kinematic neither side is dynamic, yet the contact has to
  // go on without an event.
  rb->SetIsKinematic(true);
  Steps(3);
  rb->SetIsKinematic(false);
  Steps(3);
  EXPECT_EQ(s.boxLog->events, (Events{"enter Zone"}));
  rb->SetIsKinematic(true);
  rb->SetVelocity({5, 0});  // moves out of the zone by itself
  // 30 steps of 0.02 s at 5 units per second move the box 3 units. Its left edge goes from -0.5 to
  // 2.5, past the zone's edge at 2.
  Steps(30);
  EXPECT_EQ(s.boxLog->events, (Events{"enter Zone", "exit Zone"}));
  EXPECT_EQ(s.zoneLog->events, (Events{"enter Box", "exit Box"}));
}

TEST_F(ContactTest, KinematicSensorSeesStaticWallsButSolidsDoNotMeet) {
  GameObject* wall = Make("Wall", {3, 0});
  Box(wall, {1, 4});
  GameObject* hero = Make("Hero", {0, 0});
  auto* rb = hero->AddComponent<Rigidbody2D>();
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  Box(hero, {1, 1});
  auto* heroLog = hero->AddComponent<ContactLog>();
  // The sensor spans 0.5 to 0.7 and the wall begins at 2.5, so nothing touches at first. With the
  // hero at x = 2 the sensor spans 2.5 to 2.7 and reaches the wall.
  GameObject* sensor = Make("WallCheck", {0.6f, 0}, hero);
  Box(sensor, {0.2f, 0.2f}, true);
  auto* sensorLog = sensor->AddComponent<ContactLog>();
  GameObject* other = Make("Lift", {-3, 0});
  auto* lift = other->AddComponent<Rigidbody2D>();
  lift->SetBodyType(RigidbodyType2D::Kinematic);
  Box(other, {1, 1}, true);
  Steps(1);
  // Climbing moves the hero from code while it is kinematic.
  hero->transform().SetPosition({2.0f, 0, 0});
  Steps(1);
  EXPECT_EQ(sensorLog->events, (Events{"enter Wall"}));
  EXPECT_TRUE(heroLog->events.empty());  // kinematic and static solids never touch
  EXPECT_TRUE(sensor->GetComponent<BoxCollider2D>()->IsTouching(*wall->GetComponent<BoxCollider2D>()));
  // Two kinematic bodies: one trigger pair, reported once to each side.
  other->transform().SetPosition({2.0f, -0.8f, 0});
  // The lift now covers y from -1.3 to -0.3. It overlaps the hero's box, which reaches down to
  // -0.5, but not the sensor, which ends at -0.1, so the sensor's log gains nothing.
  Steps(1);
  EXPECT_EQ(heroLog->events, (Events{"enter Lift"}));
  hero->transform().SetPosition({-5, 0, 0});
  Steps(1);
  EXPECT_EQ(sensorLog->events, (Events{"enter Wall", "exit Wall"}));
  EXPECT_EQ(heroLog->events, (Events{"enter Lift", "exit Lift"}));
}

TEST_F(ContactTest, ScaleTweenRebuildsShapesWithoutCallbacks) {
  ZoneScene s = MakeZone();
  Steps(1);
  for (int i = 1; i <= 10; ++i) {
    // The scale grows from 1.1 to 2.0 and the box stays inside the 4 by 4 zone throughout. The
    // shape changes at each step, but the contact must carry over without an exit and enter.
    s.box->transform().SetLocalScale({1.0f + 0.1f * i, 1.0f + 0.1f * i, 1.0f});
    Steps(1);
  }
  EXPECT_EQ(s.boxLog->events, (Events{"enter Zone"}));
  EXPECT_NEAR(s.box->GetComponent<BoxCollider2D>()->bounds().size.x, 2.0f, 0.05f);
}

TEST_F(ContactTest, LayerChangeAtRunTimeRefiltersContacts) {
  const int ground = LayerMask::NameToLayer("Ground");
  const int player = LayerMask::NameToLayer("Player");
  ASSERT_GE(ground, 0);
  ASSERT_GE(player, 0);
  Physics2D::IgnoreLayerCollision(ground, player);
  ZoneScene s = MakeZone();
  // The layers are set before the first step, so the ignored pair never gets a chance to begin.
  s.zone->SetLayer(ground);
  s.box->SetLayer(player);
  Steps(2);
  EXPECT_TRUE(s.boxLog->events.empty());
  // Layer 0 is not part of the ignored pair, so the overlap that was there all along begins now,
  // without either object moving.
  s.box->SetLayer(0);
  Steps(2);
  EXPECT_EQ(s.boxLog->events, (Events{"enter Zone"}));
  s.box->SetLayer(player);
  Steps(2);
  EXPECT_EQ(s.boxLog->events, (Events{"enter Zone", "exit Zone"}));
  // Allowing the pair again must start the contact by itself, with no change to either object. It
  // also undoes the rule set at the top of the test.
  Physics2D::IgnoreLayerCollision(ground, player, false);
  Steps(2);
  EXPECT_EQ(s.boxLog->events, (Events{"enter Zone", "exit Zone", "enter Zone"}));
}

TEST_F(ContactTest, SleepingBodyStillMeetsAColliderEnabledOrMovedOntoIt) {
  GameObject* ground = Make("Ground", {0, -1});
  Box(ground, {10, 1});
  GameObject* hero = Make("Hero", {0, 0});
  Rigidbody2D* rb = Body(hero, {1, 1}, 1.0f);
  auto* log = hero->AddComponent<ContactLog>();
  // 100 steps are 2 s, enough for the resting hero to fall asleep. The assertion guards the point
  // of the test, since an awake body would prove nothing here.
  Steps(100);
  ASSERT_FALSE(rb->IsAwake());
  GameObject* saw = Make("Saw", {8, 0});
  Box(saw, {1, 1}, true);
  Steps(1);
  saw->transform().SetPosition({0, 0, 0});  // moved by code onto the sleeping hero
  Steps(1);
  // The log already holds the hit with the ground, so only the latest event is compared.
  EXPECT_EQ(log->events.back(), "enter Saw");
  saw->transform().SetPosition({8, 0, 0});
  Steps(1);
  EXPECT_EQ(log->events.back(), "exit Saw");
}

TEST_F(ContactTest, TouchingQueriesOfColliderAndBody) {
  ZoneScene s = MakeZone();
  Steps(1);
  auto* boxCollider = s.box->GetComponent<BoxCollider2D>();
  EXPECT_TRUE(s.zoneCollider->IsTouching(*boxCollider));
  EXPECT_TRUE(s.box->GetComponent<Rigidbody2D>()->IsTouching(*s.zoneCollider));
  // The box lies on layer 0, so a mask with just that bit matches and one with just bit 8 does
  // not.
  EXPECT_TRUE(s.zoneCollider->IsTouchingLayers(LayerMask::Bit(0)));
  EXPECT_FALSE(s.zoneCollider->IsTouchingLayers(LayerMask::Bit(8)));
  EXPECT_EQ(s.zoneCollider->GetTouching(), std::vector<Collider2D*>{boxCollider});
}
}  // namespace
