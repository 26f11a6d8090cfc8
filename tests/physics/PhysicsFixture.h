#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "physics/BoxCollider2D.h"
#include "physics/CircleCollider2D.h"
#include "physics/Collision2D.h"
#include "physics/PhysicsSystem.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody2D.h"

// A test name from a description: letters and digits kept, the rest turned into '_'.
inline std::string CaseName(const std::string& what) {
  std::string out;
  for (char c : what) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return out;
}

// Records the physics callbacks its object receives as "enter Other", "exit Other",
// "hit Other", "leave Other" (trigger enter/exit, collision enter/exit), and can run a hook.
class ContactLog final : public Component {
 public:
  std::vector<std::string> events;
  std::vector<Collision2D> collisions;
  std::function<void(Collider2D&)> onTriggerEnter;
  std::function<void(const Collision2D&)> onCollisionEnter;

  void OnTriggerEnter2D(Collider2D& other) override {
    events.push_back("enter " + other.name());
    if (onTriggerEnter) onTriggerEnter(other);
  }
  void OnTriggerExit2D(Collider2D& other) override { events.push_back("exit " + other.name()); }
  void OnCollisionEnter2D(const Collision2D& c) override {
    events.push_back("hit " + c.gameObject->name());
    collisions.push_back(c);
    if (onCollisionEnter) onCollisionEnter(c);
  }
  void OnCollisionExit2D(const Collision2D& c) override { events.push_back("leave " + c.gameObject->name()); }
};

// An engine with the physics system and helpers to build small scenes in code.
class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() { physics = engine.AddSystem(std::make_unique<PhysicsSystem>()); }

  PhysicsWorld& world() { return physics->world(); }

  GameObject* Make(const std::string& name, Vector2 pos, GameObject* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetPosition({pos.x, pos.y, 0.0f});
    return g;
  }
  // A dynamic body with a box, gravity off unless asked.
  Rigidbody2D* Body(GameObject* g, Vector2 size = {1, 1}, float gravityScale = 0.0f) {
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(gravityScale);
    g->AddComponent<BoxCollider2D>()->SetSize(size);
    return rb;
  }
  BoxCollider2D* Box(GameObject* g, Vector2 size, bool trigger = false) {
    auto* b = g->AddComponent<BoxCollider2D>();
    b->SetSize(size);
    b->SetIsTrigger(trigger);
    return b;
  }
  // Exactly `n` physics steps (one per frame of 0.02 s).
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(0.02);
  }

  Engine engine;
  PhysicsSystem* physics = nullptr;
};
