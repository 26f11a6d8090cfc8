/*
 * Picks the assets folder for one test: the argument first, then the STICKRUN_ASSETS variable,
 * otherwise the current one. The destructor puts the previous folder back.
 */
#include "TestEngine.h"

#include <cstdlib>

TestEngine::TestEngine(const std::string& assetsDir) : _oldAssets(SceneManager::assetsDir()) {
  if (!assetsDir.empty()) {
    SceneManager::SetAssetsDir(assetsDir);
  } else if (const char* env = std::getenv("STICKRUN_ASSETS")) {
    SceneManager::SetAssetsDir(env);
  }
  _engine.scenes().ResetActive("test");
}

TestEngine::~TestEngine() { SceneManager::SetAssetsDir(_oldAssets); }

bool TestEngine::Load(const std::string& jsonText, const std::string& name) {
  return _engine.scenes().LoadSceneFromText(name, jsonText, name + ".json");
}
