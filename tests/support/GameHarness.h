#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "services/RecordingAnalytics.h"

// A headless game for scenario tests: the engine with the program's standard systems, a fresh
// in-memory settings store, recorded analytics, seed 1 and a simulated clock; frames of
// exactly 1/60 s.
class GameHarness {
 public:
  GameHarness();
  ~GameHarness();

  // Loads the boot scene (after `patch` edits its JSON, e.g. to add panels) and runs no frame.
  void Boot(const std::function<void(nlohmann::json&)>& patch = {});
  // A boot patch: the interface without the first level's lessons, for tests that play level 1
  // as a plain run (the tutorial is disabled, so its lesson zones do nothing; the sword's crate
  // stays).
  static void WithoutTutorial(nlohmann::json& boot);
  // Loads a scene by name now (a level without the boot scene).
  bool LoadScene(const std::string& name);
  void Frame();
  void Frames(int n);
  // Runs frames until at least `seconds` of game time have passed since the harness started.
  void FramesUntil(float seconds);
  std::string SceneName();
  // Taps a button by its object path; false when it is not there or not interactable.
  bool Click(const std::string& path);
  // The parameter of the latest event of that name ("" when absent).
  std::string LastParam(const std::string& event, const std::string& param) const;
  int CountEvents(const std::string& event) const;

  Engine& engine() { return _engine; }
  RecordingAnalytics analytics;

 private:
  Engine _engine;
};
