#include "GameLoop.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "core/Application.h"
#include "core/DateTime.h"
#include "core/Engine.h"
#include "core/FileSystem.h"
#include "core/GameObject.h"
#include "core/LocalClock.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/SceneManager.h"
#include "core/StateDump.h"
#include "core/Time.h"
#include "device/Device.h"
#include "app/EngineSetup.h"
#include "input/InputSystem.h"
#include "input/SdlInput.h"
#include "physics/PhysicsDebugDraw.h"
#include "render/Camera.h"
#include "render/HeadlessRenderer.h"
#include "render/RenderSystem.h"
#include "render/SdlRenderer.h"
#include <SDL.h>
#include <thread>
#include "store/DataFolder.h"
#include "ui/UIContext.h"
#include "ui/UIEventSystem.h"
#include "store/PlayerPrefs.h"
#include "store/SettingsStore.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "web/WebStorage.h"
#endif

namespace {

constexpr const char* kDefaultClock = "2026-01-05T10:00:00";
constexpr double kHeadlessFrame = 1.0 / 60.0;

int Fail(const std::string& line) {
  std::fprintf(stderr, "stickrun: %s\n", line.c_str());
  return 2;
}

// Everything a run keeps from frame to frame. It lives on the heap: in a browser the frames are
// called by the page's animation frames after Run has returned.
struct Session {
  explicit Session(const Options& options) : o(options) {}
  const Options o;
  SettingsStore store;
  std::unique_ptr<Engine> engine;
  RenderSystem* render = nullptr;
  InputSystem* input = nullptr;
  SdlRenderer* window = nullptr;
  std::ofstream trace;
  long long frame = 0;
  long long frames = 0;
  std::chrono::steady_clock::time_point last;
  bool shot = false;
  int status = 0;

  void TakeShot() {
    if (shot || o.screenshot.empty() || !render->renderer()) return;
    shot = true;
    if (!render->renderer()->SaveScreenshot(o.screenshot))
      status = Fail("cannot write the screenshot '" + o.screenshot + "'");
  }

  bool Running() const { return (frames < 0 || frame < frames) && !Application::quitRequested(); }

  // One frame of the loop.
  void Step() {
    double dt = kHeadlessFrame;
    // A replay runs on the fixed frame time in a window too, so it gives the same run.
    if (!o.headless && !input->replay()) {
      // Real time, capped so a stall (a dragged window) does not jump the game ahead.
      auto now = std::chrono::steady_clock::now();
      dt = std::min(0.1, std::chrono::duration<double>(now - last).count());
      last = now;
      if (Application::neverSleep())
        SDL_DisableScreenSaver();
      else
        SDL_EnableScreenSaver();
    }
    // A window's frame is read back before it is shown when it is the one to keep.
    if (window && !o.screenshot.empty()) {
      window->SetKeepFrame(o.screenshotFrame >= 0 ? frame + 1 == o.screenshotFrame : frames < 0 || frame + 1 == frames);
    }
    engine->Frame(dt);
    ++frame;
    if (trace.is_open() && frame % o.traceEvery == 0) trace << StateDump::Collect(o.traceSections).dump() << '\n';
    if (!o.headless) {
      if (Input::GetKeyDown(KeyCode::F3)) PhysicsDebugDraw::Toggle();
#ifndef __EMSCRIPTEN__
      // While minimised the loop idles instead of spinning.
      if (window && window->minimized()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      const int fps = Application::targetFrameRate();
      if (fps > 0) {
        const auto frameEnd = last + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                         std::chrono::duration<double>(1.0 / fps));
        if (frameEnd > std::chrono::steady_clock::now()) std::this_thread::sleep_until(frameEnd);
      }
#endif
    }
    if (o.screenshotFrame >= 0 && frame == o.screenshotFrame) TakeShot();
  }

  // After the last frame: the screenshot, the recording and the state dump, then Close.
  int Finish() {
    TakeShot();
    if (!o.record.empty() && input->recorder() && !input->recorder()->WriteFile(o.record, static_cast<int>(frame))) {
      status = Fail("cannot write the recording '" + o.record + "'");
    }
    if (!o.dumpState.empty()) {
      std::string error;
      if (!StateDump::Write(o.dumpState, error)) status = Fail(error);
    }
    StateDump::AddSection("scene", nullptr);
    return Close();
  }

  // The engine closes, the store is flushed and let go, the log closed. Returns the exit status.
  int Close() {
    engine.reset();
    store.Flush();
    StateDump::AddSection("prefs", nullptr);
    PlayerPrefs::SetStore(nullptr);
    Log::CloseFile();
    SDL_Quit();
    return status;
  }
};

#ifdef __EMSCRIPTEN__
// The browser's frame: one step, then the saved files copied to the page's storage when the
// store committed a change; the run's end when it stops.
void BrowserFrame(void* arg) {
  auto* session = static_cast<Session*>(arg);
  if (!session->Running()) {
    emscripten_cancel_main_loop();
    session->Finish();
    WebStorage::Persist();
    delete session;
    return;
  }
  const unsigned long long commits = session->store.commits();
  session->Step();
  if (session->store.commits() != commits) WebStorage::Persist();
}
#endif

}  // namespace

std::string GameLoop::FindAssets(const std::string& option) {
  if (!option.empty()) return option;
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (auto dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
      // A build or source tree has assets/ above the program; an installed tree share/stickrun/.
      for (auto candidate : {dir / "assets", dir / "share" / "stickrun" / "assets"}) {
        if (std::filesystem::exists(candidate / "scenes", ec)) return candidate.string();
      }
      if (dir == dir.root_path()) break;
    }
  }
  return std::string(STICKRUN_SOURCE_DIR) + "/assets";
}

int GameLoop::Run(const Options& o, const Hooks& hooks) {
  const std::string assets = FindAssets(o.assetsDir);
  const std::string startScene = o.scene.empty() ? "boot" : o.scene;
  SceneManager::SetAssetsDir(assets);
  if (!FileSystem::Exists(SceneManager::ScenePath(startScene))) {
    return Fail("cannot find the scene '" + startScene + "' in the game data folder '" + assets +
                "' (use --assets DIR)");
  }

  const std::string dataDir = DataFolder::Resolve(o.dataDir);
  if (dataDir.empty()) return Fail("cannot use the data folder '" + o.dataDir + "'");
  Application::SetPersistentDataPath(dataDir);
  Application::SetHeadless(o.headless);
  if (o.headless) Log::SetStderrMinLevel(LogLevel::Warning);
  Log::OpenFile(dataDir);
  Log::Info("Stickrun ", STICKRUN_VERSION, (o.headless ? " headless" : ""), ", data in ", dataDir, ", game data in ",
            assets);

  auto session = std::make_unique<Session>(o);
  SettingsStore& store = session->store;
  // The window opens while the store opens on a worker (both take tens of milliseconds), so
  // the first frame shows sooner.
  std::unique_ptr<SdlRenderer> sdlWindow;
  std::string windowError;
  {
#ifdef __EMSCRIPTEN__
    // No threads in the browser: the store opens first.
    store.Open(dataDir);
#else
    std::thread opener([&store, &dataDir] { store.Open(dataDir); });
#endif
    bool displayKnown = true;
#if defined(__linux__) && !defined(__ANDROID__)
    // (Without one the run stops below with its own message, before any window.)
    displayKnown = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
#endif
    if (!o.headless && displayKnown) {
      WindowOptions wo;
      wo.width = o.width;
      wo.height = o.height;
      wo.fullscreen = o.fullscreen;
      wo.renderer = o.renderer;
      sdlWindow = SdlRenderer::Create(wo, windowError);
    }
#ifndef __EMSCRIPTEN__
    opener.join();
#endif
  }
  PlayerPrefs::SetStore(&store);

  const unsigned seed = o.seed ? *o.seed
                        : o.headless
                            ? 1u
                            : static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
  Random::InitState(seed);

  if (!o.clock.empty()) {
    auto start = DateTime::Parse(o.clock);
    if (!start) {
      PlayerPrefs::SetStore(nullptr);
      return Fail("option --clock: '" + o.clock + "' is not YYYY-MM-DDTHH:MM:SS");
    }
    LocalClock::UseSimulated(*start);
  } else if (o.headless) {
    LocalClock::UseSimulated(*DateTime::Parse(kDefaultClock));
  } else {
    LocalClock::UseReal();
  }

  StateDump::AddSection("prefs", [&store] {
    nlohmann::json prefs = nlohmann::json::object();
    for (const std::string& key : store.Keys()) {
      const SettingValue* v = store.Find(key);
      if (!v) continue;
      std::visit([&](const auto& x) { prefs[key] = x; }, *v);
    }
    return prefs;
  });

  {
    session->engine = std::make_unique<Engine>();
    Engine& engine = *session->engine;
    StateDump::AddSection("scene", [&engine] {
      Scene* s = engine.scenes().activeScene();
      return nlohmann::json(s ? s->name() : "");
    });
    StateDump::AddSection("frame", [] { return nlohmann::json(Time::frameCount()); });
    // The last address the game asked to open (a headless run opens none).
    StateDump::AddSection("openedUrl", [] { return nlohmann::json(Device::LastOpenedURL()); });
    EngineSetup::AddStandardSystems(engine, {o.headless});
    InputSystem* input = engine.GetSystem<InputSystem>();
    std::optional<int> replayEnd;
    if (!o.replay.empty()) {
      auto replay = std::make_unique<InputReplay>();
      if (!replay->LoadFile(o.replay) || !replay->ok()) {
        const auto& errors = replay->errors();
        PlayerPrefs::SetStore(nullptr);
        return Fail(errors.empty() ? "cannot read the replay '" + o.replay + "'" : errors.front());
      }
      replayEnd = replay->endFrame();
      // A replay's "click" lines press buttons by their object path.
      replay->SetClickHandler([&engine](const std::string& path) {
        UIEventSystem* ui = engine.GetSystem<UIEventSystem>();
        return ui && ui->ClickByPath(path);
      });
      input->SetReplay(std::move(replay));
    }
    if (!o.record.empty()) input->StartRecording();
    if (hooks.storeReady) hooks.storeReady(o);

    // The renderer: a window, or an offscreen image when a headless run takes a screenshot.
    RenderSystem* render = engine.GetSystem<RenderSystem>();
    session->render = render;
    session->input = input;
    SdlRenderer*& window = session->window;
#if defined(__linux__) && !defined(__ANDROID__)
    // Without a display SDL may still "open" a window on an offscreen driver and run unseen.
    if (!o.headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
      PlayerPrefs::SetStore(nullptr);
      return Fail(
          "no display to open a window on (DISPLAY is not set); run with --headless, or start a display "
          "(e.g. Xvfb :1 &) and set DISPLAY=:1");
    }
#endif
    if (!o.headless) {
      if (!sdlWindow) {
        PlayerPrefs::SetStore(nullptr);
        return Fail("cannot open a window: " + windowError + " (use --headless)");
      }
      window = sdlWindow.get();
      render->SetRenderer(std::move(sdlWindow));
      auto backend = std::make_unique<SdlInput>(input->input());
      backend->SetPointerScale(window->pixelScale(), window->pixelScale());
      backend->SetPauseHandler([&engine](bool paused) { engine.SendApplicationPause(paused); });
      backend->SetQuitHandler([] { Application::Quit(); });
      input->SetBackend(std::move(backend));
    } else if (!o.screenshot.empty()) {
      render->SetRenderer(std::make_unique<HeadlessRenderer>(o.width, o.height));
    }
    if (o.headless) {
      // Drawn or not, a headless run has a screen of the asked size: replayed touches and
      // clicks land on the same buttons, so a run does not change with --screenshot.
      const Vector2 screen{static_cast<float>(o.width), static_cast<float>(o.height)};
      render->SetScreenSize(screen);
      input->input().SetScreenSize(o.width, o.height);
      Camera::SetScreenSize(screen);
      UIContext::SetScreenSize(screen);
    }

    std::ofstream& trace = session->trace;
    if (!o.trace.empty()) {
      trace.open(o.trace, std::ios::trunc);
      if (!trace) {
        PlayerPrefs::SetStore(nullptr);
        return Fail("cannot write the trace '" + o.trace + "'");
      }
    }

    if (!engine.scenes().LoadSceneNow(startScene)) {
      session->status = Fail(engine.scenes().lastError());
      StateDump::AddSection("scene", nullptr);
      return session->Close();
    }
    session->frames = o.frames >= 0 ? o.frames : replayEnd ? *replayEnd : (o.headless ? 0 : -1);
    session->last = std::chrono::steady_clock::now();
  }
#ifdef __EMSCRIPTEN__
  // The page's animation frames drive the loop from here; this call does not return.
  emscripten_set_main_loop_arg(BrowserFrame, session.release(), 0, 1);
  return 0;
#else
  while (session->Running()) session->Step();
  return session->Finish();
#endif
}
