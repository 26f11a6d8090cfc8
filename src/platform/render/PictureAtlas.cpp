#include "PictureAtlas.h"

#include <algorithm>
#include <cmath>

#include "render/MeshPainter.h"
#include "render/Picture.h"

namespace {
constexpr int kPadding = 1;  // transparent pixels around a raster (sampling at its edges)
constexpr int kSteps = 256;  // scale steps per octave: rasters within 0.41% of the scale asked

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

PictureAtlas::PictureAtlas(Backend& backend, int pageSize, int maxPages)
    : _backend(backend), _pageSize(std::max(16, pageSize)), _maxPages(std::max(1, maxPages)) {}

PictureAtlas::~PictureAtlas() {
  for (Page& p : _pages) {
    if (p.handle) _backend.DestroyPage(p.handle);
  }
}

void PictureAtlas::NextFrame() {
  ++_frame;
  if (_full) DropAll();
  // Forget scales seen once (tweens) so the bookkeeping stays small.
  if (_steady.size() > 4096) {
    std::erase_if(_steady, [this](const auto& kv) { return kv.second.lastFrame + 2 < _frame; });
  }
}

void PictureAtlas::DropAll() {
  _full = false;
  _entries.clear();
  for (Page& p : _pages) {
    p.shelves.clear();
    p.nextY = 0;
  }
}

const PictureAtlas::Entry* PictureAtlas::Get(const Picture& picture, float pixelsPerUnit) {
  if (!(pixelsPerUnit > 1e-4f) || !std::isfinite(pixelsPerUnit)) return nullptr;
  const int step = static_cast<int>(std::lround(std::log2(pixelsPerUnit) * kSteps));
  const Key key{picture.pictureId(), step};
  auto it = _entries.find(key);
  if (it != _entries.end()) return it->second.page || it->second.empty ? &it->second : nullptr;
  // A raster one step away serves too: a camera easing its zoom often rests between two steps,
  // and copies of a picture at nearly one scale (parallax layers) then share one raster.
  for (const int d : {-1, 1}) {
    auto n = _entries.find(Key{key.id, step + d});
    if (n != _entries.end() && (n->second.page || n->second.empty)) return &n->second;
  }
  if (_full) return nullptr;
  Steady& s = _steady[key];
  if (s.lastFrame != _frame) {
    s.frames = s.lastFrame + 1 == _frame ? s.frames + 1 : 1;
    s.lastFrame = _frame;
  }
  if (s.frames < kSteadyFrames) return nullptr;
  Entry e;
  const float scale = std::exp2(static_cast<float>(step) / kSteps);
  if (!Make(picture, scale, e)) {
    if (_full) return nullptr;  // try again after the next drop
  }
  _steady.erase(key);
  auto [at, inserted] = _entries.emplace(key, e);
  return at->second.page || at->second.empty ? &at->second : nullptr;
}

bool PictureAtlas::Make(const Picture& picture, float scale, Entry& out) {
  MeshPainter mesh(1.0f / scale);
  picture.PaintPicture(mesh);
  const std::vector<Vector2>& pts = mesh.points();
  const std::vector<Color>& cols = mesh.colors();
  if (pts.size() < 3) {
    out.empty = true;
    return true;
  }
  Vector2 mn = pts[0];
  Vector2 mx = pts[0];
  for (const Vector2& p : pts) {
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  // Whole pixels of the raster grid around the drawing, plus a transparent border.
  const float left = std::floor(mn.x * scale) - kPadding;
  const float top = std::ceil(mx.y * scale) + kPadding;
  const float w = std::ceil(mx.x * scale) + kPadding - left;
  const float h = top - (std::floor(mn.y * scale) - kPadding);
  if (!(w > 0 && h > 0) || w > static_cast<float>(_pageSize) || h > static_cast<float>(_pageSize)) return false;
  const int iw = static_cast<int>(w);
  const int ih = static_cast<int>(h);
  if (!Allocate(iw, ih, out)) return false;

  _scratch.assign(static_cast<size_t>(iw) * static_cast<size_t>(ih), 0u);
  PixelBuffer buf{_scratch.data(), iw, ih, iw};
  const size_t n = pts.size() - pts.size() % 3;
  _vertices.resize(n);
  for (size_t i = 0; i < n; ++i) {
    DrawVertex& v = _vertices[i];
    v.x = pts[i].x * scale - left;
    v.y = top - pts[i].y * scale;
    const Color& c = cols[std::min(i, cols.size() - 1)];
    v.r = ToByte(c.r);
    v.g = ToByte(c.g);
    v.b = ToByte(c.b);
    v.a = ToByte(c.a);
  }
  SoftwareRasterizer::FillTriangles(buf, _vertices.data(), nullptr, n, nullptr);
  // Drawn over transparent black the colours come out premultiplied; textures blend straight.
  for (uint32_t& p : _scratch) {
    const uint32_t a = p >> 24;
    if (a == 0 || a == 255) continue;
    auto un = [a](uint32_t c) { return std::min(255u, (c * 255u + a / 2) / a); };
    p = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
  }
  _backend.UploadToPage(out.page, out.rect, buf);
  out.origin = {left / scale, top / scale};
  out.pixelsPerUnit = scale;
  ++_made;
  return true;
}

bool PictureAtlas::Allocate(int w, int h, Entry& out) {
  for (Page& p : _pages) {
    if (AllocateIn(p, w, h, out.rect)) {
      out.page = p.handle;
      return true;
    }
  }
  if (static_cast<int>(_pages.size()) >= _maxPages) {
    _full = true;
    return false;
  }
  Page page;
  page.handle = _backend.CreatePage(_pageSize);
  if (!page.handle) {
    _maxPages = static_cast<int>(_pages.size());  // the backend cannot make more
    _full = !_pages.empty();
    return false;
  }
  _pages.push_back(page);
  if (!AllocateIn(_pages.back(), w, h, out.rect)) return false;
  out.page = _pages.back().handle;
  return true;
}

bool PictureAtlas::AllocateIn(Page& page, int w, int h, PixelRect& out) const {
  // Shelves: the first whose height fits without wasting more than a third of it.
  for (Shelf& s : page.shelves) {
    if (h <= s.height && h * 3 >= s.height * 2 && s.x + w <= _pageSize) {
      out = {s.x, s.y, w, h};
      s.x += w;
      return true;
    }
  }
  if (page.nextY + h > _pageSize || w > _pageSize) return false;
  page.shelves.push_back({page.nextY, h, w});
  out = {0, page.nextY, w, h};
  page.nextY += h;
  return true;
}
