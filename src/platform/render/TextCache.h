#pragma once
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

// Rasterised lines of text, cached by (text, pixel height, weight) with
// least-recently-used eviction. Text is rendered white; the caller tints it by vertex colour,
// so fades and colour changes cost nothing. A texture used in the current frame is never
// evicted before the frame ends. The font is DejaVu Sans (regular and bold), found at run
// time (see FindFont); without it, text is not drawn and this is logged once.
// Each line is kept as an image (ARGB8888, white with alpha) and, for an SDL renderer given
// at construction, as a texture of that renderer too.
class TextCache {
 public:
  // `renderer` may be null: images only (the headless renderer).
  explicit TextCache(SDL_Renderer* renderer);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  struct Line {
    SDL_Surface* image = nullptr;
    SDL_Texture* texture = nullptr;  // null without a renderer
    int width = 0;
    int height = 0;
  };
  // Null image when the line cannot be drawn. Image and texture stay owned by the cache.
  Line Get(std::string_view text, int pixelHeight, bool bold);
  // Width in pixels of a line; false without a font.
  bool Measure(std::string_view text, int pixelHeight, bool bold, int& width);
  // Marks a new frame: textures of earlier frames may now be evicted.
  void NextFrame() { ++_frame; }
  // Drops every texture (the renderer is going away or was reset).
  void Clear();

  size_t size() const { return _entries.size(); }
  // Limits of the cache.
  static constexpr size_t kMaxEntries = 512;
  static constexpr size_t kMaxPixels = 8u * 1024u * 1024u;

  // The font file to use: $STICKRUN_FONT / $STICKRUN_FONT_BOLD, the assets' fonts folder, then
  // the usual system places of DejaVu Sans. Empty when none exists.
  static std::string FindFont(bool bold);

 private:
  struct Entry {
    std::string key;
    Line line;
    uint64_t lastUsed = 0;
  };
  TTF_Font* Font(int pixelHeight, bool bold);
  void EvictOld();

  SDL_Renderer* _renderer;
  TTF_Font* _fonts[2] = {nullptr, nullptr};  // regular, bold; resized per request
  int _fontPt[2] = {0, 0};
  bool _fontFailed[2] = {false, false};
  float _heightPerPoint[2] = {0.0f, 0.0f};
  bool _ttfStarted = false;
  std::list<Entry> _entries;  // most recent first
  std::unordered_map<std::string, std::list<Entry>::iterator> _index;
  size_t _pixels = 0;
  uint64_t _frame = 1;
};
