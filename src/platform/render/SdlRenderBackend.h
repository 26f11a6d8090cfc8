#pragma once
#include <memory>
#include <string>
#include <vector>

#include "render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

// The drawing shared by the SDL backends: triangles through SDL_RenderGeometry, picture and
// glyph rasters in static textures, captures into a target texture, read-back and PNG
// screenshots.
// Subclasses own the SDL renderer's output (a window or a surface) and hand the renderer over
// with Attach; this class then owns the SDL renderer.
class SdlRenderBackend : public Renderer {
 public:
  ~SdlRenderBackend() override;

  void BeginFrame() override;
  void Clear(Color color) override;
  bool BeginCapture() override;
  void EndCapture(const WarpPicture& picture) override;
  bool ReadPixels(Image& out) override;
  bool SaveScreenshot(const std::string& path) override;

  SDL_Renderer* sdlRenderer() const { return _renderer; }
  // The SDL renderer's driver ("software", "opengl", ...).
  std::string driverName() const;

 protected:
  SdlRenderBackend() = default;
  // Takes ownership of `renderer`.
  void Attach(SDL_Renderer* renderer);
  // Releases textures, the raster pages and the SDL renderer (before the output goes away).
  void Detach();
  // Where the finished frame is drawn: null for the renderer's own output (a window's back
  // buffer).
  virtual SDL_Texture* outputTarget() const { return nullptr; }

  void Submit(const DrawList& list) override;

 private:
  bool EnsureCaptureTexture();

  // Picture and glyph raster pages: static textures of the SDL renderer.
  struct Pages final : PictureAtlas::Backend {
    SDL_Renderer* renderer = nullptr;
    const void* CreatePage(int size) override;
    void DestroyPage(const void* page) override;
    void UploadToPage(const void* page, const PixelRect& where, const PixelBuffer& pixels) override;
  };

  SDL_Renderer* _renderer = nullptr;
  Pages _pages;
  SDL_Texture* _capture = nullptr;
  int _captureW = 0;
  int _captureH = 0;
  std::vector<int> _indices;
  std::vector<DrawVertex> _warped;
  bool _captureFailedLogged = false;
  bool _capturedLastFrame = false;
};
