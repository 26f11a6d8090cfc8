#pragma once
#include <span>
#include <vector>

#include "core/ComponentRegistry.h"
#include "render/Drawable.h"

enum class ShapeRendererKind { Rectangle, RoundedRectangle, Circle, Ellipse, Polygon, Line };
std::span<const char* const> EnumNamesOf(ShapeRendererKind);

// A plain shape at its object, in local units: a filled area with an outline (centred on its
// edge), or a thick line with an optional border. Colours are multiplied by the tint `color`.
//   Rectangle, RoundedRectangle (corner `radius`), Ellipse: `size` across, centred on `offset`.
//   Circle: `radius`, centred on `offset`.
//   Polygon: `points` (a simple polygon, either winding).
//   Line: `points` drawn `lineWidth` wide in `fillColor`; `closed` joins the ends; the outline
//   is a border `outlineWidth` wide on both sides.
//
// Scene fields: "shape" ("Rectangle", ...), "size", "radius", "offset", "points", "closed",
// "fillColor", "outlineColor", "outlineWidth", "lineWidth", "roundJoins", plus the Drawable
// fields.
class ShapeRenderer : public Drawable {
  COMPONENT(ShapeRenderer)

 public:
  ShapeRendererKind shape() const { return _shape; }
  void SetShape(ShapeRendererKind kind) { _shape = kind; }
  Vector2 size() const { return _size; }
  void SetSize(Vector2 s) { _size = s; }
  float radius() const { return _radius; }
  void SetRadius(float r) { _radius = r; }
  Vector2 offset() const { return _offset; }
  void SetOffset(Vector2 o) { _offset = o; }
  const std::vector<Vector2>& points() const { return _points; }
  void SetPoints(std::vector<Vector2> pts) { _points = std::move(pts); }
  Color fillColor() const { return _fillColor; }
  void SetFillColor(Color c) { _fillColor = c; }
  Color outlineColor() const { return _outlineColor; }
  void SetOutlineColor(Color c) { _outlineColor = c; }
  float outlineWidth() const { return _outlineWidth; }
  void SetOutlineWidth(float w) { _outlineWidth = w; }
  float lineWidth() const { return _lineWidth; }
  void SetLineWidth(float w) { _lineWidth = w; }

  void Draw(Painter& painter) override;
  bool LocalBounds(Rect& out) const override;
  void DeclareFields(FieldVisitor& v) override;

 private:
  ShapeRendererKind _shape = ShapeRendererKind::Rectangle;
  Vector2 _size{1.0f, 1.0f};
  float _radius = 0.5f;
  Vector2 _offset{};
  std::vector<Vector2> _points;
  bool _closed = false;
  Color _fillColor = Color::white();
  Color _outlineColor = Color::black();
  float _outlineWidth = 0.0f;
  float _lineWidth = 0.1f;
  bool _roundJoins = false;
  std::vector<Vector2> _outline;
};
