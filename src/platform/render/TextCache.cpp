/*
 * Turns lines of text into images, and textures when there is a renderer, and keeps them for
 * reuse. A request is looked up by a key of size, weight and text; on a miss the font is opened or
 * resized, the line is rendered, stored at the front of the list and old entries are evicted. The
 * list holds the entries in order of use, the index points into it, and the pixel total must
 * follow both.
 */
#include "TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/GameObject.h"
#include "core/SceneManager.h"

namespace {
constexpr int kMeasurePt = 100;
}  // namespace

// A failed start is not fatal: Font then returns null and no text is drawn.
TextCache::TextCache(SDL_Renderer* renderer) : _renderer(renderer) {
  if (TTF_Init() == 0) {
    _ttfStarted = true;
  } else {
    Log::Error(std::string("text: the font library failed to start: ") + TTF_GetError());
  }
}

TextCache::~TextCache() {
  Clear();
  // Fonts must be closed before TTF_Quit shuts the library down.
  for (TTF_Font*& f : _fonts) {
    if (f) TTF_CloseFont(f);
    f = nullptr;
  }
  if (_ttfStarted) TTF_Quit();
}

void TextCache::Clear() {
  for (Entry& e : _entries) {
    if (e.line.texture) SDL_DestroyTexture(e.line.texture);
    if (e.line.image) SDL_FreeSurface(e.line.image);
  }
  _entries.clear();
  _index.clear();
  _pixels = 0;
}

std::string TextCache::FindFont(bool bold) {
  if (const char* env = std::getenv(bold ? "STICKRUN_FONT_BOLD" : "STICKRUN_FONT")) {
    // A variable that is empty or names a missing file is ignored, and the search goes on.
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

TTF_Font* TextCache::Font(int pixelHeight, bool bold) {
  const int w = bold ? 1 : 0;
  // The failure flag stops later calls from searching and logging again.
  if (!_ttfStarted || _fontFailed[w]) return nullptr;
  if (!_fonts[w]) {
    const std::string path = FindFont(bold);
    if (path.empty()) {
      _fontFailed[w] = true;
      Log::Warning(std::string("text: no ") + (bold ? "bold " : "") +
                   "DejaVu Sans font found (set STICKRUN_FONT or install fonts-dejavu-core); text is not drawn");
      return nullptr;
    }
    _fonts[w] = TTF_OpenFont(path.c_str(), kMeasurePt);
    if (!_fonts[w]) {
      _fontFailed[w] = true;
      Log::Warning("text: cannot open font " + path + ": " + TTF_GetError());
      return nullptr;
    }
    _fontPt[w] = kMeasurePt;
    // Measured once and used to turn pixels into points: at 1.17 pixels per point, a height of 35
    // asks for 30 points.
    _heightPerPoint[w] = static_cast<float>(TTF_FontHeight(_fonts[w])) / static_cast<float>(kMeasurePt);
    if (_heightPerPoint[w] <= 0.0f) _heightPerPoint[w] = 1.17f;
  }
  // The point size whose line box is `pixelHeight` tall.
  const int pt = std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelHeight) / _heightPerPoint[w])));
  if (pt != _fontPt[w]) {
    // Each weight has one font object, so a change of size affects whoever uses it next; the
    // recorded size avoids needless resizing.
    if (TTF_SetFontSize(_fonts[w], pt) != 0) return nullptr;
    _fontPt[w] = pt;
  }
  return _fonts[w];
}

bool TextCache::Measure(std::string_view text, int pixelHeight, bool bold, int& width) {
  width = 0;
  if (text.empty()) return Font(pixelHeight, bold) != nullptr;
  // The letter after the digits ends the size, so "24b:1" cannot be confused with another size or
  // weight. Get must build the same key.
  const std::string key = std::to_string(pixelHeight) + (bold ? "b:" : "r:") + std::string(text);
  auto it = _index.find(key);
  if (it != _index.end()) {
    // A hit neither moves the entry nor refreshes its frame, so measuring does not protect a line
    // from eviction.
    width = it->second->line.width;
    return true;
  }
  TTF_Font* font = Font(pixelHeight, bold);
  if (!font) return false;
  // SDL_ttf needs a terminated string, which a string_view does not promise.
  const std::string s(text);
  int h = 0;
  if (TTF_SizeUTF8(font, s.c_str(), &width, &h) != 0) return false;
  return true;
}

TextCache::Line TextCache::Get(std::string_view text, int pixelHeight, bool bold) {
  if (text.empty() || pixelHeight <= 0) return {};
  const std::string key = std::to_string(pixelHeight) + (bold ? "b:" : "r:") + std::string(text);
  auto it = _index.find(key);
  if (it != _index.end()) {
    // Splicing moves the node without invalidating its iterator, so the index stays correct.
    _entries.splice(_entries.begin(), _entries, it->second);
    it->second->lastUsed = _frame;
    return it->second->line;
  }
  TTF_Font* font = Font(pixelHeight, bold);
  if (!font) return {};
  const std::string s(text);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return {};
  Line line;
  line.image = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!line.image) return {};
  line.width = line.image->w;
  line.height = line.image->h;
  if (_renderer) {
    line.texture = SDL_CreateTextureFromSurface(_renderer, line.image);
    if (!line.texture) {
      SDL_FreeSurface(line.image);
      // Nothing is stored on failure, so the next request tries again.
      return {};
    }
    SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
  }
  _entries.push_front({key, line, _frame});
  _index[key] = _entries.begin();
  _pixels += static_cast<size_t>(line.width) * static_cast<size_t>(line.height);
  // The new entry carries the current frame, so it survives this call and the returned pointers
  // stay valid.
  EvictOld();
  return line;
}

void TextCache::EvictOld() {
  // From the least recent end; entries of this frame may still be queued for drawing.
  while ((_entries.size() > kMaxEntries || _pixels > kMaxPixels) && !_entries.empty()) {
    Entry& e = _entries.back();
    // Entries are ordered by last use, so once the oldest belongs to this frame all others do too.
    // The cache may exceed its limits until a later frame.
    if (e.lastUsed >= _frame) break;
    _pixels -= static_cast<size_t>(e.line.width) * static_cast<size_t>(e.line.height);
    if (e.line.texture) SDL_DestroyTexture(e.line.texture);
    if (e.line.image) SDL_FreeSurface(e.line.image);
    _index.erase(e.key);
    _entries.pop_back();
  }
}
