#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "render/DrawList.h"
#include "render/PictureAtlas.h"

// Lines of text drawn from glyphs rasterised once per pixel height into texture pages (the
// same page backend as the picture rasters). Lines are shaped with HarfBuzz and rasterised with
// FreeType exactly as SDL_ttf lays out and renders a line (same hinting, positions, line box),
// so a line drawn from glyphs shows the pixels a whole-line raster showed, and its measured
// width is the one SDL_ttf gives. Text is white; the caller tints it by vertex colour.
// The font is DejaVu Sans (regular and bold), found at run time (see FindFont) and read on a
// worker from construction on; without it text is not drawn and this is logged once.
// When the pages are full, every raster is dropped at the next frame and made again on use.
class GlyphAtlas {
 public:
  // One glyph of a laid-out line: its raster (null page: nothing to draw) and where the
  // raster's top-left lands, in pixels from the line box's top-left.
  struct Placed {
    const void* page = nullptr;
    PixelRect rect;
    int x = 0;
    int y = 0;
  };
  struct Line {
    int width = 0;  // the line box, in pixels of the asked height
    int height = 0;
    // Glyph positions and rasters are at `scale` times smaller than the asked height when it is
    // above kMaxRasterHeight (the caller scales them up).
    float scale = 1.0f;
    std::vector<Placed> glyphs;
  };

  explicit GlyphAtlas(PictureAtlas::Backend& backend, int pageSize = kPageSize, int maxPages = kMaxPages);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // The line (no '\n') at a line height of `pixelHeight`, its glyphs in the pages; null when it
  // cannot be drawn (no font, empty). Valid until the next call or frame.
  const Line* Get(std::string_view text, int pixelHeight, bool bold);
  // Width in pixels of a line at a line height of `pixelHeight`; false without a font.
  bool Measure(std::string_view text, int pixelHeight, bool bold, int& width);
  // Marks a new frame; drops every raster when the pages ran full.
  void NextFrame();

  size_t pageCount() const { return _pages.size(); }
  size_t glyphCount() const { return _glyphs.size(); }
  uint64_t rastersMade() const { return _made; }
  int pageSize() const { return _pageSize; }

  static constexpr int kPageSize = 512;
  static constexpr int kMaxPages = 8;
  // Taller lines are rasterised at this height and drawn scaled up.
  static constexpr int kMaxRasterHeight = 256;

  // The font file to use: $STICKRUN_FONT / $STICKRUN_FONT_BOLD, the assets' fonts folder, then
  // the usual system places of DejaVu Sans. Empty when none exists.
  static std::string FindFont(bool bold);

 private:
  struct Fonts;
  struct Size;
  struct Glyph {
    int left = 0;  // the bitmap's offset from the pen, as FreeType gives it (top up)
    int top = 0;
    int width = 0;
    int height = 0;
    bool placed = false;
    const void* page = nullptr;
    PixelRect rect;  // in the page, without the transparent border
  };
  struct Shaped {
    int width = 0;
    int height = 0;
    struct At {
      Glyph* glyph;
      uint32_t index;
      int x;  // the pen's pixel, line box coordinates (y down, at the baseline)
      int y;
    };
    std::vector<At> glyphs;
    uint64_t lastUsed = 0;
  };

  void WaitForFonts();
  Size* SizeFor(bool bold, int pixelHeight);
  Shaped* Shape(std::string_view text, int pixelHeight, bool bold);
  Glyph* GlyphOf(Size& size, uint32_t index, bool bold);
  bool Place(Size& size, uint32_t index, Glyph& g);
  bool Allocate(int w, int h, const void*& page, PixelRect& rect);
  void DropRasters();

  PictureAtlas::Backend& _backend;
  int _pageSize;
  int _maxPages;
  std::unique_ptr<Fonts> _fonts;
  std::thread _loader;
  bool _loaded = false;
  struct Shelf {
    int y = 0;
    int height = 0;
    int x = 0;
  };
  struct Page {
    const void* handle = nullptr;
    std::vector<Shelf> shelves;
    int nextY = 0;
  };
  std::vector<Page> _pages;
  std::unordered_map<uint64_t, Glyph> _glyphs;  // (weight, point size, glyph index)
  std::unordered_map<std::string, Shaped> _lines;
  std::vector<uint32_t> _scratch;
  Line _line;
  uint64_t _frame = 1;
  uint64_t _made = 0;
  bool _full = false;
};
