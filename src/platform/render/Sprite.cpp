/*
 * Turns a sprite's shapes into coloured triangles and draws them. Draw first offers the painter a
 * picture of the sprite; if that is declined, it fills the triangles of a cached mesh. MeshFor
 * cuts such a mesh by running Paint through a MeshPainter, once per detail level. Meshes and
 * bounds are built on first use and then kept, so the shapes must not change after that.
 */
#include "Sprite.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "render/MeshPainter.h"
#include "render/SpriteLibrary.h"
#include "render/Tessellator.h"

namespace {
constexpr float kPi = 3.14159265358979323846f;

// Outer and inner corners alternate, counter-clockwise: 5 tips give 10 points, 36 degrees apart,
// from 90 degrees on. An inner radius of zero or less means half the outer one, so radius 2 gives
// 1.
void StarPoints(const SpriteShape& s, std::vector<Vector2>& out) {
  const int n = std::clamp(s.starPoints, 2, 64);
  const float inner = s.innerRadius > 0.0f ? s.innerRadius : s.radius * 0.5f;
  for (int i = 0; i < 2 * n; ++i) {
    // The first point looks straight up.
    const float a = kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(n);
    const float r = (i % 2 == 0) ? s.radius : inner;
    out.push_back({std::cos(a) * r, std::sin(a) * r});
  }
}
}  // namespace

Affine2 Sprite::drawingToLocal() const {
  // A zero box axis gets scale 1 instead of a division by zero. With size 2, box 100 and pivot
  // 0.5, k is 0.02 and the drawing point 100 becomes 2, then 1 after the pivot shift.
  const Vector2 k{box.x != 0.0f ? size.x / box.x : 1.0f, box.y != 0.0f ? size.y / box.y : 1.0f};
  return Affine2::Translation({-pivot.x * size.x, -pivot.y * size.y}) * Affine2::Scale(k);
}

void Sprite::Paint(Painter& painter, const SpriteLibrary& library, int depth) const {
  painter.PushTransform(drawingToLocal());
  for (const SpriteShape& s : shapes) PaintShape(painter, s, library, depth);
  painter.PopTransform();
}

void Sprite::PaintShape(Painter& p, const SpriteShape& s, const SpriteLibrary& library, int depth) const {
  const Color fill = s.fill;
  const bool outline = s.hasOutline && s.outlineWidth > 0.0f;
  const bool rotated = s.rotation != 0.0f;
  std::vector<Vector2> pts;
  switch (s.kind) {
    case SpriteShapeKind::Rect: {
      // The points are built around the origin because this transform already carries centre and
      // rotation.
      p.PushTransform(Affine2::TRS(s.center, s.rotation, {1, 1}));
      const Rect r = Rect::FromCenter({0, 0}, s.size);
      Tessellator::RoundedRectPoints(r, s.radius, p.unitsPerPixel(), pts);
      if (s.hasFill) p.FillPolygon(pts, fill);
      if (outline) p.StrokePolylineStyled(pts, s.outlineWidth, s.outline, true, s.stroke);
      p.PopTransform();
      break;
    }
    case SpriteShapeKind::Circle:
    case SpriteShapeKind::Ellipse: {
      const Vector2 radii = s.kind == SpriteShapeKind::Circle ? Vector2{s.radius, s.radius} : s.radii;
      p.PushTransform(Affine2::TRS(s.center, s.rotation, {1, 1}));
      Tessellator::EllipsePoints({0, 0}, radii, p.unitsPerPixel(), pts);
      if (s.hasFill) p.FillPolygon(pts, fill);
      if (outline) p.StrokePolylineStyled(pts, s.outlineWidth, s.outline, true, s.stroke);
      p.PopTransform();
      break;
    }
    case SpriteShapeKind::Polygon: {
      // Polygon and line points are given in the sprite's drawing units, not relative to `center`,
      // so they are moved to the origin, turned and moved back. Without a rotation `center` has no
      // effect.
      if (rotated)
        p.PushTransform(Affine2::Translation(s.center) * Affine2::Rotation(s.rotation) *
                        Affine2::Translation(-s.center));
      if (s.hasFill) p.FillPolygon(s.points, fill);
      if (outline) p.StrokePolylineStyled(s.points, s.outlineWidth, s.outline, true, s.stroke);
      if (rotated) p.PopTransform();
      break;
    }
    case SpriteShapeKind::Line: {
      if (rotated)
        p.PushTransform(Affine2::Translation(s.center) * Affine2::Rotation(s.rotation) *
                        Affine2::Translation(-s.center));
      // The outline goes first, as a wider stroke that the line then covers: width 4 with outline
      // 1 strokes 6 and leaves 1 showing on each side.
      if (outline) p.StrokePolylineStyled(s.points, s.width + 2.0f * s.outlineWidth, s.outline, s.closed, s.stroke);
      p.StrokePolylineStyled(s.points, s.width, fill, s.closed, s.stroke);
      if (rotated) p.PopTransform();
      break;
    }
    case SpriteShapeKind::Arc: {
      p.PushTransform(Affine2::TRS(s.center, s.rotation, {1, 1}));
      Tessellator::ArcPoints({0, 0}, s.radius, s.from, s.to, p.unitsPerPixel(), pts);
      // A full turn is stroked as a closed loop, so no caps show at the seam; the small tolerance
      // absorbs float rounding.
      const bool full = std::fabs(s.to - s.from) >= 359.999f;
      if (outline) p.StrokePolylineStyled(pts, s.width + 2.0f * s.outlineWidth, s.outline, full, s.stroke);
      p.StrokePolylineStyled(pts, s.width, fill, full, s.stroke);
      p.PopTransform();
      break;
    }
    case SpriteShapeKind::Star: {
      p.PushTransform(Affine2::TRS(s.center, s.rotation, {1, 1}));
      StarPoints(s, pts);
      if (s.hasFill) p.FillPolygon(pts, fill);
      if (outline) p.StrokePolylineStyled(pts, s.outlineWidth, s.outline, true, s.stroke);
      p.PopTransform();
      break;
    }
    case SpriteShapeKind::Sprite: {
      // Each nesting level passes on one less, so sprites that contain each other stop here
      // instead of recursing without end.
      if (depth <= 0) {
        Log::Warning("sprites " + source + ": \"" + name + "\" nests sprites too deeply (a loop?)");
        break;
      }
      const Sprite* part = library.Peek(s.sprite);
      if (!part) break;  // reported when the library was loaded
      p.PushTransform(Affine2::TRS(s.center, s.rotation, s.scale));
      // The part's own size is kept, expressed in this sprite's drawing units.
      const Affine2 back = drawingToLocal().Inverse();
      // Undoes this sprite's scale: with size 2 and box 100 the factor is 50, so a part 1 unit
      // wide becomes 50 drawing units and ends 1 world unit wide. The shift is left out, which
      // puts the part's pivot on `center`.
      p.PushTransform(Affine2::Scale({back.a, back.d}));
      part->Paint(p, library, depth - 1);
      p.PopTransform();
      p.PopTransform();
      break;
    }
  }
}

void Sprite::Draw(Painter& painter, const SpriteLibrary& library, Color tint, bool flipX, bool flipY) const {
  if (tint.a <= 0.0f) return;
  const bool flipped = flipX || flipY;
  if (flipped) painter.PushTransform(Affine2::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f}));
  // PaintPicture reads these two pointers, so they must be set before DrawPicture is called.
  _picture.sprite = this;
  _picture.library = &library;
  // True means the painter has dealt with the picture, so the flip must be popped before returning
  // early.
  if (painter.DrawPicture(_picture, tint)) {
    if (flipped) painter.PopTransform();
    return;
  }
  const float upp = painter.unitsPerPixel();
  const SpriteMesh& mesh = MeshFor(upp > 0.0f ? 1.0f / upp : 100.0f, library);
  if (tint == Color::white()) {
    painter.FillTriangles(mesh.points, mesh.colors);
  } else {
    // The cached mesh is shared by all draws, so tinted colours go into a scratch buffer that
    // keeps its capacity between calls.
    static thread_local std::vector<Color> tinted;
    tinted.resize(mesh.colors.size());
    for (size_t i = 0; i < mesh.colors.size(); ++i) tinted[i] = mesh.colors[i] * tint;
    painter.FillTriangles(mesh.points, tinted);
  }
  if (flipped) painter.PopTransform();
}

void Sprite::MeshPicture::PaintPicture(Painter& painter) const {
  const float upp = painter.unitsPerPixel();
  const SpriteMesh& mesh = sprite->MeshFor(upp > 0.0f ? 1.0f / upp : 100.0f, *library);
  painter.FillTriangles(mesh.points, mesh.colors);
}

// Picks the first level whose size covers the sprite: size 2 at 100 pixels per unit is 200 pixels,
// so level 3 (256). The mesh is cut for the level's 256, not for 200, so it serves every request
// that lands on this level. Anything above 1024 pixels uses the last level.
const SpriteMesh& Sprite::MeshFor(float pixelsPerUnit, const SpriteLibrary& library) const {
  const float extent = std::max({std::fabs(size.x), std::fabs(size.y), 1e-3f});
  const float px = extent * std::max(pixelsPerUnit, 0.0f);
  int level = 0;
  while (level < kDetailLevels - 1 && px > static_cast<float>(32 << level)) ++level;
  std::unique_ptr<SpriteMesh>& slot = _meshes[static_cast<size_t>(level)];
  if (!slot) {
    MeshPainter mp(extent / static_cast<float>(32 << level));
    Paint(mp, library);
    slot = std::make_unique<SpriteMesh>();
    slot->points = mp.points();
    slot->colors = mp.colors();
  }
  return *slot;
}

Rect Sprite::LocalBounds(const SpriteLibrary& library) const {
  if (!_hasBounds) {
    // Zero pixels per unit selects level 0, the coarsest mesh.
    const SpriteMesh& m = MeshFor(0.0f, library);
    if (m.points.empty()) {
      _bounds = {};
    } else {
      Vector2 mn = m.points[0];
      Vector2 mx = m.points[0];
      for (const Vector2& q : m.points) {
        mn = {std::min(mn.x, q.x), std::min(mn.y, q.y)};
        mx = {std::max(mx.x, q.x), std::max(mx.y, q.y)};
      }
      _bounds = Rect::FromMinMax(mn, mx);
    }
    // Set for an empty mesh too, so a sprite that draws nothing is not measured again.
    _hasBounds = true;
  }
  return _bounds;
}
