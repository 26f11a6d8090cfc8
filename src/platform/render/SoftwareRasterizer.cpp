/*
 * Rasterises coloured and textured triangles, tinted blits and clears into 32-bit pixels with
 * alpha in the top byte, then red, green and blue. The public calls cut the clip rectangle to the
 * buffer and pass the geometry to helpers that work out runs of pixels row by row and blend them
 * with integer arithmetic. A pixel belongs to a triangle when its centre does, with run ends
 * exclusive, so shapes sharing an edge neither overlap nor leave a gap. Pitches count pixels, not
 * bytes, and no state is kept between calls.
 */
#include "SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>

namespace {
// x·y/255 rounded, for 8-bit values.
inline uint32_t Mul255(uint32_t x, uint32_t y) {
  // The shifts replace a division by 255. For 255 and 255, t is 65153, adding t >> 8 (254) gives
  // 65407, and the last shift yields 255, so full strength stays full.
  const uint32_t t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}

// ceil(x − 0.5): the first pixel whose centre is at or after x.
inline int FirstCentre(float x) {
  // The cast truncates towards zero, so 1 is added where that fell below f: 2.5 gives 2, 2.6 gives
  // 3 and -1.2 gives -1. The value has to fit an int.
  const float f = x - 0.5f;
  const int i = static_cast<int>(f);
  return i + (static_cast<float>(i) < f ? 1 : 0);
}

inline uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }

// Source over destination with a non-premultiplied source colour.
inline uint32_t BlendOver(uint32_t dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  if (a >= 255) return Pack(255, r, g, b);
  if (a == 0) return dst;
  // The two weights add up to 255, so no channel can overflow into its neighbour. White at alpha
  // 128 over opaque black gives 128 + 0 per colour and 128 + 127 = 255 for alpha.
  const uint32_t ia = 255 - a;
  const uint32_t dr = (dst >> 16) & 0xFF;
  const uint32_t dg = (dst >> 8) & 0xFF;
  const uint32_t db = dst & 0xFF;
  const uint32_t da = dst >> 24;
  return Pack(a + Mul255(da, ia), Mul255(r, a) + Mul255(dr, ia), Mul255(g, a) + Mul255(dg, ia),
              Mul255(b, a) + Mul255(db, ia));
}

// Adds the source scaled by its alpha and stops at 255, so 200 plus 100 gives 255 instead of
// spilling into the next channel. The destination's alpha is kept.
inline uint32_t AddOver(uint32_t dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  const uint32_t dr = std::min(255u, ((dst >> 16) & 0xFF) + Mul255(r, a));
  const uint32_t dg = std::min(255u, ((dst >> 8) & 0xFF) + Mul255(g, a));
  const uint32_t db = std::min(255u, (dst & 0xFF) + Mul255(b, a));
  return Pack(dst >> 24, dr, dg, db);
}

struct Clip {
  int x0, y0, x1, y1;  // exclusive ends
};

// A rectangle outside the buffer leaves a begin at or past its end, which callers have to take as
// nothing to draw. Null means the whole buffer.
Clip MakeClip(const PixelBuffer& dst, const PixelRect* c) {
  Clip k{0, 0, dst.width, dst.height};
  if (c) {
    k.x0 = std::max(k.x0, c->x);
    k.y0 = std::max(k.y0, c->y);
    k.x1 = std::min(k.x1, c->x + c->w);
    k.y1 = std::min(k.y1, c->y + c->h);
  }
  return k;
}

// An edge from its upper end (smaller y) down, so both triangles sharing it compute the same x.
struct Edge {
  float x0 = 0, y0 = 0, slope = 0;
  void Set(const DrawVertex& a, const DrawVertex& b) {
    // Equal heights are ordered by x, so the result does not depend on the order in which the two
    // vertices are passed.
    const DrawVertex& top = (a.y < b.y || (a.y == b.y && a.x < b.x)) ? a : b;
    const DrawVertex& bottom = &top == &a ? b : a;
    x0 = top.x;
    y0 = top.y;
    const float dy = bottom.y - top.y;
    // A horizontal edge gets slope 0 to avoid dividing by zero.
    slope = dy != 0.0f ? (bottom.x - top.x) / dy : 0.0f;
  }
  float At(float y) const { return x0 + (y - y0) * slope; }
};

// Walks the rows and spans of a triangle: fn(y, xBegin, xEnd) for each covered run of
// pixel centres (xEnd exclusive), already clipped.
template <class Fn>
void ForEachSpan(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Clip& clip, Fn&& fn) {
  const DrawVertex* v[3] = {&a, &b, &c};
  // Three compare-and-swap steps sort the corners by y: v[0] is the top, v[1] the middle and v[2]
  // the bottom.
  if (v[1]->y < v[0]->y) std::swap(v[0], v[1]);
  if (v[2]->y < v[1]->y) std::swap(v[1], v[2]);
  if (v[1]->y < v[0]->y) std::swap(v[0], v[1]);
  const float area = (v[1]->x - v[0]->x) * (v[2]->y - v[0]->y) - (v[2]->x - v[0]->x) * (v[1]->y - v[0]->y);
  // Twice the signed area. Writing the test as a negated comparison makes it reject NaN
  // coordinates along with slivers.
  if (!(std::fabs(area) > 1e-9f) || !std::isfinite(area)) return;
  Edge longEdge, upper, lower;
  longEdge.Set(*v[0], *v[2]);
  upper.Set(*v[0], *v[1]);
  lower.Set(*v[1], *v[2]);
  if (!(v[0]->y < 1e7f && v[2]->y > -1e7f)) return;
  const int yBegin = std::max(FirstCentre(std::max(v[0]->y, -1e7f)), clip.y0);
  // Holding yMid within the clipped rows makes the two halves meet without sharing a row. Corners
  // at heights 0, 4 and 10 give rows 0 to 3 to the upper edge and rows 4 to 9 to the lower.
  const int yMid = std::clamp(FirstCentre(v[1]->y), yBegin, std::max(yBegin, clip.y1));
  const int yEnd = std::min(FirstCentre(std::min(v[2]->y, 1e7f)), clip.y1);
  // Two halves: above the middle vertex the short side is the upper edge, below it the lower.
  auto run = [&](int from, int to, const Edge& shortEdge) {
    for (int y = from; y < to; ++y) {
      const float yc = static_cast<float>(y) + 0.5f;
      const float xa = longEdge.At(yc);
      const float xb = shortEdge.At(yc);
      // Either edge may be the left one, hence min and max; the 1e7 limits keep the int conversion
      // in range. Both ends round alike: a run ending at 2.5 leaves pixel 2 out, and a neighbour
      // starting at 2.5 takes it.
      int x0 = FirstCentre(std::max(std::min(xa, xb), -1e7f));
      int x1 = FirstCentre(std::min(std::max(xa, xb), 1e7f));
      x0 = std::max(x0, clip.x0);
      x1 = std::min(x1, clip.x1);
      if (x0 < x1) fn(y, x0, x1);
    }
  };
  run(yBegin, std::min(yMid, yEnd), upper);
  run(std::max(yMid, yBegin), yEnd, lower);
}

// A value linear over the triangle: f(x, y) = f0 + dx·(x − ox) + dy·(y − oy).
struct Plane {
  float f0 = 0, dx = 0, dy = 0, ox = 0, oy = 0;
  // Solves for the two slopes from the edges leaving a. With corners (0,0), (10,0), (0,10) and
  // values 0, 100, 0, det is 100, dx is 10 and dy is 0, so the value at x = 5 is 50. A degenerate
  // triangle keeps slopes of 0 and yields fa everywhere.
  static Plane Of(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, float fa, float fb, float fc) {
    Plane p;
    const float x1 = b.x - a.x, y1 = b.y - a.y, x2 = c.x - a.x, y2 = c.y - a.y;
    const float det = x1 * y2 - x2 * y1;
    p.f0 = fa;
    p.ox = a.x;
    p.oy = a.y;
    if (std::fabs(det) > 1e-12f) {
      const float f1 = fb - fa, f2 = fc - fa;
      p.dx = (f1 * y2 - f2 * y1) / det;
      p.dy = (x1 * f2 - x2 * f1) / det;
    }
    return p;
  }
  float At(float x, float y) const { return f0 + dx * (x - ox) + dy * (y - oy); }
};

// The clamp catches values that rounding, or stepping along a row, pushes slightly outside the
// byte range; adding 0.5 rounds to nearest.
inline uint32_t ClampByte(float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

void FillOne(PixelBuffer& dst, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Clip& clip) {
  const bool uniform = a.r == b.r && a.r == c.r && a.g == b.g && a.g == c.g && a.b == b.b && a.b == c.b && a.a == b.a &&
                       a.a == c.a;
  // One colour for the whole triangle needs no planes, and at full alpha no blending either.
  if (uniform) {
    if (a.a == 0) return;
    const uint32_t r = a.r, g = a.g, bl = a.b, al = a.a;
    const uint32_t solid = Pack(255, r, g, bl);
    ForEachSpan(a, b, c, clip, [&](int y, int x0, int x1) {
      // The row is widened before the multiplication so that a large buffer cannot overflow an
      // int.
      uint32_t* row = dst.pixels + static_cast<ptrdiff_t>(y) * dst.pitch;
      if (al == 255) {
        std::fill(row + x0, row + x1, solid);
      } else {
        for (int x = x0; x < x1; ++x) row[x] = BlendOver(row[x], r, g, bl, al);
      }
    });
    return;
  }
  const Plane pr = Plane::Of(a, b, c, a.r, b.r, c.r);
  const Plane pg = Plane::Of(a, b, c, a.g, b.g, c.g);
  const Plane pb = Plane::Of(a, b, c, a.b, b.b, c.b);
  const Plane pa = Plane::Of(a, b, c, a.a, b.a, c.a);
  ForEachSpan(a, b, c, clip, [&](int y, int x0, int x1) {
    uint32_t* row = dst.pixels + static_cast<ptrdiff_t>(y) * dst.pitch;
    const float yc = static_cast<float>(y) + 0.5f;
    // The planes are evaluated once per run, at the centre of its first pixel; each further pixel
    // just adds the x slope.
    float fr = pr.At(static_cast<float>(x0) + 0.5f, yc), fg = pg.At(static_cast<float>(x0) + 0.5f, yc);
    float fb = pb.At(static_cast<float>(x0) + 0.5f, yc), fa = pa.At(static_cast<float>(x0) + 0.5f, yc);
    for (int x = x0; x < x1; ++x) {
      row[x] = BlendOver(row[x], ClampByte(fr), ClampByte(fg), ClampByte(fb), ClampByte(fa));
      fr += pr.dx;
      fg += pg.dx;
      fb += pb.dx;
      fa += pa.dx;
    }
  });
}

struct Point {
  float x, y;
};

// The cross product of o to a and o to b. Its sign tells which way the corner turns, and 0 means
// the three points lie on one line.
inline float Turn(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// A convex polygon in one colour, scanned row by row between its two chains of edges. Edges
// are evaluated top-down exactly as the triangle filler does, so neighbours meet seamlessly.
void FillConvex(PixelBuffer& dst, const Point* p, int n, uint32_t r, uint32_t g, uint32_t b, uint32_t a,
                const Clip& clip) {
  // Convexity is a precondition: with it each row crosses the outline in one run, bounded by the
  // two chains from the top vertex to the bottom one.
  int top = 0;
  int bottom = 0;
  for (int i = 1; i < n; ++i) {
    if (p[i].y < p[top].y) top = i;
    if (p[i].y > p[bottom].y) bottom = i;
  }
  if (!(p[top].y < 1e7f && p[bottom].y > -1e7f)) return;
  const int yBegin = std::max(FirstCentre(std::max(p[top].y, -1e7f)), clip.y0);
  const int yEnd = std::min(FirstCentre(std::min(p[bottom].y, 1e7f)), clip.y1);
  if (yBegin >= yEnd) return;
  const uint32_t solid = Pack(255, r, g, b);
  // Chain walkers: from the top vertex towards the bottom one, forwards and backwards.
  struct Chain {
    int from, to, step;
    Edge edge;
  };
  auto setEdge = [&](Chain& c) {
    DrawVertex va, vb;
    va.x = p[c.from].x;
    va.y = p[c.from].y;
    vb.x = p[c.to].x;
    vb.y = p[c.to].y;
    c.edge.Set(va, vb);
  };
  Chain ca{top, (top + 1) % n, 1, {}};
  // Stepping by n - 1 modulo n walks backwards without negative indices: with 5 points, 0 leads to
  // 4 and then (4 + 4) % 5 = 3.
  Chain cb{top, (top + n - 1) % n, n - 1, {}};
  setEdge(ca);
  setEdge(cb);
  for (int y = yBegin; y < yEnd; ++y) {
    const float yc = static_cast<float>(y) + 0.5f;
    // Moves past edges that end at or above this row's centre. It is a loop because several short
    // edges can end between two rows; the test against bottom stops the walk there.
    while (ca.from != bottom && p[ca.to].y <= yc) {
      ca.from = ca.to;
      ca.to = (ca.to + ca.step) % n;
      setEdge(ca);
    }
    while (cb.from != bottom && p[cb.to].y <= yc) {
      cb.from = cb.to;
      cb.to = (cb.to + cb.step) % n;
      setEdge(cb);
    }
    const float xa = ca.edge.At(yc);
    const float xb = cb.edge.At(yc);
    int x0 = std::max(FirstCentre(std::max(std::min(xa, xb), -1e7f)), clip.x0);
    int x1 = std::min(FirstCentre(std::min(std::max(xa, xb), 1e7f)), clip.x1);
    if (x0 >= x1) continue;
    uint32_t* row = dst.pixels + static_cast<ptrdiff_t>(y) * dst.pitch;
    if (a >= 255) {
      std::fill(row + x0, row + x1, solid);
    } else {
      for (int x = x0; x < x1; ++x) row[x] = BlendOver(row[x], r, g, b, a);
    }
  }
}

inline bool SameColor(const DrawVertex& a, const DrawVertex& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
inline bool Uniform(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
  return SameColor(a, b) && SameColor(a, c);
}
// Exact comparison is intended: corners repeated in a triangle list carry identical coordinates,
// and a near miss merely keeps triangles from being merged.
inline bool SamePos(const DrawVertex& a, const DrawVertex& b) { return a.x == b.x && a.y == b.y; }

void TextureOne(PixelBuffer& dst, const PixelBuffer& tex, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                const Clip& clip, bool additive, bool opaqueTexture) {
  // Scaling the 0 to 1 coordinates by the texture size first lets the loop get a texel index by
  // truncation: 0.5 across 64 texels is 32.
  const Plane pu = Plane::Of(a, b, c, a.u * static_cast<float>(tex.width), b.u * static_cast<float>(tex.width),
                             c.u * static_cast<float>(tex.width));
  const Plane pv = Plane::Of(a, b, c, a.v * static_cast<float>(tex.height), b.v * static_cast<float>(tex.height),
                             c.v * static_cast<float>(tex.height));
  // Vertex colours: one for the triangle (the warp passes and text use one colour).
  const uint32_t mr = a.r, mg = a.g, mb = a.b, ma = a.a;
  if (ma == 0) return;
  const int tw = tex.width - 1;
  const int th = tex.height - 1;
  // Whole channels on or off at full strength (the transition's passes): masks instead of
  // multiplications (for an opaque texture: a captured frame).
  auto full = [](uint32_t m) { return m == 0 || m == 255; };
  // The caller vouches for opaqueTexture, because this path ignores the texels' alpha.
  const bool masked = opaqueTexture && ma == 255 && full(mr) && full(mg) && full(mb);
  // A pure red tint gives the mask 0xFF0000, which reduces the texel 0xFF336699 to 0x330000.
  const uint32_t mask = (mr ? 0xFF0000u : 0u) | (mg ? 0xFF00u : 0u) | (mb ? 0xFFu : 0u);
  ForEachSpan(a, b, c, clip, [&](int y, int x0, int x1) {
    uint32_t* row = dst.pixels + static_cast<ptrdiff_t>(y) * dst.pitch;
    const float yc = static_cast<float>(y) + 0.5f;
    float u = pu.At(static_cast<float>(x0) + 0.5f, yc);
    float v = pv.At(static_cast<float>(x0) + 0.5f, yc);
    for (int x = x0; x < x1; ++x) {
      // Nearest-texel lookup. The clamp keeps the far edge inside the texture: a coordinate of
      // exactly 1 on 64 texels gives 64 and is pulled back to 63.
      const int tx = std::clamp(static_cast<int>(u), 0, tw);
      const int ty = std::clamp(static_cast<int>(v), 0, th);
      const uint32_t t = tex.pixels[static_cast<ptrdiff_t>(ty) * tex.pitch + tx];
      u += pu.dx;
      v += pv.dx;
      if (masked) {
        const uint32_t s = t & mask;
        if (!additive) {
          // Replaces the whole pixel, so channels masked off become 0 here; the additive branch
          // leaves them as they were. A red pass drawn this way, followed by additive green and
          // blue ones, rebuilds the full colour.
          row[x] = 0xFF000000u | s;
        } else {
          const uint32_t d = row[x];
          const uint32_t r = std::min(255u, ((d >> 16) & 0xFF) + ((s >> 16) & 0xFF));
          const uint32_t g = std::min(255u, ((d >> 8) & 0xFF) + ((s >> 8) & 0xFF));
          const uint32_t bl = std::min(255u, (d & 0xFF) + (s & 0xFF));
          row[x] = (d & 0xFF000000u) | (r << 16) | (g << 8) | bl;
        }
        continue;
      }
      const uint32_t sr = Mul255((t >> 16) & 0xFF, mr);
      const uint32_t sg = Mul255((t >> 8) & 0xFF, mg);
      const uint32_t sb = Mul255(t & 0xFF, mb);
      const uint32_t sa = Mul255(t >> 24, ma);
      row[x] = additive ? AddOver(row[x], sr, sg, sb, sa) : BlendOver(row[x], sr, sg, sb, sa);
    }
  });
}
}  // namespace

// Overwrites without blending and takes no clip rectangle. Components are limited to 0 to 1 before
// scaling, so 0.5 becomes 128. Pixels between width and pitch are left alone.
void SoftwareRasterizer::Clear(PixelBuffer& dst, Color c) {
  auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  const uint32_t px = Pack(byte(c.a), byte(c.r), byte(c.g), byte(c.b));
  for (int y = 0; y < dst.height; ++y) {
    uint32_t* row = dst.pixels + static_cast<ptrdiff_t>(y) * dst.pitch;
    std::fill(row, row + dst.width, px);
  }
}

void SoftwareRasterizer::FillTriangles(PixelBuffer& dst, const DrawVertex* v, const int* idx, size_t count,
                                       const PixelRect* clipRect) {
  const Clip clip = MakeClip(dst, clipRect);
  if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) return;
  // Without an index list the vertices are taken in order, three per triangle.
  auto at = [&](size_t k) -> const DrawVertex& { return idx ? v[idx[k]] : v[k]; };
  // Runs of triangles fanning out from one corner in one colour (filled polygons, circles,
  // the quads of strokes) are scanned as one convex polygon: far fewer rows than triangles.
  constexpr int kMaxFan = 256;
  // Fans longer than the array are cut, not lost: merging stops at 256 corners, which is 254
  // triangles, and the next round starts a new polygon from the same centre. A fan of 300
  // triangles becomes 254 and 46.
  Point poly[kMaxFan + 2];
  size_t i = 0;
  // One or two leftover vertices at the end are ignored.
  while (i + 2 < count) {
    const DrawVertex& c0 = at(i);
    const DrawVertex& a0 = at(i + 1);
    const DrawVertex& b0 = at(i + 2);
    // Mixed colours need interpolation, so such a triangle is drawn alone; one that is transparent
    // at all three corners is skipped.
    if (!Uniform(c0, a0, b0) || c0.a == 0) {
      if (c0.a != 0 || a0.a != 0 || b0.a != 0) FillOne(dst, c0, a0, b0, clip);
      i += 3;
      continue;
    }
    poly[0] = {c0.x, c0.y};
    poly[1] = {a0.x, a0.y};
    poly[2] = {b0.x, b0.y};
    const float orient = Turn(poly[0], poly[1], poly[2]);
    int n = 3;
    size_t j = i + 3;
    // A first triangle without area has no orientation to compare with. The products below would
    // all be 0 and let any corner through.
    if (orient != 0.0f) {
      while (j + 2 < count && n < kMaxFan) {
        const DrawVertex& c = at(j);
        const DrawVertex& a = at(j + 1);
        const DrawVertex& b = at(j + 2);
        // The next triangle continues the fan if it starts at the same centre, its second corner
        // is the previous third one, and its colour is the same throughout. Triangles (c, a, b)
        // and (c, b, d) thus merge into the polygon c, a, b, d.
        if (!SamePos(c, c0) || !SamePos(a, at(j - 1)) || !Uniform(c, a, b) || !SameColor(c, c0)) break;
        const Point q{b.x, b.y};
        // Still convex with the new corner: the turns at the last corner, at q and back at the
        // fan's centre all keep the orientation.
        const float t1 = Turn(poly[n - 2], poly[n - 1], q);
        const float t2 = Turn(poly[n - 1], q, poly[0]);
        const float t3 = Turn(q, poly[0], poly[1]);
        if (t1 * orient < 0.0f || t2 * orient < 0.0f || t3 * orient < 0.0f) break;
        poly[n++] = q;
        j += 3;
      }
    }
    if (n == 3) {
      FillOne(dst, c0, a0, b0, clip);
    } else {
      FillConvex(dst, poly, n, c0.r, c0.g, c0.b, c0.a, clip);
    }
    // j already stands behind the last merged triangle, so none is drawn twice.
    i = j;
  }
}

void SoftwareRasterizer::DrawTexturedTriangles(PixelBuffer& dst, const PixelBuffer& tex, const DrawVertex* v,
                                               const int* idx, size_t count, const PixelRect* clipRect, bool additive,
                                               bool opaqueTexture) {
  // An empty texture has no texel to clamp to: its last index would be -1.
  if (!tex.pixels || tex.width <= 0 || tex.height <= 0) return;
  const Clip clip = MakeClip(dst, clipRect);
  if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) return;
  // Each triangle is drawn on its own here, with no merging of fans.
  for (size_t i = 0; i + 2 < count; i += 3) {
    if (idx) {
      TextureOne(dst, tex, v[idx[i]], v[idx[i + 1]], v[idx[i + 2]], clip, additive, opaqueTexture);
    } else {
      TextureOne(dst, tex, v[i], v[i + 1], v[i + 2], clip, additive, opaqueTexture);
    }
  }
}

// Copies pixel for pixel without scaling, multiplying each source pixel by the tint. An empty
// overlap needs no test of its own, since the loops then run zero times.
void SoftwareRasterizer::BlitTinted(PixelBuffer& dst, const PixelBuffer& src, int x, int y, uint8_t r, uint8_t g,
                                    uint8_t b, uint8_t a, const PixelRect* clipRect) {
  const Clip clip = MakeClip(dst, clipRect);
  const int x0 = std::max(x, clip.x0);
  const int y0 = std::max(y, clip.y0);
  const int x1 = std::min(x + src.width, clip.x1);
  const int y1 = std::min(y + src.height, clip.y1);
  for (int py = y0; py < y1; ++py) {
    uint32_t* row = dst.pixels + static_cast<ptrdiff_t>(py) * dst.pitch;
    const uint32_t* srow = src.pixels + static_cast<ptrdiff_t>(py - y) * src.pitch;
    for (int px = x0; px < x1; ++px) {
      // Subtracting the position maps back into the source, so parts cut off at the left or top
      // are skipped: with x = -3, the first visible pixel 0 reads source column 3.
      const uint32_t t = srow[px - x];
      const uint32_t sa = Mul255(t >> 24, a);
      if (sa == 0) continue;
      row[px] = BlendOver(row[px], Mul255((t >> 16) & 0xFF, r), Mul255((t >> 8) & 0xFF, g), Mul255(t & 0xFF, b), sa);
    }
  }
}
