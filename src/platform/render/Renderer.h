#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "render/DrawList.h"
#include "render/GlyphAtlas.h"
#include "render/Painter.h"
#include "render/PictureAtlas.h"
#include "render/View.h"
#include "render/WarpMesh.h"

// An RGBA image read back from an output: rows top first, 4 bytes per pixel (r, g, b, a).
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
  };
  // The pixel at (x, y) from the top-left; transparent black outside.
  Pixel At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
};

// Draws a frame onto an output image (a window or an offscreen image). Shapes are cut into
// triangles here, text into quads of glyph rasters and pictures into quads of their rasters;
// the backends submit the triangles and keep the raster pages.
//
// A frame: BeginFrame(), Clear(colour), then drawing (SetView and SetSortKey choose where
// and in which order it lands), Flush() to submit what was drawn, sorted by (sorting layer,
// order in layer, depth, submission order); more drawing and flushes (overlays); EndFrame() shows
// it. Between BeginCapture() and EndCapture(warp), drawing lands on an offscreen frame that
// EndCapture then draws through the warp mesh (full-screen transitions).
class Renderer : public Painter {
 public:
  ~Renderer() override = default;

  // The output's size in pixels (a HiDPI window's drawable size).
  virtual int width() const = 0;
  virtual int height() const = 0;
  Vector2 outputSize() const { return {static_cast<float>(width()), static_cast<float>(height())}; }
  // False while nothing drawn can be seen (a minimised window): the render system then skips
  // drawing, and the program's loop may idle.
  virtual bool visible() const { return true; }

  virtual void BeginFrame();
  virtual void Clear(Color color) = 0;
  // Submits what was drawn since the last flush, sorted.
  void Flush();
  virtual void EndFrame() = 0;

  // False when the backend cannot capture (the frame is then drawn as usual).
  virtual bool BeginCapture() = 0;
  virtual void EndCapture(const WarpPicture& picture) = 0;
  bool capturing() const { return _capturing; }

  // The last finished output (or the frame in progress) as an image.
  virtual bool ReadPixels(Image& out) = 0;
  // Writes the output to a PNG file. False (and logged) on failure.
  virtual bool SaveScreenshot(const std::string& path) = 0;

  void SetView(const View& view);
  const View& view() const { return _view; }
  // Sorting of what is drawn next: sorting layer index, order in layer, and world z (among
  // equal layer and order, larger z is farther and drawn first).
  void SetSortKey(int layer, int order, float depth = 0.0f) { _list.SetKey(layer, order, depth); }

  // ---- Painter ----
  void FillPolygon(std::span<const Vector2> points, Color color) override;
  void StrokePolyline(std::span<const Vector2> points, float width, Color color, bool closed) override;
  void StrokePolylineStyled(std::span<const Vector2> points, float width, Color color, bool closed,
                            const StrokeStyle& style) override;
  void FillCircle(Vector2 center, float radius, Color color) override;
  void FillEllipse(Vector2 center, Vector2 radii, Color color) override;
  void FillTriangles(std::span<const Vector2> points, std::span<const Color> colors) override;
  void DrawText(std::string_view text, Vector2 position, float size, Color color, TextAlign align = TextAlign::Left,
                bool bold = false) override;
  bool DrawPicture(const Picture& picture, Color tint) override;
  Vector2 MeasureText(std::string_view text, float size, bool bold = false) override;
  void PushTransform(const Affine2& localToParent) override;
  void PopTransform() override;
  void PushClipRect(const Rect& rect) override;
  void PopClipRect() override;
  float unitsPerPixel() const override { return _unitsPerPixel; }

  // Counts of the frame so far (for benchmarks and tests).
  struct Stats {
    uint64_t triangles = 0;
    uint64_t submits = 0;  // batches handed to the backend
    uint64_t texts = 0;
    uint64_t pictures = 0;  // pictures drawn from rasters
  };
  const Stats& stats() const { return _stats; }
  // The picture rasters, or null when the backend keeps none.
  const PictureAtlas* pictureAtlas() const { return _pictures.get(); }
  // The glyph rasters, or null when the backend keeps none.
  const GlyphAtlas* glyphAtlas() const { return _glyphs.get(); }

 protected:
  // Submits a sorted list. Textures in it stay valid until the end of the frame.
  virtual void Submit(const DrawList& list) = 0;

  // Added to every output position: SDL's software rasteriser cuts positions to whole
  // pixels, so its backend sets half a pixel to make that a rounding.
  void SetPixelBias(float bias) {
    _pixelBias = bias;
    UpdateCurrent();
  }
  float pixelBias() const { return _pixelBias; }
  // Backends that can hold textures keep picture and glyph rasters in pages made through
  // `backend` (the fonts start loading now); Release drops them (before the backend's textures
  // go away). Without them pictures are tessellated and text is not drawn.
  void UseAtlases(PictureAtlas::Backend& backend) {
    _pictures = std::make_unique<PictureAtlas>(backend);
    _glyphs = std::make_unique<GlyphAtlas>(backend);
  }
  void ReleaseAtlases() {
    _pictures.reset();
    _glyphs.reset();
  }
  void CountSubmit(uint64_t triangles) {
    _stats.triangles += triangles;
    ++_stats.submits;
  }
  bool _capturing = false;

 private:
  void Emit(std::span<const Vector2> localTriangles, Color color);
  void UpdateCurrent();
  int TextPixelHeight(float size) const;

  DrawList _list;
  std::unique_ptr<PictureAtlas> _pictures;
  std::unique_ptr<GlyphAtlas> _glyphs;
  View _view;
  std::vector<Affine2> _stack;  // cumulative local-to-view transforms
  Affine2 _current{};           // local units → pixels
  float _unitsPerPixel = 1.0f;
  float _pixelBias = 0.0f;
  std::vector<PixelRect> _clips;  // the clip stack, in pixels
  std::vector<Vector2> _scratch;
  Stats _stats;
};
