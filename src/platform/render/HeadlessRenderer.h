#pragma once
#include <memory>
#include <vector>

#include "render/Renderer.h"
#include "render/SoftwareRasterizer.h"

struct SDL_Surface;

// Draws into an offscreen image (an SDL_Surface of ARGB8888) on the CPU with the software
// rasteriser: no display needed, so headless runs, tests and benchmarks draw and take
// screenshots. Picture and glyph rasters live in images; the fish-eye transition draws
// the captured frame through its mesh as textured triangles.
class HeadlessRenderer final : public Renderer {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  // Sizes are clamped to 1..16384. Check ok(): creating the image can fail (out of memory).
  explicit HeadlessRenderer(int width = kDefaultWidth, int height = kDefaultHeight);
  ~HeadlessRenderer() override;
  HeadlessRenderer(const HeadlessRenderer&) = delete;
  HeadlessRenderer& operator=(const HeadlessRenderer&) = delete;

  bool ok() const { return _surface != nullptr; }
  int width() const override { return _width; }
  int height() const override { return _height; }
  // A new image of the given size (the old content is lost).
  bool Resize(int width, int height);

  void BeginFrame() override;
  void Clear(Color color) override;
  void EndFrame() override {}
  bool BeginCapture() override;
  void EndCapture(const WarpPicture& picture) override;
  bool ReadPixels(Image& out) override;
  bool SaveScreenshot(const std::string& path) override;

  // The image drawn into (owned here).
  SDL_Surface* surface() const { return _surface; }

 protected:
  void Submit(const DrawList& list) override;

 private:
  bool Create(int width, int height);
  void Release();
  static PixelBuffer BufferOf(SDL_Surface* s);

  // Picture and glyph raster pages: ARGB8888 images.
  struct Pages final : PictureAtlas::Backend {
    const void* CreatePage(int size) override;
    void DestroyPage(const void* page) override;
    void UploadToPage(const void* page, const PixelRect& where, const PixelBuffer& pixels) override;
  };

  SDL_Surface* _surface = nullptr;
  SDL_Surface* _capture = nullptr;
  SDL_Surface* _target = nullptr;  // _surface, or _capture while capturing
  std::unique_ptr<Pages> _pages;
  int _width = 0;
  int _height = 0;
};
