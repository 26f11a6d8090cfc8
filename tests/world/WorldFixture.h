#pragma once
#include "PlacedPrefab.h"
#include <gtest/gtest.h>

#include <string>

#include "TestEngine.h"
#include "app/EngineSetup.h"
#include "core/GameObject.h"
#include "core/LogCapture.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "physics/Rigidbody2D.h"

// An engine with the standard systems and a scene built from JSON object texts, for the
// level-object tests. Frames are 1/60 s; physics steps every 0.02 s of them.
class WorldTest : public ::testing::Test {
 public:
  WorldTest() {
    Time::SetTimeScale(1.0f);
    EngineSetup::AddStandardSystems(test.engine(), EngineSetup::Settings{true});
  }

  // Loads a scene of these objects (comma-separated object texts) and runs its first frame.
  bool Load(const std::string& objects) {
    if (!test.Load(R"({"objects": [)" + objects + "]}")) {
      for (const LogCapture::Line& line : log.Lines()) ADD_FAILURE() << line.text;
      return false;
    }
    Frame();
    return true;
  }

  void Frame() { test.Frame(); }
  // One frame, for helpers outside the fixture.
  void Step() { test.Frame(); }
  void Frames(int n) { test.Frames(n); }
  // Whole frames for `s` seconds of game time (rounded).
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

  static GameObject* Find(const std::string& path) { return GameObject::Find(path); }
  template <class T>
  static T* Get(const std::string& path) {
    GameObject* g = GameObject::Find(path);
    return g ? g->GetComponent<T>() : nullptr;
  }
  static Vector3 Pos(const std::string& path) {
    GameObject* g = GameObject::Find(path);
    return g ? g->transform().position() : Vector3{};
  }

  static std::string Num(float v) { return std::to_string(v); }
  static std::string At(float x, float y) { return "[" + Num(x) + ", " + Num(y) + "]"; }
  // A prefab placed at (x, y), with an optional override object text.
  static std::string Placed(const std::string& prefab, float x, float y, const std::string& overrides = "") {
    return PlacedPrefabWith(prefab, x, y, overrides);
  }

  // A stand-in for the hero: a "Player"-tagged dynamic box on the Player layer, its origin at
  // the soles like the hero's, 0.44 × 1.6.
  static std::string Player(float x, float y, float gravityScale = 3.0f) {
    return R"({"name": "Hero", "tag": "Player", "layer": "Player", "position": )" + At(x, y) +
           R"(, "components": [{"type": "Rigidbody2D", "gravityScale": )" + Num(gravityScale) +
           R"(, "freezeRotation": true},
              {"type": "BoxCollider2D", "size": [0.44, 1.6], "offset": [0, 0.8], "friction": 1}]})";
  }
  // A static ground box: centre and size.
  static std::string Ground(const std::string& name, float x, float y, float w, float h) {
    return R"({"name": ")" + name + R"(", "tag": "Ground", "layer": "Ground", "position": )" + At(x, y) +
           R"(, "components": [{"type": "BoxCollider2D", "size": )" + At(w, h) + "}]}";
  }

  LogCapture log;
  TestEngine test;
};
