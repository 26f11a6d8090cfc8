/*
 * Checks that outlines are cut into convex, counter-clockwise pieces of 3 to 8 points. Comparing
 * the summed area with the known area of the outline catches gaps and overlaps, and further checks
 * look at each piece alone. Outlines with no usable area have to give an empty result.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "physics/PolygonGeometry.h"

namespace {
float TotalArea(const std::vector<std::vector<Vector2>>& pieces) {
  float a = 0.0f;
  // SignedArea2 is twice the area, hence the half. A clockwise piece counts as negative and lowers
  // the sum.
  for (const auto& p : pieces) a += PolygonGeometry::SignedArea2(p) * 0.5f;
  return a;
}

struct DecomposeCase {
  const char* what;
  std::vector<Vector2> outline;
  float area;
  size_t minPieces;
};

class DecomposeTable : public ::testing::TestWithParam<DecomposeCase> {};

TEST_P(DecomposeTable, PiecesAreConvexSmallAndCoverTheOutline) {
  const DecomposeCase& c = GetParam();
  const auto pieces = PolygonGeometry::Decompose(c.outline, 8);
  EXPECT_GE(pieces.size(), c.minPieces) << c.what;
  EXPECT_NEAR(TotalArea(pieces), c.area, 1e-3f) << c.what;
  for (const auto& p : pieces) {
    EXPECT_GE(p.size(), 3u) << c.what;
    EXPECT_LE(p.size(), 8u) << c.what;
    EXPECT_GT(PolygonGeometry::SignedArea2(p), 0.0f) << c.what << ": counter-clockwise";
    // The hull of a convex polygon keeps all its points; a point that bends inwards would be
    // dropped and make the hull shorter.
    EXPECT_EQ(PolygonGeometry::ConvexHull(p).size(), p.size()) << c.what << ": convex";
  }
}

std::vector<Vector2> Circle(int n, float r) {
  std::vector<Vector2> v;
  for (int i = 0; i < n; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
    v.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return v;
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, DecomposeTable,
    ::testing::Values(
        DecomposeCase{"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0f, 1},
        DecomposeCase{"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1.0f, 1},
        DecomposeCase{"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3.0f, 2},
        DecomposeCase{
            "U shape", {{0, -1}, {2, -1}, {2, 1}, {1.5f, 1}, {1.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}}, 3.0f, 2},
        DecomposeCase{"16-gon", Circle(16, 1.0f), 8.0f * std::sin(6.2831853f / 16.0f), 2},
        DecomposeCase{"duplicate and collinear points", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0f, 1}),
    [](const auto& info) {
      std::string n;
      // Test names may hold only letters, digits and underscores, so "16-gon" becomes "16_gon".
      for (char c : std::string(info.param.what)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return n;
    });

TEST(PolygonGeometry, DegenerateOutlinesGiveNoPieces) {
  EXPECT_TRUE(PolygonGeometry::Decompose(std::vector<Vector2>{{0, 0}, {1, 1}, {2, 2}}, 8).empty());
  EXPECT_TRUE(PolygonGeometry::Decompose(std::vector<Vector2>{{0, 0}, {1, 0}}, 8).empty());
  // A proper triangle, but its area of 0.0000005 is too small to keep.
  EXPECT_TRUE(PolygonGeometry::Decompose(std::vector<Vector2>{{0, 0}, {0.001f, 0}, {0, 0.001f}}, 8).empty());
  // NaN makes ordinary comparisons false, so it can slip past a check written as "area too small".
  EXPECT_TRUE(PolygonGeometry::Decompose(std::vector<Vector2>{{0, 0}, {std::nanf(""), 0}, {0, 1}}, 8).empty());
  EXPECT_TRUE(PolygonGeometry::ConvexHull(std::vector<Vector2>{{0, 0}, {1, 0}, {2, 1e-7f}}).empty());
}
}  // namespace
