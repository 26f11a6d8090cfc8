#pragma once
#include <span>
#include <vector>

#include "core/Rect.h"

// How an image is partly shown: not at all (None = whole), from one side (Horizontal,
// Vertical) or as a sweep around its centre (Radial360).
enum class FillMethod { None, Horizontal, Vertical, Radial360 };
std::span<const char* const> EnumNamesOf(FillMethod);

// Fill origins. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
// Radial360: the sweep starts at 0 bottom, 1 right, 2 top, 3 left.
namespace FillOrigin {
inline constexpr int kLeft = 0;
inline constexpr int kRight = 1;
inline constexpr int kBottom = 0;
inline constexpr int kTop = 1;
inline constexpr int kRadialBottom = 0;
inline constexpr int kRadialRight = 1;
inline constexpr int kRadialTop = 2;
inline constexpr int kRadialLeft = 3;
}  // namespace FillOrigin

// Outlines of UI shapes and the regions an image fill covers, in the element's own units.
class UIGeometry {
 public:
  static std::vector<Vector2> RectPolygon(const Rect& r);
  // Corners rounded by `radius` (clamped to half the shorter side).
  static std::vector<Vector2> RoundedRectPolygon(const Rect& r, float radius, int segmentsPerCorner = 6);
  static std::vector<Vector2> EllipsePolygon(const Rect& r, int segments = 40);
  // The convex pieces of `r` that a fill shows (amount 0..1, clamped). Empty when nothing shows;
  // the whole rectangle as one piece for FillMethod::None or a full amount.
  static std::vector<std::vector<Vector2>> FillRegions(const Rect& r, FillMethod method, float amount, int origin,
                                                       bool clockwise);
  static float PolygonArea(std::span<const Vector2> polygon);
};
