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
  // Parses "WxH" ("1280x720"; 'X' also accepted). False, leaving the values alone, on bad text.
  static bool ParseGeometry(std::string_view text, int& width, int& height);
};

// The SDL2 window backend: a resizable window, HiDPI aware (frames are drawn at the
// drawable's pixel size), vsync, desktop fullscreen toggled by F11. Frames are drawn into a
// texture and copied to the window, so a screenshot can read the last frame at any time.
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

 protected:
  SDL_Texture* outputTarget() const override { return _frame; }

 private:
  SdlRenderer() = default;
  static int WatchEvent(void* self, SDL_Event* event);
  void EnsureFrameTexture();

  SDL_Window* _window = nullptr;
  SDL_Texture* _frame = nullptr;
  int _frameW = 0;
  int _frameH = 0;
  bool _frameUnsupported = false;
  bool _startedVideo = false;
  std::atomic<bool> _toggleRequested{false};
};
