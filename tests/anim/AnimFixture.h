/*
 * Shared material for the animation tests: a small skeleton document held in a string, helpers
 * that find and load test data, and a painter that records calls instead of drawing. A test loads
 * data, poses a skeleton and draws it into the painter, then reads back the list of calls and the
 * box around the drawn points. The painter's results add up over its whole life, so measuring one
 * picture needs a fresh painter.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/LogCapture.h"
#include "anim/SkeletonData.h"
#include "anim/SkeletonJson.h"
#include "render/Painter.h"

// A small skeleton: an arm on the root with a hand at its end, a body slot and a held slot
// whose "item" placeholder the skins map to different attachments.
inline constexpr const char* kFixtureJson = R"({
  "skeleton": {"name": "fixture", "format": 1},
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 1, "rotation": 90, "length": 2},
    {"name": "hand", "parent": "arm", "x": 2}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "box", "color": "#FF0000"},
    {"name": "held", "bone": "hand", "attachment": "item"}
  ],
  "attachments": {
    "box": {"shapes": [{"type": "circle", "radius": 0.5, "fill": "#FFFFFF"}]},
    "sword": {"shapes": [{"type": "capsule", "from": [0, 0], "to": [1, 0], "radius": 0.1, "fill": "#CCCCCC"}]},
    "axe": {"shapes": [{"type": "rect", "size": [0.5, 0.5], "fill": "#888888"}]},
    "bow": {"shapes": [{"type": "circle", "radius": 0.2, "fill": "#00FF00"}]}
  },
  "skins": {
    "default": {"attachments": {"held": {"item": "sword"}}},
    "A": {"attachments": {"held": {"item": "axe"}}, "colors": {"body": "#00FF00"}},
    "B": {"attachments": {"held": {"item": "bow"}}},
    "C": {"colors": {"body": "#0000FF"}}
  },
  "events": {"Step": {}, "Hit": {"int": 3}},
  "animations": {
    "loop": {"duration": 1.0, "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
             "events": [{"time": 0.25, "name": "Step"}]},
    "once": {"duration": 0.5, "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": -90}]}},
             "events": [{"time": 0.2, "name": "Hit"}, {"time": 0.5, "name": "Step"}]},
    "hide": {"duration": 0.4, "slots": {"held": {"attachment": [{"time": 0, "name": null}],
                                                 "color": [{"time": 0, "color": "#FFFFFF80"}]}}},
    "move": {"duration": 1.0, "bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 2, "y": 0}]}}},
    "zero": {"duration": 0}
  }
})";

// A failed load is reported through EXPECT, since ASSERT cannot be used in a function that returns
// a value. The caller then runs on with a null pointer.
inline std::shared_ptr<SkeletonData> LoadFixture() {
  std::string error;
  auto data = SkeletonJson::ReadString(kFixtureJson, "fixture.json", &error);
  EXPECT_TRUE(data) << error;
  return data;
}

// STICKRUN_ASSETS gives the asset folder when it is set and not empty; otherwise the folder is
// assets under the source directory fixed at build time.
inline std::string HeroPath() {
  const char* env = std::getenv("STICKRUN_ASSETS");
  std::string root = env && *env ? env : std::string(STICKRUN_SOURCE_DIR) + "/assets";
  return root + "/skeletons/hero.json";
}

// Records what is drawn: every call's colour and the box around all points.
class RecordingPainter : public Painter {
 public:
  struct Call {
    char kind = 'p';  // p polygon, s stroke, c circle, t triangles
    Color color;
    Vector2 first;
    float size = 0.0f;  // circle radius or stroke width
  };
  std::vector<Call> calls;
  // The box starts inside out, so the first point replaces all four limits. With nothing drawn,
  // minX stays above maxX.
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  bool finite = true;

  void FillPolygon(std::span<const Vector2> points, Color color) override {
    calls.push_back({'p', color, points.empty() ? Vector2{} : points[0], 0});
    for (Vector2 p : points) Add(p, 0);
  }
  void StrokePolyline(std::span<const Vector2> points, float width, Color color, bool) override {
    calls.push_back({'s', color, points.empty() ? Vector2{} : points[0], width});
    // Half the width goes to each side: a point at x 1 with width 0.2 reaches from 0.9 to 1.1. The
    // ignored flag does not matter to the box, because a closing line runs between points already
    // counted.
    for (Vector2 p : points) Add(p, width * 0.5f);
  }
  void FillCircle(Vector2 center, float radius, Color color) override {
    calls.push_back({'c', color, center, radius});
    Add(center, radius);
  }
  void FillTriangles(std::span<const Vector2> points, std::span<const Color> colors) override {
    calls.push_back({'t', colors.empty() ? Color{} : colors[0], points.empty() ? Vector2{} : points[0], 0});
    for (Vector2 p : points) Add(p, 0);
  }

 private:
  void Add(Vector2 p, float r) {
    // Comparisons with NaN are false, so std::min and std::max below keep the old limit and a NaN
    // leaves no trace in the box. This flag is what shows it, and once false it stays false.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(r)) finite = false;
    minX = std::min(minX, p.x - r);
    minY = std::min(minY, p.y - r);
    maxX = std::max(maxX, p.x + r);
    maxY = std::max(maxY, p.y + r);
  }
};
