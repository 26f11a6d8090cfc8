#include "HeadlessRenderer.h"

#include <SDL.h>

#include <algorithm>

#include "core/Log.h"

HeadlessRenderer::HeadlessRenderer(int width, int height) { Create(width, height); }

HeadlessRenderer::~HeadlessRenderer() {
  Detach();
  if (_surface) SDL_FreeSurface(_surface);
}

bool HeadlessRenderer::Create(int width, int height) {
  Detach();
  if (_surface) SDL_FreeSurface(_surface);
  _width = std::clamp(width, 1, 16384);
  _height = std::clamp(height, 1, 16384);
  _surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!_surface) {
    Log::Error(std::string("headless renderer: cannot create the image: ") + SDL_GetError());
    return false;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(_surface);
  if (!r) {
    Log::Error(std::string("headless renderer: ") + SDL_GetError());
    return false;
  }
  Attach(r);
  return true;
}

bool HeadlessRenderer::Resize(int width, int height) { return Create(width, height); }
