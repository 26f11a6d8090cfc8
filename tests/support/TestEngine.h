#pragma once
#include <string>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/SceneManager.h"

// An engine for one test: an empty active scene, simulated frames of exactly 1/60 s.
class TestEngine {
 public:
  explicit TestEngine(const std::string& assetsDir = "");
  ~TestEngine();

  Engine& engine() { return _engine; }
  void Frame() { _engine.Frame(1.0 / 60.0); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Loads a scene from JSON text now; fails the test (returns false) with its message.
  bool Load(const std::string& jsonText, const std::string& name = "test");

 private:
  std::string _oldAssets;
  Engine _engine;
};
