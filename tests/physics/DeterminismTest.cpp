/*
 * Runs the same physics scene twice in one process and demands bit-identical results. Each run
 * builds its own engine, loads the scene, drops 40 pieces into it and returns their final state as
 * a flat list of floats. A difference points to something that varies between runs, such as an
 * order that depends on addresses or state left over from the first run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "physics/BoxCollider2D.h"
#include "physics/CircleCollider2D.h"
#include "physics/PhysicsSystem.h"
#include "physics/Rigidbody2D.h"

namespace {
// Boxes and balls falling onto a slope past a pendulum, into a trigger that puts whatever enters
// it back at the top: contacts, a joint, callbacks and teleports all take part.
const char* const kScene = R"({"objects": [
  {"name": "Slope", "layer": "Ground", "rotation": -25, "position": [0, -2],
   "components": [{"type": "BoxCollider2D", "size": [30, 1], "material": "Default"}]},
  {"name": "Wall", "layer": "Ground", "position": [-12, 3],
   "components": [{"type": "BoxCollider2D", "size": [1, 12]}]},
  {"name": "Pendulum", "position": [2, 4],
   "components": [{"type": "Rigidbody2D", "mass": 3},
                  {"type": "CircleCollider2D", "radius": 0.5},
                  {"type": "HingeJoint2D", "anchor": [-1, 3]}]},
  {"name": "Drain", "position": [16, -11],
   "components": [{"type": "BoxCollider2D", "size": [6, 2], "isTrigger": true}]}
]})";

class Recycler final : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override {
    if (Rigidbody2D* rb = other.attachedRigidbody()) {
      // Successive entries get different places so that pieces do not pile up on one spot: the
      // first goes to x = -7.7, the ninth to -5.3, the tenth to -8.0, then it repeats.
      rb->SetPosition({-8.0f + 0.3f * static_cast<float>(++count % 10), 8.0f});
    }
  }
  int count = 0;
};

// Positions and angles of every piece after `frames` frames of 1/60 s.
std::vector<float> RunPile(int frames) {
  Engine engine;
  engine.AddSystem(std::make_unique<PhysicsSystem>());
  // An ASSERT would not compile here, because it returns without a value and this function returns
  // a vector.
  EXPECT_TRUE(engine.scenes().LoadSceneFromText("pile", kScene, "determinism"));
  GameObject::Find("Drain")->AddComponent<Recycler>();
  std::vector<Rigidbody2D*> bodies;
  // Two rows of 20: piece 0 starts at (-9, 6), piece 19 at (-0.45, 6) and piece 20 at (-9, 6.9).
  for (int i = 0; i < 40; ++i) {
    GameObject* g = GameObject::Create("Piece" + std::to_string(i));
    g->transform().SetPosition(
        {-9.0f + 0.45f * static_cast<float>(i % 20), 6.0f + 0.9f * static_cast<float>(i / 20), 0});
    g->transform().SetEulerAngles({0, 0, static_cast<float>(i * 17)});
    auto* rb = g->AddComponent<Rigidbody2D>();
    if (i % 3 == 0) {
      g->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    } else {
      g->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.3f});
    }
    bodies.push_back(rb);
  }
  for (int f = 0; f < frames; ++f) engine.Frame(1.0 / 60.0);
  std::vector<float> out;
  for (Rigidbody2D* rb : bodies) {
    out.push_back(rb->position().x);
    out.push_back(rb->position().y);
    out.push_back(rb->rotation());
    // The transform is recorded next to the body's own position, so a difference in copying one to
    // the other is caught too.
    const Vector3 t = rb->transform().position();
    out.push_back(t.x);
    out.push_back(t.y);
  }
  out.push_back(static_cast<float>(GameObject::Find("Drain")->GetComponent<Recycler>()->count));
  return out;
}

TEST(PhysicsDeterminism, TwoRunsGiveIdenticalPositionsAfter300Frames) {
  const std::vector<float> a = RunPile(300);
  const std::vector<float> b = RunPile(300);
  ASSERT_EQ(a.size(), b.size());
  // EXPECT_EQ allows no tolerance on purpose, as small differences grow with every further
  // contact.
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "value " << i;
  // Something happened: pieces moved and some were recycled.
  EXPECT_GT(a.back(), 0.0f);
}
}  // namespace
