#pragma once
#include <vector>

#include "core/ComponentRegistry.h"
#include "render/Drawable.h"

// A thick polyline through its points, drawn in `color` (the Drawable tint field) and
// `width` units wide, with round caps and mitre (or round) joins. The points are in the
// object's local units, or world units with `useWorldSpace` (ropes, chains, beams between
// objects).
//
// Scene fields: "positions", "width", "loop", "useWorldSpace", "roundJoins", "roundCaps",
// plus the Drawable fields.
class LineRenderer : public Drawable {
  COMPONENT(LineRenderer)

 public:
  const std::vector<Vector2>& positions() const { return _positions; }
  size_t positionCount() const { return _positions.size(); }
  void SetPositionCount(size_t n) { _positions.resize(n); }
  void SetPositions(std::vector<Vector2> points) { _positions = std::move(points); }
  // Ignored past the end.
  void SetPosition(size_t index, Vector2 p);
  float width() const { return _width; }
  void SetWidth(float w) { _width = w; }
  bool loop() const { return _loop; }
  void SetLoop(bool on) { _loop = on; }
  bool useWorldSpace() const { return _useWorldSpace; }
  void SetUseWorldSpace(bool on) { _useWorldSpace = on; }

  void Draw(Painter& painter) override;
  bool drawsInWorldSpace() const override { return _useWorldSpace; }
  bool LocalBounds(Rect& out) const override;
  void DeclareFields(FieldVisitor& v) override;

 private:
  std::vector<Vector2> _positions;
  float _width = 0.1f;
  bool _loop = false;
  bool _useWorldSpace = false;
  bool _roundJoins = true;
  bool _roundCaps = true;
};
