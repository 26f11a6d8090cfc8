/*
 * Turns painter calls into coloured, optionally textured triangles in output pixels and collects
 * them in a draw list. The view and the transform stack combine into one current matrix, which
 * shapes, text, pictures and clip rectangles all go through; its scale also decides how finely
 * rasters are made. The sort key and clip in force are held by the list and apply to what is
 * appended next. Flush sorts the list, passes it to the backend's Submit and starts an empty one
 * with the same key and clip.
 */
#include "Renderer.h"

#include <algorithm>
#include <cmath>

#include "render/Picture.h"
#include "render/Tessellator.h"

namespace {
// Clamps first, then adds a half so that the cast rounds: 0.5 gives 127.5 + 0.5 = 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

void SetColor(DrawVertex& v, Color c) {
  v.r = ToByte(c.r);
  v.g = ToByte(c.g);
  v.b = ToByte(c.b);
  v.a = ToByte(c.a);
}

// Splits at '\n' (a trailing newline adds no line).
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  // The loop also runs with start at the end of the text, so an empty text still gives one empty
  // line. "a\n" ends there with one line already found and adds none, while "a\n\nb" gives three,
  // the middle one empty.
  while (start <= text.size()) {
    const size_t nl = text.find('\n', start);
    if (nl == std::string_view::npos) {
      if (start < text.size() || lines.empty()) lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  return lines;
}
}  // namespace

void Renderer::BeginFrame() {
  _list.Clear();
  _stack.clear();
  _clips.clear();
  _stats = {};
  if (_pictures) _pictures->NextFrame();
  if (_glyphs) _glyphs->NextFrame();
  // Must follow the clearing of the stack, because SetView rebuilds the current matrix from it.
  SetView(View::Screen(outputSize()));
}

void Renderer::Flush() {
  if (!_list.empty()) {
    _list.Sort();
    Submit(_list);
  }
  // The key and the innermost clip are carried over the clear, so a flush between two draw calls
  // does not change how the second is sorted or clipped. The clip is added anew instead of reusing
  // its earlier index.
  const int layer = _list.layer();
  const int order = _list.order();
  const float depth = _list.depth();
  _list.Clear();
  _list.SetKey(layer, order, depth);
  if (!_clips.empty()) _list.SetClip(_list.AddClip(_clips.back()));
}

void Renderer::SetView(const View& view) {
  _view = view;
  UpdateCurrent();
}

void Renderer::UpdateCurrent() {
  // The stack's top is applied to a point first and the view second. The bias is added last, so it
  // is in pixels whatever the scale.
  _current = _stack.empty() ? _view.unitsToPixels() : _view.unitsToPixels() * _stack.back();
  _current.tx += _pixelBias;
  _current.ty += _pixelBias;
  const float s = _current.ScaleFactor();
  // At 50 pixels per unit this is 0.02. A transform that collapses to nearly nothing falls back to
  // 1 instead of dividing by zero.
  _unitsPerPixel = s > 1e-9f ? 1.0f / s : 1.0f;
}

void Renderer::PushTransform(const Affine2& localToParent) {
  // Entries are already multiplied with their parents, so popping needs no inverse: the entry
  // below is the complete matrix again.
  _stack.push_back(_stack.empty() ? localToParent : _stack.back() * localToParent);
  UpdateCurrent();
}

void Renderer::PopTransform() {
  if (!_stack.empty()) _stack.pop_back();
  UpdateCurrent();
}

void Renderer::PushClipRect(const Rect& rect) {
  // Clips are upright pixel rectangles, so under a rotation the clip becomes the box around the
  // turned rectangle and lets through more than the rectangle itself.
  const Vector2 c[4] = {_current.Apply(rect.min()), _current.Apply({rect.x + rect.width, rect.y}),
                        _current.Apply({rect.x, rect.y + rect.height}), _current.Apply(rect.max())};
  float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
  for (const Vector2& p : c) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  // The edges are rounded, not the size, so rectangles that share an edge still meet without a
  // gap. Edges at 10.4 and 20.6 become x = 10 and width 21 - 10 = 11.
  PixelRect r{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), 0, 0};
  r.w = std::max(0, static_cast<int>(std::lround(x1)) - r.x);
  r.h = std::max(0, static_cast<int>(std::lround(y1)) - r.y);
  // A nested clip can only shrink its parent: (80, 0, 50, 50) inside (0, 0, 100, 100) leaves (80,
  // 0, 20, 50). Rectangles that don't meet give a zero width or height, not a negative one.
  if (!_clips.empty()) {
    const PixelRect& p = _clips.back();
    const int nx0 = std::max(r.x, p.x);
    const int ny0 = std::max(r.y, p.y);
    const int nx1 = std::min(r.x + r.w, p.x + p.w);
    const int ny1 = std::min(r.y + r.h, p.y + p.h);
    r = {nx0, ny0, std::max(0, nx1 - nx0), std::max(0, ny1 - ny0)};
  }
  _clips.push_back(r);
  _list.SetClip(_list.AddClip(r));
}

void Renderer::PopClipRect() {
  if (!_clips.empty()) _clips.pop_back();
  // The index -1 stands for no clip. Otherwise the outer rectangle, already cut to its own
  // parents, comes back into force.
  _list.SetClip(_clips.empty() ? -1 : _list.AddClip(_clips.back()));
}

void Renderer::Emit(std::span<const Vector2> tris, Color color) {
  if (tris.size() < 3 || color.a <= 0.0f) return;
  // One or two points left over after the last whole triangle are dropped.
  const uint32_t n = static_cast<uint32_t>(tris.size() - tris.size() % 3);
  DrawVertex* v = _list.Append(n);
  DrawVertex proto;
  SetColor(proto, color);
  for (uint32_t i = 0; i < n; ++i) {
    const Vector2 p = _current.Apply(tris[i]);
    v[i] = proto;
    v[i].x = p.x;
    v[i].y = p.y;
  }
}

void Renderer::FillPolygon(std::span<const Vector2> points, Color color) {
  if (color.a <= 0.0f) return;
  // The scratch buffer is shared by the shape methods and keeps its capacity between calls. Its
  // contents are good only until the next shape.
  _scratch.clear();
  Tessellator::FillPolygon(points, _scratch);
  Emit(_scratch, color);
}

void Renderer::StrokePolyline(std::span<const Vector2> points, float width, Color color, bool closed) {
  StrokePolylineStyled(points, width, color, closed, StrokeStyle{});
}

void Renderer::StrokePolylineStyled(std::span<const Vector2> points, float width, Color color, bool closed,
                                    const StrokeStyle& style) {
  if (color.a <= 0.0f) return;
  _scratch.clear();
  Tessellator::Stroke(points, width, closed, style, _unitsPerPixel, _scratch);
  Emit(_scratch, color);
}

void Renderer::FillCircle(Vector2 center, float radius, Color color) {
  if (color.a <= 0.0f) return;
  _scratch.clear();
  Tessellator::FillCircle(center, radius, _unitsPerPixel, _scratch);
  Emit(_scratch, color);
}

void Renderer::FillEllipse(Vector2 center, Vector2 radii, Color color) {
  if (color.a <= 0.0f) return;
  _scratch.clear();
  Tessellator::FillEllipse(center, radii, _unitsPerPixel, _scratch);
  Emit(_scratch, color);
}

void Renderer::FillTriangles(std::span<const Vector2> points, std::span<const Color> colors) {
  const size_t n = points.size() - points.size() % 3;
  if (n == 0 || colors.empty()) return;
  // Colours per vertex, per triangle, or one for all.
  const bool perVertex = colors.size() >= n;
  // With 6 points, 6 or more colours are per vertex, 2 to 5 are per triangle, and a single one
  // covers both triangles.
  const bool perTriangle = !perVertex && colors.size() >= n / 3;
  DrawVertex* v = _list.Append(static_cast<uint32_t>(n));
  // Meshes repeat a colour over many vertices: convert each run once.
  DrawVertex proto;
  Color last = colors[0];
  SetColor(proto, last);
  const Affine2 m = _current;
  for (size_t i = 0; i < n; ++i) {
    const Color& c = perVertex ? colors[i] : perTriangle ? colors[i / 3] : colors[0];
    if (!(c == last)) {
      last = c;
      SetColor(proto, c);
    }
    const Vector2 p = points[i];
    v[i] = proto;
    v[i].x = m.a * p.x + m.c * p.y + m.tx;
    v[i].y = m.b * p.x + m.d * p.y + m.ty;
  }
}

int Renderer::TextPixelHeight(float size) const {
  const float px = size / _unitsPerPixel;
  // Tested before rounding, because lround has no defined result for infinity or NaN. Zero tells
  // the callers that there is nothing to rasterise.
  if (!std::isfinite(px)) return 0;
  return std::clamp(static_cast<int>(std::lround(px)), 0, 512);
}

Vector2 Renderer::MeasureText(std::string_view text, float size, bool bold) {
  const int px = TextPixelHeight(size);
  if (px <= 0) return {};
  int widest = 0;
  const std::vector<std::string_view> lines = SplitLines(text);
  for (std::string_view line : lines) {
    int w = 0;
    // If one line cannot be measured, the whole text is handed to the base class, so widths from
    // two different measures are never mixed.
    if (!_glyphs || !_glyphs->Measure(line, px, bold, w)) return Painter::MeasureText(text, size, bold);
    widest = std::max(widest, w);
  }
  // Past the largest rasterised height the width still grows with the size, so a label
  // laid out in units much larger than pixels (a world-space canvas) matches what is drawn.
  const float exactPx = size / _unitsPerPixel;
  // A size of 1024 pixels is rasterised at 512 and stretched by 2. A difference within half a
  // pixel is mere rounding and is left alone.
  const float stretch = exactPx > static_cast<float>(px) + 0.5f ? exactPx / static_cast<float>(px) : 1.0f;
  return {static_cast<float>(widest) * _unitsPerPixel * stretch, static_cast<float>(lines.size()) * size};
}

void Renderer::DrawText(std::string_view text, Vector2 position, float size, Color color, TextAlign align, bool bold) {
  if (color.a <= 0.0f || text.empty() || !_glyphs) return;
  const int px = TextPixelHeight(size);
  if (px < 2) return;
  const std::vector<std::string_view> lines = SplitLines(text);
  // The block is centred on the anchor's height; lines go down from its top.
  const float top = position.y + size * static_cast<float>(lines.size()) * 0.5f;
  // Axis-aligned output keeps text on whole pixels so it stays crisp.
  const bool axisAligned = std::fabs(_current.b) < 1e-6f && std::fabs(_current.c) < 1e-6f;
  const float lineStep = size;
  DrawVertex proto;
  SetColor(proto, color);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const GlyphAtlas::Line* line = _glyphs->Get(lines[i], px, bold);
    if (!line) continue;
    ++_stats.texts;
    const float k = line->scale;
    const float w = static_cast<float>(line->width) * k * _unitsPerPixel;
    const float h = static_cast<float>(line->height) * k * _unitsPerPixel;
    float x0 = position.x;
    if (align == TextAlign::Center) x0 -= w * 0.5f;
    if (align == TextAlign::Right) x0 -= w;
    // Two lines of size 10 anchored at y = 0 start from a top of 10 and then 0, so the block spans
    // 10 to -10. Empty lines are skipped above but still take up their step, since the offset
    // depends on i.
    const float lineTop = top - lineStep * static_cast<float>(i);
    // Centre the rasterised line box on the nominal line box.
    const float y1 = lineTop - (lineStep - h) * 0.5f;
    // The line box's top-left corner and one raster pixel right and down, in output pixels.
    Vector2 origin = _current.Apply({x0, y1});
    const float step = k * _unitsPerPixel;
    // Subtracting the origin leaves pure directions, so any rotation or skew in the matrix reaches
    // each glyph through these two steps.
    const Vector2 ex = _current.Apply({x0 + step, y1}) - origin;
    const Vector2 ey = _current.Apply({x0, y1 - step}) - origin;
    // Snapping has to come after the two steps are taken, since they are measured from the
    // unsnapped origin. One shift for the whole line keeps the glyph spacing as it was.
    if (axisAligned) origin = {std::floor(origin.x) + _pixelBias, std::floor(origin.y) + _pixelBias};
    const float page = static_cast<float>(_glyphs->pageSize());
    for (const GlyphAtlas::Placed& g : line->glyphs) {
      const float gx = static_cast<float>(g.x);
      const float gy = static_cast<float>(g.y);
      const float gw = static_cast<float>(g.rect.w);
      const float gh = static_cast<float>(g.rect.h);
      const Vector2 q[4] = {origin + ex * gx + ey * gy, origin + ex * (gx + gw) + ey * gy,
                            origin + ex * (gx + gw) + ey * (gy + gh), origin + ex * gx + ey * (gy + gh)};
      const float u0 = static_cast<float>(g.rect.x) / page;
      const float v0 = static_cast<float>(g.rect.y) / page;
      const float u1 = static_cast<float>(g.rect.x + g.rect.w) / page;
      const float v1 = static_cast<float>(g.rect.y + g.rect.h) / page;
      const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
      // Two triangles share the diagonal from corner 0 to corner 2. The SDL backend recognises
      // quads by their six consecutive vertices, so each must stay one block of six.
      const int order[6] = {0, 1, 2, 0, 2, 3};
      DrawVertex* v = _list.Append(6, g.page);
      for (int k2 = 0; k2 < 6; ++k2) {
        v[k2] = proto;
        v[k2].x = q[order[k2]].x;
        v[k2].y = q[order[k2]].y;
        v[k2].u = uv[order[k2]][0];
        v[k2].v = uv[order[k2]][1];
      }
    }
  }
}

bool Renderer::DrawPicture(const Picture& picture, Color tint) {
  // False means that the picture was not drawn and the caller must do it another way. A fully
  // transparent tint or an empty raster returns true, because nothing is left to draw.
  if (!_pictures) return false;
  if (tint.a <= 0.0f) return true;
  const Affine2& m = _current;
  // The lengths of the matrix columns are the pixels per unit along each local axis, whatever the
  // rotation. The larger one is asked for, so the more stretched axis sets the raster's
  // resolution.
  const float sx = std::hypot(m.a, m.b);
  const float sy = std::hypot(m.c, m.d);
  const PictureAtlas::Entry* e = _pictures->Get(picture, std::max(sx, sy));
  if (!e) return false;
  if (e->empty) return true;
  const float k = e->pixelsPerUnit;
  // Back from raster pixels to local units: 200 pixels at 100 per unit are 2 units wide.
  const float w = static_cast<float>(e->rect.w) / k;
  const float h = static_cast<float>(e->rect.h) / k;
  Vector2 q[4] = {m.Apply(e->origin), m.Apply(e->origin + Vector2{w, 0}), m.Apply(e->origin + Vector2{w, -h}),
                  m.Apply(e->origin + Vector2{0, -h})};
  // Upright at the raster's own scale: whole pixels, so backends copy it texel for texel.
  const bool upright = std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f && m.a > 0.0f && m.d < 0.0f;
  const float tolerance = PictureAtlas::kScaleTolerance * k;
  if (upright && std::fabs(m.a - k) <= tolerance && std::fabs(-m.d - k) <= tolerance) {
    // The bias is taken off before rounding and put back after: 10.9 with a bias of 0.5 is really
    // 10.4, rounds to 10 and becomes 10.5. The far corners then come from the raster's size, not
    // from the matrix, so small scale differences cannot stretch it.
    const float x0 = std::floor(q[0].x - _pixelBias + 0.5f) + _pixelBias;
    const float y0 = std::floor(q[0].y - _pixelBias + 0.5f) + _pixelBias;
    const float rw = static_cast<float>(e->rect.w);
    const float rh = static_cast<float>(e->rect.h);
    q[0] = {x0, y0};
    q[1] = {x0 + rw, y0};
    q[2] = {x0 + rw, y0 + rh};
    q[3] = {x0, y0 + rh};
  }
  const float page = static_cast<float>(_pictures->pageSize());
  const float u0 = static_cast<float>(e->rect.x) / page;
  const float v0 = static_cast<float>(e->rect.y) / page;
  const float u1 = static_cast<float>(e->rect.x + e->rect.w) / page;
  const float v1 = static_cast<float>(e->rect.y + e->rect.h) / page;
  const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  const int order[6] = {0, 1, 2, 0, 2, 3};
  DrawVertex proto;
  SetColor(proto, tint);
  DrawVertex* v = _list.Append(6, e->page);
  for (int i = 0; i < 6; ++i) {
    v[i] = proto;
    v[i].x = q[order[i]].x;
    v[i].y = q[order[i]].y;
    v[i].u = uv[order[i]][0];
    v[i].v = uv[order[i]][1];
  }
  ++_stats.pictures;
  return true;
}
