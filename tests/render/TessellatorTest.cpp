#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "render/Tessellator.h"

namespace {
float TriangleArea(const std::vector<Vector2>& t) {
  float a = 0.0f;
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    a += std::fabs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) - (t[i + 2].x - t[i].x) * (t[i + 1].y - t[i].y)) *
         0.5f;
  }
  return a;
}

struct PolygonCase {
  const char* name;
  std::vector<Vector2> points;
};
}  // namespace

// Every cut must cover exactly the polygon's area (no overlap, no holes), in either winding.
TEST(Tessellator, PolygonsAreCutWithoutOverlapOrGaps) {
  const std::vector<PolygonCase> cases = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      {"L shape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}},
      {"U shape", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
      {"arrow with collinear points", {{0, 1}, {2, 1}, {4, 1}, {4, 0}, {6, 2}, {4, 4}, {4, 3}, {0, 3}}},
      {"comb", {{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
      {"duplicate points", {{0, 0}, {0, 0}, {2, 0}, {2, 2}, {2, 2}, {0, 2}, {0, 0}}},
  };
  for (const PolygonCase& c : cases) {
    for (bool reversed : {false, true}) {
      std::vector<Vector2> pts = c.points;
      if (reversed) std::reverse(pts.begin(), pts.end());
      std::vector<Vector2> tris;
      EXPECT_TRUE(Tessellator::FillPolygon(pts, tris)) << c.name;
      EXPECT_EQ(tris.size() % 3, 0u);
      const float expected = std::fabs(Tessellator::SignedArea2(pts)) * 0.5f;
      EXPECT_NEAR(TriangleArea(tris), expected, 1e-4f) << c.name << (reversed ? " reversed" : "");
    }
  }
}

TEST(Tessellator, DegenerateInputDrawsNothing) {
  std::vector<Vector2> tris;
  const Vector2 two[] = {{0, 0}, {1, 1}};
  Tessellator::FillPolygon(two, tris);
  const Vector2 nan[] = {{0, 0}, {NAN, 1}, {1, 1}};
  Tessellator::FillPolygon(nan, tris);
  Tessellator::Stroke(two, 0.0f, false, {}, 0.01f, tris);
  Tessellator::FillCircle({0, 0}, 0.0f, 0.01f, tris);
  EXPECT_TRUE(tris.empty());
}

TEST(Tessellator, SelfIntersectingPolygonIsReportedButStillDrawn) {
  const Vector2 bowtie[] = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};
  std::vector<Vector2> tris;
  EXPECT_FALSE(Tessellator::FillPolygon(bowtie, tris));
  EXPECT_FALSE(tris.empty());
}

TEST(Tessellator, CircleSegmentsGrowWithScreenSize) {
  EXPECT_EQ(Tessellator::CircleSegments(0.2f), 8);
  EXPECT_LT(Tessellator::CircleSegments(10.0f), Tessellator::CircleSegments(100.0f));
  EXPECT_LE(Tessellator::CircleSegments(100000.0f), 256);
  // A circle of radius 100 px: chords stay within a quarter pixel of the arc.
  const int n = Tessellator::CircleSegments(100.0f);
  EXPECT_LE(100.0f * (1.0f - std::cos(3.14159265f / static_cast<float>(n))), 0.25f);
}

// A stroke covers width × length, plus its caps and joins.
TEST(Tessellator, StrokeAreaMatchesWidthAndLength) {
  std::vector<Vector2> tris;
  const Vector2 seg[] = {{0, 0}, {10, 0}};
  Tessellator::Stroke(seg, 2.0f, false, {LineJoin::Mitre, LineCap::Butt, 4}, 0.01f, tris);
  EXPECT_NEAR(TriangleArea(tris), 20.0f, 1e-3f);

  tris.clear();
  Tessellator::Stroke(seg, 2.0f, false, {LineJoin::Mitre, LineCap::Round, 4}, 0.01f, tris);
  EXPECT_NEAR(TriangleArea(tris), 20.0f + 3.14159f, 0.05f);

  // A closed square outline with mitre corners: the ring between squares of side 11 and 9.
  tris.clear();
  const Vector2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  Tessellator::Stroke(square, 1.0f, true, {LineJoin::Mitre, LineCap::Butt, 4}, 0.01f, tris);
  EXPECT_NEAR(TriangleArea(tris), 121.0f - 81.0f, 1e-3f);

  // Round joins on the same square add quarter circles at the outer corners instead.
  tris.clear();
  Tessellator::Stroke(square, 1.0f, true, {LineJoin::Round, LineCap::Butt, 4}, 0.01f, tris);
  EXPECT_NEAR(TriangleArea(tris), 40.0f - 1.0f + 3.14159f * 0.25f, 0.02f);

  // A sharp zig-zag: mitres too long turn round, and the area still has no overlap.
  tris.clear();
  const Vector2 zig[] = {{0, 0}, {10, 0.5f}, {0, 1}};
  Tessellator::Stroke(zig, 0.2f, false, {LineJoin::Mitre, LineCap::Butt, 4}, 0.001f, tris);
  EXPECT_GT(TriangleArea(tris), 0.2f * 19.0f);
  EXPECT_LT(TriangleArea(tris), 0.2f * 20.1f + 0.05f);
}

TEST(Tessellator, HairlinesAreAtLeastOnePixelWide) {
  std::vector<Vector2> tris;
  const Vector2 seg[] = {{0, 0}, {1, 0}};
  // One pixel is 0.1 units here: a 0.01-wide line is drawn 0.1 wide.
  Tessellator::Stroke(seg, 0.01f, false, {LineJoin::Mitre, LineCap::Butt, 4}, 0.1f, tris);
  EXPECT_NEAR(TriangleArea(tris), 0.1f, 1e-4f);
}
