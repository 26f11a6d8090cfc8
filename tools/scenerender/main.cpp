// Plays a scene headless for a few frames and writes a PNG of the last one, to look at a
// level or a sandbox scene without the game around it:
//   scenerender SCENE OUT.png [--frames N] [--size WxH] [--assets DIR]
// SCENE is a scene name ("sandbox_render", "12") looked up in the assets' scenes folder.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/EngineSetup.h"
#include "app/GameLoop.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/SceneManager.h"
#include "render/HeadlessRenderer.h"
#include "render/RenderSystem.h"
#include "render/SdlRenderer.h"

namespace {
int Usage() {
  std::fprintf(stderr, "usage: scenerender SCENE OUT.png [--frames N] [--size WxH] [--assets DIR]\n");
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string scene = argv[1];
  const std::string out = argv[2];
  int frames = 30;
  int width = 1280;
  int height = 720;
  std::string assets;
  for (int i = 3; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc) {
      frames = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--size" && i + 1 < argc) {
      if (!WindowOptions::ParseGeometry(argv[++i], width, height)) return Usage();
    } else if (a == "--assets" && i + 1 < argc) {
      assets = argv[++i];
    } else {
      return Usage();
    }
  }
  SceneManager::SetAssetsDir(GameLoop::FindAssets(assets));
  Engine engine;
  // The game's standard systems (physics names the layers scenes use; the bridge draws
  // skeletons and canvases), drawing into an offscreen image.
  EngineSetup::AddStandardSystems(engine, {true});
  auto* rs = engine.GetSystem<RenderSystem>();
  rs->SetRenderer(std::make_unique<HeadlessRenderer>(width, height));
  if (!engine.scenes().LoadSceneNow(scene)) {
    std::fprintf(stderr, "scenerender: %s\n", engine.scenes().lastError().c_str());
    return 1;
  }
  for (int f = 0; f < frames; ++f) engine.Frame(1.0 / 60.0);
  if (!rs->renderer()->SaveScreenshot(out)) return 1;
  std::printf("scenerender: %s after %d frames -> %s (%zu drawn, %zu off view)\n", scene.c_str(), frames, out.c_str(),
              rs->lastDrawnCount(), rs->lastCulledCount());
  return 0;
}
