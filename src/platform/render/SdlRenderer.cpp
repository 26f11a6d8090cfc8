/*
 * Opens a resizable SDL2 window, gives its renderer to the shared drawing base and presents the
 * finished frames. Creation runs in a fixed order (video subsystem, hints, window, renderer, event
 * watch) and the destructor undoes it backwards. An F11 press travels from the event watch through
 * an atomic flag to the next BeginFrame, which does the switch. BeginFrame and EndFrame also keep
 * the flags by which ReadPixels chooses between the live target and the copy taken before
 * presenting.
 */
#include "SdlRenderer.h"

#include <SDL.h>

#include <charconv>

#include "core/Log.h"

// Both numbers must use up their whole part, so "1280x720" passes while "1280x720p" and "12x7x9"
// fail.
bool WindowOptions::ParseGeometry(std::string_view text, int& width, int& height) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return false;
  int w = 0;
  int h = 0;
  const std::string_view ws = text.substr(0, x);
  const std::string_view hs = text.substr(x + 1);
  auto [pw, ew] = std::from_chars(ws.data(), ws.data() + ws.size(), w);
  auto [ph, eh] = std::from_chars(hs.data(), hs.data() + hs.size(), h);
  if (ew != std::errc() || eh != std::errc() || pw != ws.data() + ws.size() || ph != hs.data() + hs.size())
    return false;
  // Sizes from 16 to 16384 are accepted, ends included; the outputs are written only after this
  // last check.
  if (w < 16 || h < 16 || w > 16384 || h > 16384) return false;
  width = w;
  height = h;
  return true;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Create(const WindowOptions& options, std::string& error) {
  std::unique_ptr<SdlRenderer> r(new SdlRenderer());
  // Video that was already running belongs to someone else: _startedVideo records whether the
  // destructor has to shut it down.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = std::string("cannot start video: ") + SDL_GetError();
      return nullptr;
    }
    r->_startedVideo = true;
  }
  // A named driver wins over the hint. Both hints below have to be set before the window and
  // renderer are created, since SDL consults them at that point.
  std::string driver = options.renderer;
  if (driver.empty()) {
    if (const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) driver = hint;
  }
  const bool software = driver == "software";
  if (!options.renderer.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, options.renderer.c_str());
  // SDL would otherwise back a software window with an OpenGL texture (and load OpenGL).
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  r->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(16, options.width), std::max(16, options.height), flags);
  if (!r->_window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(r->_window, 160, 90);
  // A hardware renderer when there is one, else SDL's software one on the window.
  const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  SDL_Renderer* sdl = software ? SDL_CreateRenderer(r->_window, -1, SDL_RENDERER_SOFTWARE | vsync)
                               : SDL_CreateRenderer(r->_window, -1, SDL_RENDERER_ACCELERATED | vsync);
  // The first fallback drops the demand for a kind of renderer but keeps vsync; the second gives
  // up vsync too.
  if (!sdl) sdl = SDL_CreateRenderer(r->_window, -1, vsync);
  if (!sdl) sdl = SDL_CreateRenderer(r->_window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return nullptr;
  }
  r->Attach(sdl);
  // The watch keeps a raw pointer. It stays valid when the unique_ptr is moved, because the object
  // itself stays where it is on the heap.
  SDL_AddEventWatch(&SdlRenderer::WatchEvent, r.get());
  Log::Info("render: window ", r->width(), "x", r->height(), " pixels via ", r->driverName());
  return r;
}

// Also runs when Create gives up early, so the window may be null. The watch goes first so that no
// event reaches a half-destroyed object, and the SDL renderer goes before its window.
SdlRenderer::~SdlRenderer() {
  SDL_DelEventWatch(&SdlRenderer::WatchEvent, this);
  Detach();
  if (_window) SDL_DestroyWindow(_window);
  if (_startedVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlRenderer::WatchEvent(void* self, SDL_Event* event) {
  // May run wherever SDL queues the event: only record the request here.
  auto* r = static_cast<SdlRenderer*>(self);
  // Auto-repeat events are ignored, so holding F11 down toggles once.
  if (event->type == SDL_KEYDOWN && event->key.keysym.sym == SDLK_F11 && event->key.repeat == 0) {
    r->_toggleRequested = true;
  }
  return 1;
}

int SdlRenderer::width() const {
  int w = 0;
  int h = 0;
  if (sdlRenderer()) SDL_GetRendererOutputSize(sdlRenderer(), &w, &h);
  // At least 1, even without a renderer or after a failed query, so callers can divide by it.
  return std::max(1, w);
}

int SdlRenderer::height() const {
  int w = 0;
  int h = 0;
  if (sdlRenderer()) SDL_GetRendererOutputSize(sdlRenderer(), &w, &h);
  return std::max(1, h);
}

bool SdlRenderer::minimized() const {
  const Uint32 f = _window ? SDL_GetWindowFlags(_window) : 0;
  return (f & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

bool SdlRenderer::fullscreen() const { return _window && (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlRenderer::SetFullscreen(bool on) {
  if (!_window) return;
  if (SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning(std::string("render: fullscreen switch failed: ") + SDL_GetError());
  }
}

// A 1280-point window with a 2560-pixel drawable gives 2; without a usable window size the answer
// is 1.
float SdlRenderer::pixelScale() const {
  int ww = 0;
  int wh = 0;
  if (_window) SDL_GetWindowSize(_window, &ww, &wh);
  return ww > 0 ? static_cast<float>(width()) / static_cast<float>(ww) : 1.0f;
}

void SdlRenderer::BeginFrame() {
  // The exchange reads and clears the request in one step. Several presses between two frames
  // therefore count as one switch, made before drawing starts.
  if (_toggleRequested.exchange(false)) ToggleFullscreen();
  _inFrame = true;
  _hasKept = false;
  SdlRenderBackend::BeginFrame();
}

void SdlRenderer::EndFrame() {
  SDL_Renderer* r = sdlRenderer();
  _inFrame = false;
  if (!r) return;
  // The read-back takes the current target, so the window has to be selected again in case a
  // texture still was.
  SDL_SetRenderTarget(r, nullptr);
  SDL_RenderSetClipRect(r, nullptr);
  // The base version is named outright to read the live pixels. If it fails, _hasKept stays false.
  if (_keepFrame) _hasKept = SdlRenderBackend::ReadPixels(_kept);
  SDL_RenderPresent(r);
}

bool SdlRenderer::ReadPixels(Image& out) {
  if (!_inFrame && _hasKept) {
    out = _kept;
    return true;
  }
  return SdlRenderBackend::ReadPixels(out);
}
