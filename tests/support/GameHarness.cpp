/*
 * Sets up and drives a whole headless game for scenario tests. The constructor puts the
 * process-wide services into a known state before it fills the engine, Boot or LoadScene then
 * brings in a scene, and the frame methods move it on by fixed steps. Click acts on the interface,
 * while LastParam and CountEvents read back what the recorded analytics received.
 */
#include "GameHarness.h"

#include <gtest/gtest.h>

#include "app/EngineSetup.h"
#include "core/DateTime.h"
#include "core/FileSystem.h"
#include "core/LocalClock.h"
#include "core/Random.h"
#include "core/SceneManager.h"
#include "core/Time.h"
#include "services/Analytics.h"
#include "services/RemoteCtrl.h"
#include "store/PlayerPrefs.h"
#include "ui/UIEventSystem.h"

GameHarness::GameHarness() {
  SceneManager::SetAssetsDir(STICKRUN_SOURCE_DIR "/assets");
  PlayerPrefs::SetStore(nullptr);
  PlayerPrefs::ResetMemory();
  RemoteCtrl::Reset();
  Random::InitState(1);
  LocalClock::UseSimulated(*DateTime::Parse("2026-01-05T10:00:00"));
  Analytics::SetInstance(&analytics);
  EngineSetup::AddStandardSystems(_engine, {true});
  _engine.scenes().ResetActive("empty");
}

// The analytics object is a member, so the global pointer to it must be cleared before it dies.
// The time scale is global too and would carry over into the next test.
GameHarness::~GameHarness() {
  Analytics::SetInstance(nullptr);
  Time::SetTimeScale(1.0f);
}

void GameHarness::Boot(const std::function<void(nlohmann::json&)>& patch) {
  std::string text;
  std::string error;
  if (!FileSystem::ReadText(SceneManager::ScenePath("boot"), text, error)) {
    ADD_FAILURE() << error;
    return;
  }
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (patch) patch(doc);
  if (!_engine.scenes().LoadSceneFromText("boot", doc.dump(), "boot.json")) {
    ADD_FAILURE() << _engine.scenes().lastError();
  }
}

bool GameHarness::LoadScene(const std::string& name) { return _engine.scenes().LoadSceneNow(name); }

void GameHarness::Frame() { _engine.Frame(1.0 / 60.0); }

void GameHarness::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

// The small tolerance absorbs rounding: if 60 steps of 1/60 add up to slightly under 1.0, no 61st
// frame runs.
void GameHarness::FramesUntil(float seconds) {
  while (Time::timeAsDouble() + 1e-6 < seconds) Frame();
}

std::string GameHarness::SceneName() {
  Scene* s = _engine.scenes().activeScene();
  return s ? s->name() : "";
}

bool GameHarness::Click(const std::string& path) {
  UIEventSystem* ui = _engine.GetSystem<UIEventSystem>();
  return ui && ui->ClickByPath(path);
}

std::string GameHarness::LastParam(const std::string& event, const std::string& param) const {
  auto events = analytics.EventsNamed(event);
  if (events.empty()) return "";
  for (auto& p : events.back().params) {
    if (p.name == param) return p.text();
  }
  return "";
}

int GameHarness::CountEvents(const std::string& event) const {
  return static_cast<int>(analytics.EventsNamed(event).size());
}

namespace {
// Walks the tree depth first and tests only the children, not the node passed in. The contains
// check keeps operator[] from adding an empty "children" member.
void DropTutorial(nlohmann::json& node) {
  if (!node.contains("children")) return;
  auto& children = node["children"];
  for (auto it = children.begin(); it != children.end();) {
    // Disabled, the tutorial never starts (its Instance stays empty); the controls' bindings
    // to it still resolve.
    if (it->value("prefab", "") == "ui/Tutorial") (*it)["override"][""]["TutotialController"]["enabled"] = false;
    DropTutorial(*it);
    ++it;
  }
}
}  // namespace

void GameHarness::WithoutTutorial(nlohmann::json& boot) {
  for (auto& object : boot["objects"]) DropTutorial(object);
}
