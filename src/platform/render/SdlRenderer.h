#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "render/SdlRenderBackend.h"

struct SDL_Window;
union SDL_Event;

// How the game window opens.
struct WindowOptions {
  std::string title = "Stickrun";
  int width = 1280;  // window size in screen points (--geometry WxH)
  int height = 720;
  bool fullscreen = false;  // desktop-sized fullscreen (--fullscreen); F11 toggles it
  bool vsync = true;
  bool highDpi = true;  // draw at the display's full pixel density
  // SDL's render driver by name ("software", "opengl", ...); empty: $SDL_RENDER_DRIVER, else
  // SDL's choice. The software renderer gets a window without any OpenGL context.
  std::string renderer;
  // Parses "WxH" ("1280x720"; 'X' also accepted). False, leaving the values alone, on bad text.
  static bool ParseGeometry(std::string_view text, int& width, int& height);
};

// The SDL2 window backend: a resizable window, HiDPI aware (frames are drawn at the
// drawable's pixel size), vsync, desktop fullscreen toggled by F11. Frames are drawn straight
// into the window's back buffer, which is undefined once shown: a screenshot reads it before
// presenting (SetKeepFrame), or while the frame is drawn.
// The window's own events (F11, resizes) are watched without consuming them, so whoever
// polls SDL's event queue (the input system) needs to do nothing for them.
class SdlRenderer final : public SdlRenderBackend {
 public:
  // Null (with the reason in `error`) when no window can be opened (no display).
  static std::unique_ptr<SdlRenderer> Create(const WindowOptions& options, std::string& error);
  ~SdlRenderer() override;

  int width() const override;
  int height() const override;
  void BeginFrame() override;
  void EndFrame() override;

  // A minimised (or hidden) window draws nothing visible: the loop may idle instead.
  bool minimized() const;
  bool visible() const override { return !minimized(); }
  bool fullscreen() const;
  void SetFullscreen(bool on);
  void ToggleFullscreen() { SetFullscreen(!fullscreen()); }
  // Drawable pixels per window point (2 on a typical HiDPI display); mouse positions arrive
  // in points.
  float pixelScale() const;
  SDL_Window* window() const { return _window; }

  // While on, each finished frame is read back before it is shown, so ReadPixels and
  // SaveScreenshot after EndFrame give it (one read-back per frame: use it for screenshots).
  void SetKeepFrame(bool on) { _keepFrame = on; }
  // Between frames: the kept frame if there is one, else whatever the back buffer holds.
  bool ReadPixels(Image& out) override;

 private:
  SdlRenderer() = default;
  static int WatchEvent(void* self, SDL_Event* event);

  SDL_Window* _window = nullptr;
  bool _keepFrame = false;
  bool _inFrame = false;
  bool _hasKept = false;
  Image _kept;
  bool _startedVideo = false;
  std::atomic<bool> _toggleRequested{false};
};
