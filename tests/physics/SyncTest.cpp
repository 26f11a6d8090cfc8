/*
 * Checks that transforms and bodies follow each other. A transform moved from code reaches its
 * body or collider at the next step or sync, and a step writes the body's motion back to the
 * transform, so the tests step before reading what a move did. They also cover parents that move,
 * mirrored objects, changes of body type, and bodies that are switched off and on.
 */
#include "PhysicsFixture.h"
#include "physics/Physics2D.h"

namespace {
TEST_F(PhysicsTest, BodyCarriedByAMovingParentAddsItsOwnVelocity) {
  GameObject* platform = Make("Platform", {0, 0});
  GameObject* hero = Make("Hero", {1, 1}, platform);
  Rigidbody2D* rb = Body(hero);
  rb->SetVelocity({0.5f, 0});
  Steps(1);
  const float startX = hero->transform().position().x;
  for (int i = 0; i < 50; ++i) {
    platform->transform().Translate({0.1f, 0, 0});  // moved from code, 5 units per second
    Steps(1);
  }
  // 50 steps of 0.1 from the parent plus 1 s at 0.5 of its own.
  EXPECT_NEAR(hero->transform().position().x - startX, 5.0f + 0.5f, 1e-3f);
  EXPECT_NEAR(rb->position().x, hero->transform().position().x, 1e-4f);
  // The parent's 5 units per second move the body but must not appear in its velocity.
  EXPECT_NEAR(rb->velocity().x, 0.5f, 1e-5f);
  // The local position started at 1 and has drifted for 51 steps, one of them before startX was
  // taken: 51 * 0.02 * 0.5 = 0.51.
  EXPECT_NEAR(hero->transform().localPosition().x - 1.0f, 0.5f + 0.5f * 0.02f, 1e-3f);
}

TEST_F(PhysicsTest, StandingOnAPlatformThatBecameTheParentRidesAlong) {
  GameObject* platform = Make("Platform", {0, 0});
  Box(platform, {6, 1});
  GameObject* hero = Make("Hero", {0, 1.0f});
  Rigidbody2D* rb = Body(hero, {1, 1}, 1.0f);
  rb->SetFreezeRotation(true);
  // The hero starts just touching the platform's top at 0.5; these steps let it settle before its
  // rest position is read.
  Steps(30);
  const Vector2 rest = rb->position();
  hero->transform().SetParent(&platform->transform());
  for (int i = 0; i < 25; ++i) {
    platform->transform().Translate({0.04f, 0.02f, 0});
    Steps(1);
  }
  // 25 moves of (0.04, 0.02) add up to (1, 0.5).
  EXPECT_NEAR(rb->position().x - rest.x, 1.0f, 0.01f);
  EXPECT_NEAR(rb->position().y - rest.y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, ReparentingKeepsTheWorldPosition) {
  GameObject* pendulum = Make("Pendulum", {3, 4});
  pendulum->transform().SetEulerAngles({0, 0, 30});
  pendulum->transform().SetLocalScale({2, 2, 1});
  GameObject* hero = Make("Hero", {1, 1});
  Rigidbody2D* rb = Body(hero);
  Steps(1);
  // In the turned and doubled parent the hero's local position becomes about (-1.62, -0.80), yet
  // its world position must stay (1, 1).
  hero->transform().SetParent(&pendulum->transform());
  Steps(3);
  EXPECT_NEAR(rb->position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(rb->position().y, 1.0f, 1e-4f);
  hero->transform().SetParent(nullptr);
  Steps(3);
  EXPECT_NEAR(rb->position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(hero->transform().position().y, 1.0f, 1e-4f);
}

TEST_F(PhysicsTest, DynamicToKinematicAndBackKeepsPositionAndClearsVelocity) {
  GameObject* hero = Make("Hero", {0, 10});
  Rigidbody2D* rb = Body(hero, {1, 1}, 1.0f);
  Steps(20);
  // 0.4 s of fall gives about -3.9, so there is a real velocity for the change of type to clear.
  ASSERT_LT(rb->velocity().y, -3.0f);
  const Vector2 at = rb->position();
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  EXPECT_TRUE(rb->isKinematic());
  EXPECT_EQ(rb->velocity(), Vector2::zero());
  EXPECT_EQ(rb->position(), at);
  // Kinematic: no gravity, no forces.
  rb->AddForce({0, 1000});
  rb->AddForce({0, 10}, ForceMode2D::Impulse);
  Steps(10);
  EXPECT_EQ(rb->position(), at);
  EXPECT_EQ(rb->velocity(), Vector2::zero());
  // A velocity set on a kinematic body moves it.
  rb->SetVelocity({1, 0});
  Steps(10);
  EXPECT_NEAR(rb->position().x, at.x + 0.2f, 1e-4f);
  EXPECT_NEAR(hero->transform().position().x, at.x + 0.2f, 1e-4f);
  rb->SetVelocity({});
  const Vector2 before = rb->position();
  rb->SetIsKinematic(false);
  EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Dynamic);
  EXPECT_EQ(rb->position(), before);
  EXPECT_EQ(rb->velocity(), Vector2::zero());
  Steps(1);
  EXPECT_NEAR(rb->velocity().y, -9.81f * 0.02f, 1e-4f);  // falls from rest again
  EXPECT_NEAR(rb->mass(), 1.0f, 1e-6f);
}

TEST_F(PhysicsTest, KinematicBodyPushesDynamicOnes) {
  GameObject* pusher = Make("Pusher", {0, 0});
  Rigidbody2D* k = Body(pusher);
  k->SetBodyType(RigidbodyType2D::Kinematic);
  k->SetVelocity({2, 0});
  GameObject* crate = Make("Crate", {1.5f, 0});
  Rigidbody2D* d = Body(crate);
  Steps(50);
  // After 1 s the pusher's right side is at 2.5, so the crate's centre should be near 3 or beyond;
  // the pusher itself is not slowed by the contact.
  EXPECT_GT(d->position().x, 2.5f);
  EXPECT_NEAR(k->position().x, 2.0f, 1e-4f);
}

TEST_F(PhysicsTest, TransformSetFromCodeTeleportsTheBodyAndKeepsItsVelocity) {
  GameObject* hero = Make("Hero", {0, 0});
  Rigidbody2D* rb = Body(hero);
  rb->SetVelocity({1, 0});
  Steps(1);
  hero->transform().SetPosition({10, 5, 0});
  Steps(1);
  // The new place plus one step at the kept velocity: 10 + 1 * 0.02.
  EXPECT_NEAR(rb->position().x, 10.02f, 1e-4f);
  EXPECT_NEAR(rb->position().y, 5.0f, 1e-4f);
  rb->SetPosition({-3, 2});
  // No step in between: setting the body's position writes the transform at once.
  EXPECT_NEAR(hero->transform().position().x, -3.0f, 1e-5f);
  EXPECT_NEAR(rb->position().x, -3.0f, 1e-5f);
}

TEST_F(PhysicsTest, BodyMovedBeforeItsFirstStepTakesItsColliderAlong) {
  // The collider is built at the first step, after code moved its object: it must sit on the
  // object, not as far from it as the object was moved.
  GameObject* hero = Make("Hero", {-5, 0});
  Rigidbody2D* rb = Body(hero, {0.5f, 1});
  hero->transform().SetPosition({2, 0, 0});
  Steps(2);
  EXPECT_NEAR(rb->position().x, 2.0f, 1e-4f);
  EXPECT_NE(Physics2D::OverlapPoint({2, 0}), nullptr);
  // The object was moved by 7, so a collider off by that much would be found at 2 + 7 = 9.
  EXPECT_EQ(Physics2D::OverlapPoint({9, 0}), nullptr);
}

TEST_F(PhysicsTest, StaticColliderFollowsItsTransform) {
  GameObject* saw = Make("Saw", {0, 0});
  Box(saw, {1, 1});
  Steps(1);
  saw->transform().SetPosition({4, 0, 0});
  Steps(1);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({4, 0}), nullptr);
}

TEST_F(PhysicsTest, ColliderShapeFollowsScaleAndMirroring) {
  GameObject* hero = Make("Hero", {0, 0});
  auto* rb = hero->AddComponent<Rigidbody2D>();
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  GameObject* skeleton = Make("Skeleton", {0, 0}, hero);
  GameObject* wall = Make("WallCheck", {0, 0}, skeleton);
  wall->transform().SetLocalPosition({0.8f, 0.5f, 0});
  auto* probe = wall->AddComponent<BoxCollider2D>();
  probe->SetSize({0.2f, 0.4f});
  probe->SetOffset({0.1f, 0});
  probe->SetIsTrigger(true);
  Steps(1);
  // 0.8 from the object plus 0.1 from the collider's offset.
  EXPECT_NEAR(probe->bounds().center.x, 0.9f, 1e-3f);
  // Facing left by a half turn about y mirrors the probe (offset included) around the hero.
  skeleton->transform().SetLocalEulerAngles({0, 180, 0});
  Steps(1);
  EXPECT_NEAR(probe->bounds().center.x, -0.9f, 1e-3f);
  EXPECT_NEAR(probe->bounds().center.y, 0.5f, 1e-3f);
  EXPECT_EQ(probe->attachedRigidbody(), rb);
  // A negative x scale does the same; a scale of 2 doubles the size.
  skeleton->transform().SetLocalEulerAngles({0, 0, 0});
  skeleton->transform().SetLocalScale({-2, 2, 1});
  Steps(1);
  // The scale applies to position and offset alike: -2 * (0.8 + 0.1) = -1.8.
  EXPECT_NEAR(probe->bounds().center.x, -1.8f, 1e-3f);
  // The width is 0.2 * 2 = 0.4, and the skin of 0.01 lies on both sides.
  EXPECT_NEAR(probe->bounds().size.x, 0.4f + 0.02f, 2e-3f);  // plus Box2D's polygon skin
  // The body itself is not turned by the mirroring.
  EXPECT_NEAR(rb->rotation(), 0.0f, 1e-4f);
}

TEST_F(PhysicsTest, RotatingBodyWritesBackItsAngleKeepingAMirror) {
  GameObject* wheel = Make("Wheel", {0, 0});
  wheel->transform().SetEulerAngles({0, 180, 0});
  auto* rb = wheel->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetAngularDrag(0);
  wheel->AddComponent<CircleCollider2D>();
  rb->SetAngularVelocity(90);
  Steps(50);
  EXPECT_NEAR(rb->rotation(), 90.0f, 0.01f);
  const Vector3 up = wheel->transform().up();
  EXPECT_NEAR(up.x, -1.0f, 1e-3f);  // the object's up turned 90 degrees counter-clockwise
  EXPECT_NEAR(wheel->transform().right().x, 0.0f, 1e-3f);
  // The mirrored right starts as (-1, 0) and turns by 90 degrees to (0, -1); had the write-back
  // lost the mirror, it would be (0, 1).
  EXPECT_NEAR(wheel->transform().right().y, -1.0f, 1e-3f);  // still mirrored
}

TEST_F(PhysicsTest, ColliderMovesToANewBodyWhenReparentedOrWhenItsBodyGoes) {
  GameObject* cart = Make("Cart", {0, 0});
  Rigidbody2D* cartBody = Body(cart);
  GameObject* coin = Make("Coin", {5, 0});
  auto* coinCollider = Box(coin, {1, 1}, true);
  Steps(1);
  EXPECT_EQ(coinCollider->attachedRigidbody(), nullptr);
  // Reparenting keeps the coin at (5, 0), so one second of the cart at speed 1 brings it to 6.
  coin->transform().SetParent(&cart->transform());
  Steps(1);
  EXPECT_EQ(coinCollider->attachedRigidbody(), cartBody);
  cartBody->SetVelocity({1, 0});
  Steps(50);
  EXPECT_NEAR(coinCollider->bounds().center.x, 6.0f, 1e-3f);
  cartBody->SetEnabled(false);
  Steps(1);
  // With the body gone the collider stands alone where it last was, and queries still find it.
  EXPECT_EQ(coinCollider->attachedRigidbody(), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({6, 0}), nullptr);
}

TEST_F(PhysicsTest, SimulatedOffTakesTheBodyOutOfEverything) {
  GameObject* hero = Make("Hero", {0, 0});
  Rigidbody2D* rb = Body(hero, {1, 1}, 1.0f);
  Steps(1);
  rb->SetSimulated(false);
  const Vector2 at = rb->position();
  Steps(10);
  EXPECT_EQ(rb->position(), at);
  EXPECT_EQ(Physics2D::OverlapPoint(at), nullptr);
  rb->SetSimulated(true);
  Steps(1);
  EXPECT_LT(rb->position().y, at.y);
}

TEST_F(PhysicsTest, MovePositionReachesTheTargetInOneStepWithoutKeepingTheSpeed) {
  GameObject* lift = Make("Lift", {0, 0});
  Rigidbody2D* rb = Body(lift);
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  Steps(1);
  // Reaching the target in one step takes a speed of 0.5 / 0.02 = 25 along x; the second step
  // below shows that none of it stays.
  rb->MovePosition({0.5f, 0.25f});
  Steps(1);
  EXPECT_NEAR(rb->position().x, 0.5f, 1e-4f);
  EXPECT_NEAR(rb->position().y, 0.25f, 1e-4f);
  EXPECT_EQ(rb->velocity(), Vector2::zero());
  Steps(1);
  EXPECT_NEAR(rb->position().x, 0.5f, 1e-4f);
}

TEST_F(PhysicsTest, VelocityAndSettingsSurviveDeactivation) {
  GameObject* egg = Make("Egg", {0, 0});
  Rigidbody2D* rb = Body(egg);
  rb->SetVelocity({3, 0});
  rb->SetMass(2);
  Steps(1);
  egg->SetActive(false);
  EXPECT_EQ(world().bodies().size(), 0u);
  // The velocity can be read while the world holds no body for it, and it is still there after
  // reactivation.
  EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-5f);
  egg->SetActive(true);
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-5f);
  rb->AddForce({2, 0}, ForceMode2D::Impulse);
  // Impulse 2 on the kept mass of 2 adds 1; a mass reset to 1 would give 5.
  EXPECT_NEAR(rb->velocity().x, 4.0f, 1e-5f);
}

TEST_F(PhysicsTest, TemplatesNeverGetBodies) {
  // Made by its constructor and not through Create, the object serves only as a template: stepping
  // must not put its components into the world, while an instantiated copy gets its body.
  GameObject proto("Proto");
  proto.AddComponent<Rigidbody2D>();
  proto.AddComponent<BoxCollider2D>();
  Steps(1);
  EXPECT_TRUE(world().bodies().empty());
  EXPECT_TRUE(world().colliders().empty());
  GameObject* copy = GameObject::Instantiate(proto, {2, 3, 0}, Quaternion::identity());
  Steps(1);
  ASSERT_EQ(world().bodies().size(), 1u);
  // Gravity has begun to pull the copy down from y = 3, so its body is being simulated.
  EXPECT_LT(copy->GetComponent<Rigidbody2D>()->position().y, 3.0f);
}
}  // namespace
