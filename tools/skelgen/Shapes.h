#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// Builders for the vector shapes and attachments of the skeleton file format (see
// anim/SkeletonJson.h). Colours are "#RRGGBB" or "#RRGGBBAA" text; lengths are world units.
// A shape drawn white takes its colour from the slot it is shown on, so one attachment can
// be recoloured by skins.
namespace Shapes {
using Json = nlohmann::ordered_json;

inline constexpr const char* kInk = "#1B1D2A";  // outlines and features
inline constexpr const char* kWhite = "#FFFFFF";
inline constexpr double kOutline = 0.022;

Json P(double x, double y);
// An array of points from {x, y} pairs.
Json Points(std::initializer_list<std::pair<double, double>> points);
Json Points(const std::vector<std::pair<double, double>>& points);

// `outline` 0 draws no outline.
Json Circle(Json center, double radius, const std::string& fill, double outline = 0);
Json Capsule(Json from, Json to, double radius, const std::string& fill = kWhite, double outline = kOutline);
Json Polygon(Json points, const std::string& fill, double outline = 0);
Json Rect(Json center, Json size, double radius, const std::string& fill, double outline = 0);
Json Line(Json points, double width, const std::string& color);

// Points on an arc of a circle, from angle a0 to a1 in degrees (counter-clockwise when
// a1 > a0), `n` segments.
std::vector<std::pair<double, double>> Arc(double cx, double cy, double r, double a0, double a1, int n);
// A polygon outline of an ellipse turned by `rotation` degrees.
Json Ellipse(double cx, double cy, double rx, double ry, double rotation, const std::string& fill, double outline = 0,
             int n = 20);

// An attachment: shapes placed by an offset on the slot's bone.
Json Attachment(Json shapes, double x = 0, double y = 0, double rotation = 0);

// A colour scaled toward black by `factor` (0.8 is a fifth darker), alpha kept.
std::string Shade(const std::string& color, double factor);
// A colour with an alpha (0..255) added.
std::string WithAlpha(const std::string& color, int alpha);
}  // namespace Shapes
