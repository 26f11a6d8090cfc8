#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "core/EngineSystem.h"
#include "input/Input.h"
#include "app/EngineSetup.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "physics/BoxCollider2D.h"
#include "physics/PhysicsSystem.h"
#include "physics/Rigidbody2D.h"
#include "player/GroundCheck.h"
#include "widgets/InputMgr.h"
#include "player/StickmanCtrl.h"
#include "store/PlayerPrefs.h"

// Feeds queued input events at the start of the next frame, after the input system began it.
class InputFeeder : public EngineSystem {
 public:
  std::vector<std::function<void(Input&)>> pending;
  void BeginFrame() override {
    for (auto& feed : pending) feed(Input::Instance());
    pending.clear();
  }
};

// An engine with the game's systems (physics included) and a level-like scene holding the
// hero prefab. Scenes are JSON text; `Objects` builds the usual parts.
class HeroWorld {
 public:
  HeroWorld() {
    PlayerPrefs::ResetMemory();
    InputMgr::ClearActions();
    Input::Instance().Reset();
    EngineSetup::AddStandardSystems(_test.engine(), EngineSetup::Settings{});
    if (!_test.engine().GetSystem<PhysicsSystem>()) _test.engine().AddSystem(std::make_unique<PhysicsSystem>());
    _feeder = _test.engine().AddSystem(std::make_unique<InputFeeder>());
  }

  // A key goes down or up at the start of the next frame.
  void Key(KeyCode key, bool down) {
    _feeder->pending.push_back([key, down](Input& in) { in.OnKey(key, down); });
  }
  void Pad(GamepadButton button, bool down) {
    _feeder->pending.push_back([button, down](Input& in) { in.OnGamepadButton(button, down); });
  }
  ~HeroWorld() {
    InputMgr::ClearActions();
    Input::Instance().Reset();
  }

  // A solid, static box tagged "Ground" on the ground layer: centre, size.
  static std::string Box(const std::string& name, float x, float y, float w, float h,
                         const std::string& layer = "Ground", const std::string& tag = "Ground") {
    return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "layer": ")" + layer + R"(", "position": [)" +
           Num(x) + ", " + Num(y) + R"(], "components": [{"type": "BoxCollider2D", "size": [)" + Num(w) + ", " +
           Num(h) + "]}]}";
  }
  // The level's start point.
  static std::string Start(float x, float y) {
    return R"({"name": "Start", "position": [)" + Num(x) + ", " + Num(y) + "]}";
  }
  // The hero prefab, respawning at /Start.
  static std::string Hero() {
    return R"({"prefab": "Hero", "override": {"": {"StickmanCtrl": {"_openDoor": "/Start"}}}})";
  }
  // The desktop controls, as the boot scene has them, with a stand-in for the game controller's
  // relay that they call.
  static std::string Keys() {
    return R"({"name": "Keys", "components": [{"type": "StandInGameFlow"}, {"type": "KeyboardControls"}]})";
  }
  static std::string Camera() {
    return R"({"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]})";
  }

  // Loads a scene of these objects (a comma-separated list of object texts) and runs its
  // first frame.
  bool Load(const std::string& objects) {
    if (!_test.Load(R"({"objects": [)" + objects + "]}")) return false;
    GameObject* player = GameObject::FindWithTag("Player");
    _hero.Reset(player ? player->GetComponent<StickmanCtrl>() : nullptr);
    Frame();
    return _hero.get() != nullptr;
  }

  StickmanCtrl& hero() { return *_hero; }
  Rigidbody2D& body() { return *_hero->rigidbody(); }
  Vector2 velocity() { return body().velocity(); }
  Vector3 position() { return _hero->transform().position(); }
  TestEngine& test() { return _test; }

  void Frame() { _test.Frame(); }
  void Frames(int n) { _test.Frames(n); }
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
  // Frames until the hero stands (grown, landed and settled); false after 3 s.
  bool Settle() {
    for (int i = 0; i < 180; ++i) {
      Frame();
      if (!body().isKinematic() && _hero->groundCheck()->OnGround() && std::abs(velocity().y) < 0.01f && i > 40) {
        return true;
      }
    }
    return false;
  }

  static std::string Num(float v) {
    std::string s = std::to_string(v);
    return s;
  }

 private:
  TestEngine _test;
  InputFeeder* _feeder = nullptr;
  Handle<StickmanCtrl> _hero;
};
