/*
 * Builds the JSON objects for shapes and attachments and does the small colour sums they need. The
 * shape builders fill in their own keys and leave the outline to one shared helper, while Ellipse
 * is computed as points and handed to Polygon. Colours stay text throughout: Shade and WithAlpha
 * split them into channels, change the numbers and format them again.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Shapes {
namespace {
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

// Zero or less leaves both keys out, so a shape without an outline carries no trace of one.
void AddOutline(Json& s, double outline) {
  if (outline > 0) {
    s["outline"] = kInk;
    s["outlineWidth"] = outline;
  }
}

// A negative alpha means the colour has none and gives the six-digit form; alpha 0 is a real value
// and is written as 00.
std::string Hex(int r, int g, int b, int a) {
  char text[16];
  if (a < 0) {
    std::snprintf(text, sizeof text, "#%02X%02X%02X", r, g, b);
  } else {
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", r, g, b, a);
  }
  return text;
}

// `at` is the index of the first of two hex digits, counting the leading '#': red is at 1, green
// 3, blue 5, alpha 7. Text too short for the pair reads as 0.
int Channel(const std::string& color, size_t at) {
  if (color.size() < at + 2) return 0;
  return static_cast<int>(std::strtol(color.substr(at, 2).c_str(), nullptr, 16));
}
}  // namespace

Json P(double x, double y) { return Json::array({x, y}); }

Json Points(std::initializer_list<std::pair<double, double>> points) {
  Json a = Json::array();
  for (auto [x, y] : points) a.push_back(P(x, y));
  return a;
}

Json Points(const std::vector<std::pair<double, double>>& points) {
  Json a = Json::array();
  for (auto [x, y] : points) a.push_back(P(x, y));
  return a;
}

Json Circle(Json center, double radius, const std::string& fill, double outline) {
  Json s = {{"type", "circle"}, {"center", center}, {"radius", radius}, {"fill", fill}};
  AddOutline(s, outline);
  return s;
}

Json Capsule(Json from, Json to, double radius, const std::string& fill, double outline) {
  Json s = {{"type", "capsule"}, {"from", from}, {"to", to}, {"radius", radius}, {"fill", fill}};
  AddOutline(s, outline);
  return s;
}

Json Polygon(Json points, const std::string& fill, double outline) {
  Json s = {{"type", "polygon"}, {"points", points}, {"fill", fill}};
  AddOutline(s, outline);
  return s;
}

Json Rect(Json center, Json size, double radius, const std::string& fill, double outline) {
  Json s = {{"type", "rect"}, {"center", center}, {"size", size}, {"radius", radius}, {"fill", fill}};
  AddOutline(s, outline);
  return s;
}

Json Line(Json points, double width, const std::string& color) {
  return {{"type", "line"}, {"points", points}, {"width", width}, {"color", color}};
}

// Both ends are included, so n segments give n + 1 points: from 0 to 90 degrees with n = 2 the
// points lie at 0, 45 and 90. n must be at least 1, since it divides.
std::vector<std::pair<double, double>> Arc(double cx, double cy, double r, double a0, double a1, int n) {
  std::vector<std::pair<double, double>> points;
  for (int i = 0; i <= n; ++i) {
    double a = (a0 + (a1 - a0) * i / n) * kDegToRad;
    points.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  return points;
}

Json Ellipse(double cx, double cy, double rx, double ry, double rotation, const std::string& fill, double outline,
             int n) {
  std::vector<std::pair<double, double>> points;
  double c = std::cos(rotation * kDegToRad);
  double s = std::sin(rotation * kDegToRad);
  // Stops before n, as the point at a full turn would repeat the first one.
  for (int i = 0; i < n; ++i) {
    double a = 2.0 * 3.14159265358979323846 * i / n;
    double x = rx * std::cos(a);
    double y = ry * std::sin(a);
    // The point is turned about the ellipse's own centre first and moved to (cx, cy) afterwards;
    // the other order would swing it around the origin.
    points.emplace_back(cx + x * c - y * s, cy + x * s + y * c);
  }
  return Polygon(Points(points), fill, outline);
}

Json Attachment(Json shapes, double x, double y, double rotation) {
  Json a = Json::object();
  if (x != 0) a["x"] = x;
  if (y != 0) a["y"] = y;
  if (rotation != 0) a["rotation"] = rotation;
  a["shapes"] = std::move(shapes);
  return a;
}

std::string Shade(const std::string& color, double factor) {
  // Clamping keeps each channel to two hex digits when the factor is above 1. With factor 0.5,
  // "#804020" becomes "#402010".
  auto scale = [&](int v) { return std::clamp(static_cast<int>(std::lround(v * factor)), 0, 255); };
  int alpha = color.size() >= 9 ? Channel(color, 7) : -1;
  return Hex(scale(Channel(color, 1)), scale(Channel(color, 3)), scale(Channel(color, 5)), alpha);
}

std::string WithAlpha(const std::string& color, int alpha) {
  // An alpha already in the text is replaced, not multiplied: "#FF000080" with 255 gives
  // "#FF0000FF".
  return Hex(Channel(color, 1), Channel(color, 3), Channel(color, 5), std::clamp(alpha, 0, 255));
}
}  // namespace Shapes
