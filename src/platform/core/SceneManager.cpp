/*
 * Keeps one active scene and one persistent scene, and swaps the active one for a scene built from
 * JSON. LoadScene and LoadSceneAsync only note a request until ProcessPending runs, while
 * LoadSceneNow and LoadSceneFromText act at once. Each route finishes building the new scene
 * before Activate destroys the old one, so a failed build leaves the running scene untouched.
 */
#include "SceneManager.h"

#include "Engine.h"
#include "FileSystem.h"
#include "GameObject.h"
#include "Log.h"
#include "SceneBuilder.h"

SceneManager::SceneManager()
    : _active(std::make_unique<Scene>("")), _persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() { DestroyAll(); }

// The Scene objects stay and only their contents go. The async queue is cleared last, so loads
// queued while objects are being destroyed are dropped too.
void SceneManager::DestroyAll() {
  if (_active) _active->DestroyAll();
  if (_persistent) _persistent->DestroyAll();
  _asyncLoads.clear();
}

std::string SceneManager::ScenePath(const std::string& name) {
  return FileSystem::Join(_assetsDir, "scenes/" + name + ".json");
}

// Keeps the path inside the scenes folder: separators and ".." are refused, so "../x" fails and so
// does "level..2".
static bool ValidSceneName(const std::string& name) {
  if (name.empty() || name.find("..") != std::string::npos) return false;
  for (char c : name) {
    if (c == '/' || c == '\\' || c == '\0') return false;
  }
  return true;
}

// There is one slot, so the last request before the boundary wins: after "A" then "B" only B
// loads. An empty name cancels a waiting request.
void SceneManager::LoadScene(const std::string& name) { _pendingLoad = name; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  _asyncLoads.push_back({name, op, 0, {}, nullptr});
  return op;
}

static std::unique_ptr<SceneBuild> ReadAndBuild(const std::string& name, std::string& error) {
  if (!ValidSceneName(name)) {
    error = "bad scene name '" + name + "'";
    return nullptr;
  }
  const std::string path = SceneManager::ScenePath(name);
  std::string text;
  if (!FileSystem::ReadText(path, text, error)) {
    error = "scene '" + name + "': " + error;
    return nullptr;
  }
  auto build = SceneBuilder::BuildScene(text, path);
  if (!build->ok()) {
    error = build->message();
    return nullptr;
  }
  return build;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
  std::string error;
  auto build = ReadAndBuild(name, error);
  if (!build) {
    _lastError = error;
    Log::Error("Scene load failed, keeping the current scene: " + error);
    return false;
  }
  // BuildScene was given the path for its messages. Activate names the new Scene after source, so
  // the plain name goes in here.
  build->source = name;
  return Activate(std::move(build));
}

bool SceneManager::LoadSceneFromText(const std::string& name, const std::string& jsonText, const std::string& source) {
  auto build = SceneBuilder::BuildScene(jsonText, source);
  if (!build->ok()) {
    _lastError = build->message();
    Log::Error("Scene load failed, keeping the current scene: " + _lastError);
    return false;
  }
  build->source = name;
  return Activate(std::move(build));
}

// All roots join the scene before the first goes live, so a root going live already has the others
// beside it. Raw pointers are collected because AddRoot takes over the ownership.
bool SceneManager::Activate(std::unique_ptr<SceneBuild> build) {
  _lastError.clear();
  if (_active) _active->DestroyAll();
  _active = std::make_unique<Scene>(build->source);
  std::vector<GameObject*> roots;
  for (auto& r : build->roots) roots.push_back(_active->AddRoot(std::move(r)));
  build->roots.clear();
  for (GameObject* r : roots) r->GoLive();
  if (Engine* e = Engine::Current()) e->NotifySceneChanged();
  return true;
}

void SceneManager::ResetActive(const std::string& name) {
  if (_active) _active->DestroyAll();
  _active = std::make_unique<Scene>(name);
  if (Engine* e = Engine::Current()) e->NotifySceneChanged();
}

void SceneManager::ProcessPending() {
  if (!_pendingLoad.empty()) {
    // Taken out of the slot before loading, so a LoadScene call made during the load is kept for
    // the next boundary.
    std::string name = std::move(_pendingLoad);
    _pendingLoad.clear();
    if (!LoadSceneNow(name) && _onLoadFailed) _onLoadFailed(name, _lastError);
  }
  // Asynchronous loads: read the file in one frame, build and activate in the next.
  for (size_t i = 0; i < _asyncLoads.size();) {
    AsyncLoad& a = _asyncLoads[i];
    if (a.stage == 0) {
      std::string error;
      if (!ValidSceneName(a.name) || !FileSystem::ReadText(ScenePath(a.name), a.text, error)) {
        a.op->error = ValidSceneName(a.name) ? "scene '" + a.name + "': " + error : "bad scene name '" + a.name + "'";
        Log::Error("Scene load failed, keeping the current scene: " + a.op->error);
        a.op->isDone = true;
        // Copied because the erase ends the life of the entry behind a. The index stays put, as
        // the next entry moves into this slot.
        const std::string name = a.name;
        const std::string error = a.op->error;
        _asyncLoads.erase(_asyncLoads.begin() + static_cast<long>(i));
        if (_onLoadFailed) _onLoadFailed(name, error);
        continue;
      }
      a.stage = 1;
      a.op->progress = 0.5f;
      ++i;
      continue;
    }
    // Reached one call after the read. The entry leaves the queue before activation or the failure
    // handler, so a load queued from there can grow the vector without harm.
    auto build = SceneBuilder::BuildScene(a.text, ScenePath(a.name));
    auto op = a.op;
    std::string name = a.name;
    _asyncLoads.erase(_asyncLoads.begin() + static_cast<long>(i));
    if (!build->ok()) {
      op->error = build->message();
      _lastError = op->error;
      Log::Error("Scene load failed, keeping the current scene: " + op->error);
      op->isDone = true;
      if (_onLoadFailed) _onLoadFailed(name, op->error);
      continue;
    } else {
      build->source = name;
      Activate(std::move(build));
      op->progress = 1.0f;
    }
    op->isDone = true;
  }
}
