/*
 * Loads levels and physics settings from JSON text and checks the bodies, colliders, joints,
 * materials and layer rules that come out, with good values and with bad ones. Tests that load a
 * scene step the engine and then look objects up by name or path; the PhysicsSettingsFile tests
 * only parse settings and need no engine.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "core/LayerMask.h"
#include "physics/EdgeCollider2D.h"
#include "physics/HingeJoint2D.h"
#include "physics/Physics2D.h"
#include "physics/PhysicsMaterial2D.h"
#include "physics/PhysicsSettings.h"
#include "physics/PolygonCollider2D.h"

namespace {
// The ground's top is at y = -0.5. The hero's box is 1.6 high with offset 0.8, so its bottom is at
// the hero's origin, which falls from 0.1 to -0.5. The anchor (0, 2) puts the weight's pivot at
// (5, 5), on the hook.
const char* const kLevel = R"({"objects": [
  {"name": "Ground", "layer": "Ground", "position": [0, -1],
   "components": [{"type": "BoxCollider2D", "size": [20, 1], "material": "NoFriction"}]},
  {"name": "Hero", "tag": "Player", "layer": "Player", "position": [0, 0.1],
   "components": [{"type": "Rigidbody2D", "mass": 2, "gravityScale": 3, "freezeRotation": true, "drag": 0.5},
                  {"type": "BoxCollider2D", "size": [0.6, 1.6], "offset": [0, 0.8], "friction": 0.7}],
   "children": [{"name": "Feet", "position": [0, 0],
                 "components": [{"type": "CircleCollider2D", "radius": 0.1, "isTrigger": true}]}]},
  {"name": "Hook", "position": [5, 5],
   "components": [{"type": "Rigidbody2D", "bodyType": "Static"}]},
  {"name": "Weight", "position": [5, 3],
   "components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D"},
                  {"type": "HingeJoint2D", "connectedBody": "/Hook", "anchor": [0, 2],
                   "useLimits": true, "limits": {"min": -20, "max": 20}}]},
  {"name": "Roof", "components": [{"type": "PolygonCollider2D", "points": [[-1, 8], [1, 8], [0, 9]]},
                                  {"type": "EdgeCollider2D", "points": [[-3, 10], [3, 10]], "edgeRadius": 0.1}]}
]})";

TEST_F(PhysicsTest, LevelFromSceneDataBuildsBodiesCollidersAndJoints) {
  ASSERT_TRUE(engine.scenes().LoadSceneFromText("level", kLevel, "test level")) << engine.scenes().lastError();
  Steps(60);
  GameObject* hero = GameObject::Find("Hero");
  auto* rb = hero->GetComponent<Rigidbody2D>();
  EXPECT_FLOAT_EQ(rb->mass(), 2.0f);
  EXPECT_FLOAT_EQ(rb->gravityScale(), 3.0f);
  EXPECT_TRUE(rb->freezeRotation());
  EXPECT_EQ(hero->layer(), LayerMask::NameToLayer("Player"));
  // Landed on the ground, box bottom on its top.
  EXPECT_NEAR(rb->position().y, -0.5f, 0.03f);
  auto* box = hero->GetComponent<BoxCollider2D>();
  // The data gives a friction but names no material, so the collider must have been given one to
  // hold the 0.7.
  ASSERT_NE(box->sharedMaterial(), nullptr);
  EXPECT_FLOAT_EQ(box->friction(), 0.7f);
  auto* ground = GameObject::Find("Ground")->GetComponent<BoxCollider2D>();
  ASSERT_NE(ground->sharedMaterial(), nullptr);
  EXPECT_EQ(ground->sharedMaterial()->name(), "NoFriction");
  // Feet has no body of its own, so its collider belongs to the parent's.
  EXPECT_EQ(GameObject::Find("Hero/Feet")->GetComponent<CircleCollider2D>()->attachedRigidbody(), rb);
  auto* hinge = GameObject::Find("Weight")->GetComponent<HingeJoint2D>();
  EXPECT_TRUE(hinge->inWorld());
  EXPECT_EQ(hinge->connectedBody(), GameObject::Find("Hook")->GetComponent<Rigidbody2D>());
  EXPECT_NE(Physics2D::OverlapPoint({0, 8.5f}), nullptr);
  // The circle reaches down to y = 10.05, short of the line at 10; it touches only because the
  // edge radius of 0.1 thickens the line.
  EXPECT_NE(Physics2D::OverlapCircle({0, 10.15f}, 0.1f), nullptr);
}

TEST_F(PhysicsTest, InstantiatedCopiesHaveTheirOwnBodiesAndShareProjectMaterials) {
  ASSERT_TRUE(engine.scenes().LoadSceneFromText("level", kLevel, "test level"));
  GameObject* ground = GameObject::Find("Ground");
  GameObject* copy = GameObject::Instantiate(*ground, {0, -20, 0}, Quaternion::identity());
  Steps(1);
  auto* a = ground->GetComponent<BoxCollider2D>();
  auto* b = copy->GetComponent<BoxCollider2D>();
  // A material named in the data is one shared object, in the copy too.
  EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
  EXPECT_NE(Physics2D::OverlapPoint({0, -20}), nullptr);
  GameObject* hero = GameObject::Find("Hero");
  GameObject* hero2 = GameObject::Instantiate(*hero, {3, 0, 0}, Quaternion::identity());
  Steps(1);
  // Friction written on the collider itself gives the copy a separate material with the same
  // value.
  EXPECT_NE(hero2->GetComponent<BoxCollider2D>()->sharedMaterial(),
            hero->GetComponent<BoxCollider2D>()->sharedMaterial());
  EXPECT_FLOAT_EQ(hero2->GetComponent<BoxCollider2D>()->friction(), 0.7f);
}

TEST_F(PhysicsTest, MaterialFrictionChangeAppliesOnceTheColliderIsReEnabled) {
  GameObject* ground = Make("Ground", {0, -1});
  Box(ground, {40, 1})->SetSharedMaterial(std::make_shared<PhysicsMaterial2D>("Floor", 1.0f));
  GameObject* hero = Make("Hero", {0, 0});
  Rigidbody2D* rb = Body(hero, {1, 1}, 1.0f);
  rb->SetFreezeRotation(true);
  auto heroMaterial = std::make_shared<PhysicsMaterial2D>("Hero", 0.0f);
  auto* collider = hero->GetComponent<BoxCollider2D>();
  collider->SetSharedMaterial(heroMaterial);
  Steps(20);
  rb->SetVelocity({5, rb->velocity().y});
  Steps(10);
  EXPECT_NEAR(rb->velocity().x, 5.0f, 1e-3f);  // friction sqrt(0 * 1) = 0
  heroMaterial->SetFriction(1.0f);
  Steps(10);
  EXPECT_NEAR(rb->velocity().x, 5.0f, 1e-3f);  // not applied yet
  // Disabling and enabling makes the collider take up the material's new friction. At friction 1
  // the box loses 9.81 * 0.2 = about 2 units per second in ten steps, from 5 to about 3.
  collider->SetEnabled(false);
  collider->SetEnabled(true);
  Steps(10);
  EXPECT_LT(rb->velocity().x, 4.0f);  // friction 1 now
}

TEST(PhysicsSettingsFile, ReadsLayersIgnorePairsQueriesAndMaterials) {
  PhysicsSettings s = PhysicsSettings::FromText(R"({
    "gravity": [0, -20], "layers": {"7": "Hero", "9": "Coin"}, "ignore": [["Hero", "Coin"], [9, 9]],
    "queriesHitTriggers": false, "materials": {"Ice": {"friction": 0.02}}})",
                                                "test settings");
  EXPECT_EQ(s.gravity, (Vector2{0, -20}));
  // A pair may give layers by name or by number and holds in both orders; [9, 9] keeps a layer
  // from hitting itself, while 7 with 7 is not listed and still collides.
  EXPECT_FALSE(s.LayersCollide(7, 9));
  EXPECT_FALSE(s.LayersCollide(9, 7));
  EXPECT_FALSE(s.LayersCollide(9, 9));
  EXPECT_TRUE(s.LayersCollide(7, 7));
  EXPECT_FALSE(s.queriesHitTriggers);
  ASSERT_NE(s.FindMaterial("Ice"), nullptr);
  EXPECT_FLOAT_EQ(s.FindMaterial("Ice")->friction(), 0.02f);
  EXPECT_FLOAT_EQ(s.FindMaterial("Ice")->bounciness(), 0.0f);
  EXPECT_EQ(s.layerNames().size(), 2u);
}

TEST(PhysicsSettingsFile, BadEntriesAreSkippedWithDefaultsKept) {
  PhysicsSettings s = PhysicsSettings::FromText(R"({
    "gravity": "down", "layers": {"40": "Far", "x": "Bad", "3": 5}, "ignore": [["Nope", 1], "x"],
    "velocityIterations": 0, "materials": {"Neg": {"friction": -1}, "Ok": {"bounciness": 0.5}}, "extra": 1})",
                                                "bad settings");
  EXPECT_EQ(s.gravity, (Vector2{0, -9.81f}));
  // Layer 40 is beyond the last layer, 31; "x" is no number; and the name for 3 is not a string.
  EXPECT_TRUE(s.layerNames().empty());
  EXPECT_TRUE(s.LayersCollide(1, 1));
  EXPECT_EQ(s.velocityIterations, 8);
  // A negative friction drops the whole material, while a material that leaves friction out gets
  // the default 0.4.
  EXPECT_EQ(s.FindMaterial("Neg"), nullptr);
  ASSERT_NE(s.FindMaterial("Ok"), nullptr);
  EXPECT_FLOAT_EQ(s.FindMaterial("Ok")->friction(), 0.4f);
  // Text that does not parse, like a file that does not exist, still yields usable default
  // settings.
  PhysicsSettings broken = PhysicsSettings::FromText("{not json", "broken");
  EXPECT_TRUE(broken.LayersCollide(0, 31));
  PhysicsSettings missing = PhysicsSettings::LoadFile("/nonexistent/physics.json");
  EXPECT_EQ(missing.gravity, (Vector2{0, -9.81f}));
}

TEST_F(PhysicsTest, BadNumbersInDataDoNotReachBox2D) {
  // The zero scale flattens the shapes at first. Once it is set to 1 below, the sizes and points
  // are still bad in themselves: a box of no width, three points on one line, an edge 0.001 long,
  // a negative radius.
  const char* level = R"({"objects": [
    {"name": "Odd", "scale": [0, 0],
     "components": [{"type": "Rigidbody2D", "mass": -3, "drag": -1},
                    {"type": "BoxCollider2D", "size": [0, 2]},
                    {"type": "PolygonCollider2D", "points": [[0, 0], [1, 1], [2, 2]]},
                    {"type": "EdgeCollider2D", "points": [[0, 0], [0, 0.001]]},
                    {"type": "CircleCollider2D", "radius": -1}]}]})";
  ASSERT_TRUE(engine.scenes().LoadSceneFromText("odd", level, "odd level"));
  Steps(5);
  GameObject* odd = GameObject::Find("Odd");
  EXPECT_GE(odd->GetComponent<Rigidbody2D>()->mass(), 0.0001f);
  odd->transform().SetLocalScale({1, 1, 1});
  // A NaN position must not stay in the body: after a finite one is set, the body's position has
  // to be finite again.
  odd->transform().SetPosition({std::nanf(""), 0, 0});
  Steps(2);
  odd->transform().SetPosition({0, 0, 0});
  Steps(2);
  EXPECT_TRUE(std::isfinite(odd->GetComponent<Rigidbody2D>()->position().x));
}
}  // namespace
