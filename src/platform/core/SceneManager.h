#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AsyncOperation.h"
#include "Scene.h"

class GameObject;
struct SceneBuild;

// The active scene, the survive-load scene, and scene loading.
// Loads take effect at the frame boundary. A scene file that fails to build is reported
// and the current scene keeps running.
class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  Scene* activeScene() { return _active.get(); }
  Scene* persistentScene() { return _persistent.get(); }

  // The folder holding scenes/ and prefabs/ (set by the program from --assets).
  static void SetAssetsDir(std::string dir) { _assetsDir = std::move(dir); }
  static const std::string& assetsDir() { return _assetsDir; }
  static std::string ScenePath(const std::string& name);

  // Replaces the active scene at the next frame boundary. Survive-load objects stay.
  void LoadScene(const std::string& name);
  // Reads and builds the scene over the next frames; it becomes active the moment it is built.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  // Builds and activates a scene now (start-up, tests). Returns false and logs on failure.
  bool LoadSceneNow(const std::string& name);
  // Activates an already parsed scene document now; `source` names it in messages.
  bool LoadSceneFromText(const std::string& name, const std::string& jsonText, const std::string& source);
  const std::string& lastError() const { return _lastError; }
  // Called at the frame boundary where a LoadScene or LoadSceneAsync fails (the current scene
  // stays), with the scene's name and the error. One handler; an empty function removes it.
  using LoadFailedHandler = std::function<void(const std::string& name, const std::string& error)>;
  void SetLoadFailedHandler(LoadFailedHandler handler) { _onLoadFailed = std::move(handler); }

  // Called at the frame boundary.
  void ProcessPending();
  // Replaces the active scene with an empty one of the given name.
  void ResetActive(const std::string& name);
  void DestroyAll();

 private:
  bool Activate(std::unique_ptr<SceneBuild> build);

  std::unique_ptr<Scene> _active;
  std::unique_ptr<Scene> _persistent;
  std::string _pendingLoad;
  struct AsyncLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> op;
    int stage = 0;
    std::string text;
    std::unique_ptr<SceneBuild> build;
  };
  std::vector<AsyncLoad> _asyncLoads;
  std::string _lastError;
  LoadFailedHandler _onLoadFailed;
  static inline std::string _assetsDir = "assets";
};
