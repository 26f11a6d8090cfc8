#pragma once
#include "render/SdlRenderBackend.h"

struct SDL_Surface;

// Draws into an offscreen image through SDL's software renderer: no display needed, so
// headless runs, tests and benchmarks can draw and take screenshots.
class HeadlessRenderer final : public SdlRenderBackend {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  // Sizes under 1 pixel become 1. Check ok(): creating the image can fail (out of memory).
  explicit HeadlessRenderer(int width = kDefaultWidth, int height = kDefaultHeight);
  ~HeadlessRenderer() override;

  bool ok() const { return sdlRenderer() != nullptr; }
  int width() const override { return _width; }
  int height() const override { return _height; }
  // A new image of the given size (the old content is lost).
  bool Resize(int width, int height);
  void EndFrame() override {}

  // The image drawn into (owned here).
  SDL_Surface* surface() const { return _surface; }

 private:
  bool Create(int width, int height);

  SDL_Surface* _surface = nullptr;
  int _width = 0;
  int _height = 0;
};
