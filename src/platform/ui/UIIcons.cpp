/*
 * Draws small built-in icons by name with plain Painter calls. Draw looks the name up in kIcons,
 * fits a centred square into the given rectangle as an IconFrame and calls the entry's function.
 * The icon functions give their shapes in unit coordinates and go through the frame for points,
 * lengths and colours, so one shape serves any size and tint. Later shapes cover earlier ones, so
 * the order of calls inside an icon matters.
 */
#include "ui/UIIcons.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/Mathf.h"
#include "render/Painter.h"

namespace {

// Icons are drawn in a unit square (0..1, y up) mapped into the target square.
struct IconFrame {
  Vector2 origin;
  float side = 1.0f;
  Color tint;
  // With origin (10, 20) and side 40, the unit point (0.5, 0.5) lands on (30, 40).
  Vector2 P(float x, float y) const { return {origin.x + x * side, origin.y + y * side}; }
  float L(float v) const { return v * side; }
  Color C(Color c) const { return c * tint; }
};

constexpr Color kOutline{0.13f, 0.13f, 0.18f, 1.0f};

void Poly(Painter& p, const IconFrame& f, std::initializer_list<Vector2> unitPts, Color fill, float outline = 0.06f) {
  std::vector<Vector2> pts;
  pts.reserve(unitPts.size());
  for (Vector2 u : unitPts) pts.push_back(f.P(u.x, u.y));
  p.FillPolygon(pts, f.C(fill));
  if (outline > 0.0f) p.StrokePolyline(pts, f.L(outline), f.C(kOutline), true);
}

void Disc(Painter& p, const IconFrame& f, Vector2 c, float r, Color fill, float outline = 0.06f) {
  if (outline > 0.0f) p.FillCircle(f.P(c.x, c.y), f.L(r + outline * 0.5f), f.C(kOutline));
  p.FillCircle(f.P(c.x, c.y), f.L(r - (outline > 0.0f ? outline * 0.5f : 0.0f)), f.C(fill));
}

void Line(Painter& p, const IconFrame& f, std::initializer_list<Vector2> unitPts, float width, Color c) {
  std::vector<Vector2> pts;
  for (Vector2 u : unitPts) pts.push_back(f.P(u.x, u.y));
  p.StrokePolyline(pts, f.L(width), f.C(c), false);
}

void Coin(Painter& p, const IconFrame& f) {
  Disc(p, f, {0.5f, 0.5f}, 0.46f, {0.96f, 0.72f, 0.12f, 1});
  p.FillCircle(f.P(0.5f, 0.5f), f.L(0.31f), f.C({1.0f, 0.84f, 0.28f, 1}));
  Poly(p, f, {{0.44f, 0.28f}, {0.56f, 0.28f}, {0.56f, 0.72f}, {0.44f, 0.72f}}, {0.93f, 0.62f, 0.08f, 1}, 0.0f);
}

void Gem(Painter& p, const IconFrame& f) {
  Poly(p, f, {{0.5f, 0.06f}, {0.94f, 0.6f}, {0.76f, 0.86f}, {0.24f, 0.86f}, {0.06f, 0.6f}}, {0.25f, 0.8f, 0.95f, 1});
  Poly(p, f, {{0.5f, 0.06f}, {0.66f, 0.6f}, {0.34f, 0.6f}}, {0.55f, 0.92f, 1.0f, 1}, 0.0f);
}

void Star(Painter& p, const IconFrame& f) {
  std::vector<Vector2> pts;
  for (int i = 0; i < 10; ++i) {
    // Ten points, 36 degrees apart, starting straight up; even ones are tips, odd ones notches.
    // The first tip lies at y = 0.47 + 0.48 = 0.95.
    const float a = (90.0f + 36.0f * static_cast<float>(i)) * Mathf::Deg2Rad;
    const float r = i % 2 == 0 ? 0.48f : 0.2f;
    pts.push_back(f.P(0.5f + r * std::cos(a), 0.47f + r * std::sin(a)));
  }
  // A star is not convex: draw it as a fan of triangles around its centre.
  std::vector<Vector2> tris;
  std::vector<Color> cols;
  const Vector2 c = f.P(0.5f, 0.47f);
  const Color fill = f.C({1.0f, 0.82f, 0.15f, 1});
  for (size_t i = 0; i < pts.size(); ++i) {
    // The modulo joins the last point to the first; ten triangles make 30 points, with one colour
    // for each.
    tris.insert(tris.end(), {c, pts[i], pts[(i + 1) % pts.size()]});
    cols.insert(cols.end(), {fill, fill, fill});
  }
  p.FillTriangles(tris, cols);
  p.StrokePolyline(pts, f.L(0.06f), f.C(kOutline), true);
}

void Heart(Painter& p, const IconFrame& f) {
  const Color red{0.92f, 0.22f, 0.3f, 1};
  // Two discs overlap the polygon to form the lobes. None of the three has an outline, as it would
  // show inside the heart.
  p.FillCircle(f.P(0.32f, 0.62f), f.L(0.2f), f.C(red));
  p.FillCircle(f.P(0.68f, 0.62f), f.L(0.2f), f.C(red));
  Poly(p, f, {{0.5f, 0.1f}, {0.87f, 0.54f}, {0.5f, 0.62f}, {0.13f, 0.54f}}, red, 0.0f);
}

void Ad(Painter& p, const IconFrame& f) {
  Poly(p, f, {{0.04f, 0.2f}, {0.96f, 0.2f}, {0.96f, 0.8f}, {0.04f, 0.8f}}, {0.95f, 0.3f, 0.25f, 1});
  Poly(p, f, {{0.4f, 0.34f}, {0.66f, 0.5f}, {0.4f, 0.66f}}, {1, 1, 1, 1}, 0.0f);
}

void Play(Painter& p, const IconFrame& f) { Poly(p, f, {{0.2f, 0.1f}, {0.9f, 0.5f}, {0.2f, 0.9f}}, {1, 1, 1, 1}); }

void Arrow(Painter& p, const IconFrame& f, float dir) {
  // dir 1: right, -1: left.
  auto X = [dir](float x) { return dir > 0.0f ? x : 1.0f - x; };
  // Mirroring about x = 0.5 moves the tip from 0.92 to 0.08, so one list of points serves both
  // directions.
  Poly(p, f,
       {{X(0.92f), 0.5f},
        {X(0.5f), 0.9f},
        {X(0.5f), 0.66f},
        {X(0.1f), 0.66f},
        {X(0.1f), 0.34f},
        {X(0.5f), 0.34f},
        {X(0.5f), 0.1f}},
       {1, 1, 1, 1});
}

void Jump(Painter& p, const IconFrame& f) {
  Poly(p, f, {{0.5f, 0.94f}, {0.9f, 0.5f}, {0.66f, 0.5f}, {0.66f, 0.08f}, {0.34f, 0.08f}, {0.34f, 0.5f}, {0.1f, 0.5f}},
       {1, 1, 1, 1});
}

void Sword(Painter& p, const IconFrame& f) {
  Poly(p, f, {{0.84f, 0.94f}, {0.94f, 0.84f}, {0.4f, 0.3f}, {0.3f, 0.4f}}, {0.85f, 0.88f, 0.94f, 1});
  Line(p, f, {{0.18f, 0.42f}, {0.42f, 0.18f}}, 0.1f, {0.55f, 0.35f, 0.15f, 1});
  Line(p, f, {{0.3f, 0.3f}, {0.1f, 0.1f}}, 0.09f, {0.45f, 0.28f, 0.12f, 1});
}

void Lock(Painter& p, const IconFrame& f) {
  // The loop comes first, so that the body, whose top is at 0.52, covers its ends at 0.5.
  p.StrokePolyline(
      std::array<Vector2, 5>{f.P(0.3f, 0.5f), f.P(0.3f, 0.72f), f.P(0.5f, 0.88f), f.P(0.7f, 0.72f), f.P(0.7f, 0.5f)},
      f.L(0.09f), f.C(kOutline), false);
  Poly(p, f, {{0.16f, 0.08f}, {0.84f, 0.08f}, {0.84f, 0.52f}, {0.16f, 0.52f}}, {0.98f, 0.76f, 0.2f, 1});
}

void Check(Painter& p, const IconFrame& f) {
  Line(p, f, {{0.12f, 0.5f}, {0.4f, 0.2f}, {0.9f, 0.8f}}, 0.16f, {0.3f, 0.85f, 0.35f, 1});
}

void Close(Painter& p, const IconFrame& f) {
  Line(p, f, {{0.18f, 0.18f}, {0.82f, 0.82f}}, 0.16f, {1, 1, 1, 1});
  Line(p, f, {{0.18f, 0.82f}, {0.82f, 0.18f}}, 0.16f, {1, 1, 1, 1});
}

void Pause(Painter& p, const IconFrame& f) {
  Poly(p, f, {{0.2f, 0.1f}, {0.42f, 0.1f}, {0.42f, 0.9f}, {0.2f, 0.9f}}, {1, 1, 1, 1}, 0.0f);
  Poly(p, f, {{0.58f, 0.1f}, {0.8f, 0.1f}, {0.8f, 0.9f}, {0.58f, 0.9f}}, {1, 1, 1, 1}, 0.0f);
}

using DrawFn = void (*)(Painter&, const IconFrame&);
struct IconEntry {
  std::string_view name;
  DrawFn draw;
};

// Names must be unique, since FindIcon returns the first match; the order here is also that of
// Names(). The two arrow entries are captureless lambdas, which convert to DrawFn and supply the
// direction.
const IconEntry kIcons[] = {
    {"coin", Coin},
    {"gem", Gem},
    {"star", Star},
    {"heart", Heart},
    {"ad", Ad},
    {"play", Play},
    {"arrow_left", [](Painter& p, const IconFrame& f) { Arrow(p, f, -1.0f); }},
    {"arrow_right", [](Painter& p, const IconFrame& f) { Arrow(p, f, 1.0f); }},
    {"jump", Jump},
    {"sword", Sword},
    {"lock", Lock},
    {"check", Check},
    {"close", Close},
    {"pause", Pause},
};

// Has to stay below kIcons, from which it is filled. Names() hands out a span over it, so it must
// live as long as the program.
const std::array<std::string_view, std::size(kIcons)> kNames = [] {
  std::array<std::string_view, std::size(kIcons)> names{};
  for (size_t i = 0; i < std::size(kIcons); ++i) names[i] = kIcons[i].name;
  return names;
}();

const IconEntry* FindIcon(std::string_view name) {
  for (const auto& e : kIcons) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

}  // namespace

bool UIIcons::Draw(Painter& painter, std::string_view name, const Rect& rect, Color tint) {
  const IconEntry* e = FindIcon(name);
  if (!e) return false;
  // A 100 by 40 rectangle gives a square of side 40, centred with 30 left free on either side.
  const float side = std::min(std::fabs(rect.width), std::fabs(rect.height));
  // A known icon in an empty rectangle still counts as drawn; false means only that the name is
  // unknown.
  if (side <= 0.0f) return true;
  const Vector2 c = rect.center();
  IconFrame frame{{c.x - side * 0.5f, c.y - side * 0.5f}, side, tint};
  e->draw(painter, frame);
  return true;
}

bool UIIcons::Has(std::string_view name) { return FindIcon(name) != nullptr; }

std::span<const std::string_view> UIIcons::Names() { return kNames; }
