/*
 * Turns text into positioned glyph rectangles on texture pages, with FreeType making the rasters
 * and HarfBuzz the layout. The constructor finds the font files and has them opened on a worker;
 * the first request that needs a font waits for it. Shape lays out a line and caches it with
 * pointers to shared glyph records, and Get places the glyphs that have no raster yet through
 * Place and Allocate. When the pages fill up, further glyphs go undrawn until NextFrame drops all
 * rasters, after which they are made again on demand.
 */
#include "GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/SceneManager.h"

namespace {
constexpr int kPadding = 1;           // transparent pixels around a raster (sampling at its edges)
constexpr int kMeasurePt = 100;       // the point size whose line height gives pixels per point
constexpr size_t kMaxSizes = 48;      // point sizes kept open per weight
constexpr size_t kMaxLines = 2048;    // laid-out lines kept
constexpr size_t kMaxGlyphs = 16384;  // glyph records kept
// Boxes, rasters and HarfBuzz advances all use these same flags; different hinting between them
// would make the spacing disagree with the pixels.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;

// 26.6 fixed point to whole pixels, as SDL_ttf rounds them.
int Floor26(FT_Pos v) { return static_cast<int>((v & -64) / 64); }
// Adding 63 first rounds up: 130 (just over 2 pixels) becomes 193 and gives 3, where Floor26 gives
// 2. A whole 128 gives 2 in both.
int Ceil26(FT_Pos v) { return Floor26(v + 63); }
}  // namespace

// One open point size of a face. The struct frees nothing itself: DropSizes releases both handles.
struct GlyphAtlas::Size {
  FT_Size size = nullptr;
  hb_font_t* hb = nullptr;
  int pt = 0;
  int ascent = 0;  // pixels above the baseline
  int height = 0;  // the line box
};

// Owns the FreeType and HarfBuzz objects. The loader thread has it to itself until it is joined.
struct GlyphAtlas::Fonts {
  struct Face {
    std::string path;
    std::vector<unsigned char> bytes;  // FreeType reads the face from memory
    FT_Face face = nullptr;
    FT_Size defaultSize = nullptr;
    float heightPerPoint = 0.0f;
    std::string error;  // why there is no face (logged on the main thread)
    std::unordered_map<int, std::unique_ptr<Size>> sizes;
  };
  FT_Library library = nullptr;
  Face faces[2];  // regular, bold
  hb_buffer_t* buffer = nullptr;

  // Runs on the loader thread.
  void Load() {
    if (FT_Init_FreeType(&library) != 0) {
      library = nullptr;
      for (Face& f : faces) f.error = "text: the font library failed to start";
      return;
    }
    for (int w = 0; w < 2; ++w) {
      Face& f = faces[w];
      if (f.path.empty()) {
        f.error = std::string("text: no ") + (w ? "bold " : "") +
                  "DejaVu Sans font found (set STICKRUN_FONT or install fonts-dejavu-core); text is not drawn";
        continue;
      }
      std::ifstream in(f.path, std::ios::binary);
      f.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      if (f.bytes.empty() ||
          FT_New_Memory_Face(library, f.bytes.data(), static_cast<FT_Long>(f.bytes.size()), 0, &f.face) != 0 ||
          !FT_IS_SCALABLE(f.face)) {
        // A face that opened but is not scalable is closed before its bytes are cleared, since
        // FreeType still reads from them.
        if (f.face) FT_Done_Face(f.face);
        f.face = nullptr;
        f.bytes.clear();
        f.error = "text: cannot open font " + f.path;
        continue;
      }
      // The size that came with the face is remembered, so there is one to activate whenever the
      // others are freed.
      f.defaultSize = f.face->size;
      FT_Set_Char_Size(f.face, 0, kMeasurePt * 64, 0, 0);
      const FT_Fixed scale = f.face->size->metrics.y_scale;
      const int height = Ceil26(FT_MulFix(f.face->ascender - f.face->descender, scale));
      f.heightPerPoint = height > 0 ? static_cast<float>(height) / static_cast<float>(kMeasurePt) : 1.17f;
    }
    buffer = hb_buffer_create();
  }

  void DropSizes(Face& f) {
    // Leaves the face on its own size before the rest are destroyed, so that it is not left on one
    // about to go.
    if (f.face && f.defaultSize) FT_Activate_Size(f.defaultSize);
    for (auto& [pt, s] : f.sizes) {
      if (s->hb) hb_font_destroy(s->hb);
      if (s->size) FT_Done_Size(s->size);
    }
    f.sizes.clear();
  }

  // Children go before parents: sizes, then their face, then the library. The font bytes are
  // members and outlive this body, so they are still there when the face closes.
  ~Fonts() {
    for (Face& f : faces) {
      DropSizes(f);
      if (f.face) FT_Done_Face(f.face);
    }
    if (buffer) hb_buffer_destroy(buffer);
    if (library) FT_Done_FreeType(library);
  }
};

GlyphAtlas::GlyphAtlas(PictureAtlas::Backend& backend, int pageSize, int maxPages)
    : _backend(backend),
      _pageSize(std::max(64, pageSize)),
      _maxPages(std::max(1, maxPages)),
      _fonts(std::make_unique<Fonts>()) {
  // The paths are found here (the assets folder is set on this thread); the files are read
  // and opened on a worker while the program goes on starting.
  _fonts->faces[0].path = FindFont(false);
  _fonts->faces[1].path = FindFont(true);
#ifdef __EMSCRIPTEN__
  // No threads in the browser: read at once (from the page's in-memory files, so quickly).
  _fonts->Load();
#else
  // The thread holds a bare pointer to the Fonts, so the paths are set before it starts and the
  // destructor joins it before releasing them.
  _loader = std::thread([f = _fonts.get()] { f->Load(); });
#endif
}

GlyphAtlas::~GlyphAtlas() {
  if (_loader.joinable()) _loader.join();
  for (Page& p : _pages) {
    if (p.handle) _backend.DestroyPage(p.handle);
  }
  _fonts.reset();
}

// An environment variable wins only if it names an existing file; otherwise the assets folder and
// then the system folders are tried in order. An empty result makes Load record an error for that
// weight.
std::string GlyphAtlas::FindFont(bool bold) {
  if (const char* env = std::getenv(bold ? "STICKRUN_FONT_BOLD" : "STICKRUN_FONT")) {
    if (*env && FileSystem::Exists(env)) return env;
  }
  const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  const std::string candidates[] = {
      FileSystem::Join(FileSystem::Join(SceneManager::assetsDir(), "fonts"), file),
      std::string("/usr/share/fonts/truetype/dejavu/") + file,
      std::string("/usr/share/fonts/TTF/") + file,
      std::string("/usr/share/fonts/dejavu/") + file,
      std::string("/usr/local/share/fonts/") + file,
      std::string("/system/fonts/") + file,
  };
  for (const std::string& c : candidates) {
    if (FileSystem::Exists(c)) return c;
  }
  return {};
}

// Blocks until the loader has finished, then logs its errors once, on the calling thread. Font
// data is read only after this.
void GlyphAtlas::WaitForFonts() {
  if (_loaded) return;
  if (_loader.joinable()) _loader.join();
  _loaded = true;
  for (const Fonts::Face& f : _fonts->faces) {
    if (!f.error.empty()) Log::Warning(f.error);
  }
}

// Returns the size with its FT_Size active on the face, which GlyphOf, Place and shaping rely on
// because FreeType loads glyphs at the active size. Null means no usable font. At 1.17 pixels per
// point, a height of 35 gives 29.9, so 30 points.
GlyphAtlas::Size* GlyphAtlas::SizeFor(bool bold, int pixelHeight) {
  WaitForFonts();
  Fonts::Face& f = _fonts->faces[bold ? 1 : 0];
  if (!f.face || !_fonts->buffer) return nullptr;
  // The point size whose line box is `pixelHeight` tall.
  const int pt = std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelHeight) / f.heightPerPoint)));
  auto it = f.sizes.find(pt);
  if (it != f.sizes.end()) {
    FT_Activate_Size(it->second->size);
    return it->second.get();
  }
  // All sizes of the weight go at once, so a Size pointer must not be kept across another SizeFor
  // call. Glyph records survive, as they are keyed by point size.
  if (f.sizes.size() >= kMaxSizes) _fonts->DropSizes(f);
  auto s = std::make_unique<Size>();
  if (FT_New_Size(f.face, &s->size) != 0) return nullptr;
  FT_Activate_Size(s->size);
  if (FT_Set_Char_Size(f.face, 0, static_cast<FT_F26Dot6>(pt) * 64, 0, 0) != 0) {
    FT_Activate_Size(f.defaultSize);
    FT_Done_Size(s->size);
    return nullptr;
  }
  s->pt = pt;
  const FT_Fixed scale = f.face->size->metrics.y_scale;
  s->ascent = Ceil26(FT_MulFix(f.face->ascender, scale));
  s->height = Ceil26(FT_MulFix(f.face->ascender - f.face->descender, scale));
  // HarfBuzz takes its scale from the face's current size, so this has to follow FT_Set_Char_Size.
  s->hb = hb_ft_font_create(f.face, nullptr);
  hb_ft_font_set_load_flags(s->hb, kLoadFlags);
  Size* out = s.get();
  f.sizes.emplace(pt, std::move(s));
  return out;
}

// Renders the glyph only to learn its box; the pixels are made again in Place when the glyph is
// first drawn. A glyph that fails to load is remembered with an empty box and later counts as
// blank.
GlyphAtlas::Glyph* GlyphAtlas::GlyphOf(Size& size, uint32_t index, bool bold) {
  // Weight in the top bit, point size from bit 32, glyph index in the low half. Pixel heights that
  // round to the same point size share records.
  const uint64_t key = (static_cast<uint64_t>(bold) << 63) | (static_cast<uint64_t>(size.pt) << 32) | index;
  auto it = _glyphs.find(key);
  if (it != _glyphs.end()) return &it->second;
  Glyph g;
  FT_Face face = _fonts->faces[bold ? 1 : 0].face;
  if (FT_Load_Glyph(face, index, kLoadFlags) == 0 && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
    g.left = face->glyph->bitmap_left;
    g.top = face->glyph->bitmap_top;
    g.width = static_cast<int>(face->glyph->bitmap.width);
    g.height = static_cast<int>(face->glyph->bitmap.rows);
  }
  return &_glyphs.emplace(key, g).first->second;
}

GlyphAtlas::Shaped* GlyphAtlas::Shape(std::string_view text, int pixelHeight, bool bold) {
  // The weight letter ends the number, so text starting with digits cannot clash: height 3 with
  // "5a" gives "3r5a", height 35 with "a" gives "35ra".
  std::string key = std::to_string(pixelHeight);
  key += bold ? 'b' : 'r';
  key.append(text);
  auto it = _lines.find(key);
  if (it != _lines.end()) {
    it->second.lastUsed = _frame;
    return &it->second;
  }
  Size* size = SizeFor(bold, pixelHeight);
  if (!size) return nullptr;
  hb_buffer_t* buf = _fonts->buffer;
  hb_buffer_clear_contents(buf);
  // Clearing the buffer also resets these properties, so they are set again for each line.
  hb_buffer_set_direction(buf, HB_DIRECTION_LTR);
  hb_buffer_set_script(buf, HB_SCRIPT_UNKNOWN);
  hb_buffer_set_language(buf, hb_language_get_default());
  hb_buffer_add_utf8(buf, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
  hb_shape(size->hb, buf, nullptr, 0);
  unsigned int count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);

  Shaped shaped;
  shaped.lastUsed = _frame;
  shaped.glyphs.reserve(count);
  // Pen positions in 26.6, boxes in pixels (y down from the line top): SDL_ttf's line layout.
  FT_Pos x = 0;
  FT_Pos y = 0;
  int minx = 0;
  int maxx = 0;
  int miny = 0;
  // The box starts as the full line height, so a line of low letters is as tall as any other.
  int maxy = size->height;
  for (unsigned int i = 0; i < count; ++i) {
    const FT_Pos px = x + pos[i].x_offset;
    // HarfBuzz offsets point up while the raster's y points down, hence the subtraction.
    const FT_Pos py = y + static_cast<FT_Pos>(size->ascent) * 64 - pos[i].y_offset;
    x += pos[i].x_advance;
    y += pos[i].y_advance;
    Glyph* g = GlyphOf(*size, info[i].codepoint, bold);
    const int gx = Floor26(px) + g->left;
    const int gy = Floor26(py) - g->top;
    minx = std::min(minx, gx);
    maxx = std::max(maxx, gx + g->width);
    miny = std::min(miny, gy);
    maxy = std::max(maxy, gy + g->height);
    shaped.glyphs.push_back({g, info[i].codepoint, gx, gy});
  }
  // The final pen position counts too, so trailing spaces add to the width.
  maxx = std::max(maxx, Floor26(x));
  // A glyph reaching left of the pen or above the line shifts the whole line, as in SDL_ttf.
  for (Shaped::At& a : shaped.glyphs) {
    // With a leftmost pixel at -2, every glyph moves right by 2 and the width grows by 2.
    a.x -= minx;
    a.y -= miny;
  }
  shaped.width = maxx - minx;
  shaped.height = maxy - miny;
  return &_lines.emplace(std::move(key), std::move(shaped)).first->second;
}

// Empty text has width 0 and succeeds only if the font can be used.
bool GlyphAtlas::Measure(std::string_view text, int pixelHeight, bool bold, int& width) {
  width = 0;
  if (pixelHeight <= 0) return false;
  if (text.empty()) return SizeFor(bold, pixelHeight) != nullptr;
  const Shaped* s = Shape(text, pixelHeight, bold);
  if (!s) return false;
  width = s->width;
  return true;
}

// The result is the single _line member, refilled by the next call. Above kMaxRasterHeight the
// glyphs are made at that cap and scale makes up the rest: twice the cap gives a scale of 2, with
// positions and sizes left in raster pixels.
const GlyphAtlas::Line* GlyphAtlas::Get(std::string_view text, int pixelHeight, bool bold) {
  if (text.empty() || pixelHeight <= 0) return nullptr;
  const int rasterHeight = std::min(pixelHeight, kMaxRasterHeight);
  Shaped* s = Shape(text, rasterHeight, bold);
  if (!s) return nullptr;
  _line.width = s->width;
  _line.height = s->height;
  _line.scale = static_cast<float>(pixelHeight) / static_cast<float>(rasterHeight);
  _line.glyphs.clear();
  Size* size = nullptr;
  for (const Shaped::At& a : s->glyphs) {
    Glyph& g = *a.glyph;
    if (!g.placed) {
      if (!size) size = SizeFor(bold, rasterHeight);
      // A glyph that finds no room is left out of this result but stays unplaced, so a later call
      // tries again.
      if (!size || !Place(*size, a.index, g)) continue;
    }
    if (g.page) _line.glyphs.push_back({g.page, g.rect, a.x, a.y});
  }
  return &_line;
}

bool GlyphAtlas::Place(Size& size, uint32_t index, Glyph& g) {
  // Blanks such as spaces count as placed with a null page, which Get skips.
  if (g.width <= 0 || g.height <= 0) {
    g.placed = true;
    g.page = nullptr;
    return true;
  }
  if (_full) return false;
  const int w = g.width + 2 * kPadding;
  const int h = g.height + 2 * kPadding;
  const void* page = nullptr;
  PixelRect rect;
  if (!Allocate(w, h, page, rect)) return false;
  FT_Face face = size.size->face;
  if (FT_Load_Glyph(face, index, kLoadFlags) != 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
    g.placed = true;
    return true;
  }
  const FT_Bitmap& bm = face->glyph->bitmap;
  // Zeroing the whole block gives the transparent border, and overwrites old pixels where a page
  // is being reused.
  _scratch.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0u);
  const int rows = std::min(g.height, static_cast<int>(bm.rows));
  const int cols = std::min(g.width, static_cast<int>(bm.width));
  for (int r = 0; r < rows; ++r) {
    const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(r) * bm.pitch;
    uint32_t* dst = _scratch.data() + static_cast<size_t>(r + kPadding) * static_cast<size_t>(w) + kPadding;
    for (int c = 0; c < cols; ++c) {
      uint32_t a = 0;
      if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
        a = src[c];
        // Spreads fewer grey levels over 0..255: with 5 levels, the top value 4 becomes 4 * 255 /
        // 4 = 255.
        if (bm.num_grays != 256 && bm.num_grays > 1) a = a * 255u / static_cast<uint32_t>(bm.num_grays - 1);
      } else if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
        // One bit per pixel, highest bit first: column 10 is in byte 1 under mask 0x20.
        a = (src[c >> 3] & (0x80 >> (c & 7))) ? 255u : 0u;
      }
      // White with alpha: the caller's colour tints it.
      if (a) dst[c] = (a << 24) | 0x00FFFFFFu;
    }
  }
  const PixelBuffer buf{_scratch.data(), w, h, w};
  _backend.UploadToPage(page, rect, buf);
  g.placed = true;
  g.page = page;
  // The stored rectangle leaves out the padding, so it matches the glyph's box.
  g.rect = {rect.x + kPadding, rect.y + kPadding, g.width, g.height};
  ++_made;
  return true;
}

bool GlyphAtlas::Allocate(int w, int h, const void*& page, PixelRect& rect) {
  if (w > _pageSize || h > _pageSize) return false;
  auto fit = [this, w, h](Page& p, PixelRect& out) {
    // Shelves: the first whose height fits without wasting more than a third of it.
    for (Shelf& s : p.shelves) {
      // A shelf 30 tall takes heights 20 to 30; a glyph 19 tall fails because 57 is less than 60,
      // and looks further.
      if (h <= s.height && h * 3 >= s.height * 2 && s.x + w <= _pageSize) {
        out = {s.x, s.y, w, h};
        s.x += w;
        return true;
      }
    }
    if (p.nextY + h > _pageSize) return false;
    p.shelves.push_back({p.nextY, h, w});
    out = {0, p.nextY, w, h};
    p.nextY += h;
    return true;
  };
  for (Page& p : _pages) {
    if (fit(p, rect)) {
      page = p.handle;
      return true;
    }
  }
  if (static_cast<int>(_pages.size()) >= _maxPages) {
    // Ends placing for this frame; NextFrame sees the flag and starts the pages afresh.
    _full = true;
    return false;
  }
  Page p;
  p.handle = _backend.CreatePage(_pageSize);
  if (!p.handle) {
    _maxPages = static_cast<int>(_pages.size());  // the backend cannot make more
    _full = !_pages.empty();
    return false;
  }
  _pages.push_back(p);
  if (!fit(_pages.back(), rect)) return false;
  page = _pages.back().handle;
  return true;
}

// Forgets where the rasters are but keeps the pages for refilling. Records are reset in place, so
// laid-out lines stay usable, unless there are too many records and both caches are emptied.
void GlyphAtlas::DropRasters() {
  _full = false;
  for (Page& p : _pages) {
    p.shelves.clear();
    p.nextY = 0;
  }
  if (_glyphs.size() > kMaxGlyphs) {
    // (laid-out lines point at the glyph records)
    _lines.clear();
    _glyphs.clear();
    return;
  }
  for (auto& [key, g] : _glyphs) {
    g.placed = false;
    g.page = nullptr;
  }
}

// Rasters are dropped here, between frames, because rectangles already handed out by Get must keep
// their pixels until they are drawn.
void GlyphAtlas::NextFrame() {
  ++_frame;
  if (_full) DropRasters();
  if (_lines.size() > kMaxLines) {
    // A line last used in frame 100 survives frame 160 and goes in 161. If too many are still
    // recent, the whole cache is emptied.
    std::erase_if(_lines, [this](const auto& kv) { return kv.second.lastUsed + 60 < _frame; });
    if (_lines.size() > kMaxLines) _lines.clear();
  }
  if (_glyphs.size() > kMaxGlyphs) DropRasters();
}
