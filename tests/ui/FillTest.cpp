/*
 * Checks partial image fills, stroke clipping and skeleton previews by their geometry instead of
 * by pixels. The table-driven test asks UIGeometry for the pieces of a fill, then uses their total
 * area to check the amount and sample points to check the side. The other tests draw into a
 * RecordingPainter, through a canvas or a ClipPainter, and examine the recorded polygons and
 * strokes.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "core/GameObject.h"
#include "anim/SkeletonGraphic.h"
#include "ui/Canvas.h"
#include "ui/ClipPainter.h"
#include "ui/UIGeometry.h"
#include "ui/UIImage.h"
#include "ui/UIRect.h"

namespace {

struct FillCase {
  const char* name;
  FillMethod method;
  float amount;
  // The side where the fill starts: 0 is left and 1 right for horizontal fills, 0 bottom and 1 top
  // for vertical ones, and 0 bottom, 1 right and 2 top for radial ones.
  int origin;
  bool clockwise;
  float coveredFraction;
  Vector2 inside;   // a point (in the 100×100 square at the origin) that must be covered
  Vector2 outside;  // one that must not be (ignored when coveredFraction is 1)
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FillCase.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

// Takes the sign of a cross product at each edge, which needs convex pieces with counter-clockwise
// corners. For the edge (0, 0) to (100, 0) and the point (50, 10) it is 100 × 10 = 1000, so the
// point is on the inner side. Zero passes too, so edges count as covered.
bool Covered(const std::vector<std::vector<Vector2>>& pieces, Vector2 p) {
  for (const auto& poly : pieces) {
    bool in = true;
    for (size_t i = 0; i < poly.size(); ++i) {
      const Vector2 a = poly[i];
      const Vector2 b = poly[(i + 1) % poly.size()];
      if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0.0f) in = false;
    }
    if (in) return true;
  }
  return false;
}

class FillGeometry : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillGeometry, CoversTheRightPartOfTheImage) {
  const FillCase& c = GetParam();
  const Rect square{0, 0, 100, 100};
  const auto pieces = UIGeometry::FillRegions(square, c.method, c.amount, c.origin, c.clockwise);
  float area = 0.0f;
  for (const auto& p : pieces) area += UIGeometry::PolygonArea(p);
  // Overlapping pieces would add up to too much area, which the sample points alone could not
  // show.
  EXPECT_NEAR(area / 10000.0f, c.coveredFraction, 1e-3f);
  if (c.coveredFraction > 0.0f) {
    EXPECT_TRUE(Covered(pieces, c.inside));
  }
  if (c.coveredFraction < 1.0f) {
    EXPECT_FALSE(Covered(pieces, c.outside));
  }
}

// The amount has no effect without a fill method and is limited to 1, as 1.7 shows. The eighth
// turn is a triangle with legs of 50: 50 × 50 / 2 = 1250, or 0.125 of the square.
const FillCase kFills[] = {
    {"NoneIsWhole", FillMethod::None, 0.3f, 0, true, 1.0f, {50, 50}, {}},
    {"HorizontalHalfFromLeft", FillMethod::Horizontal, 0.5f, 0, true, 0.5f, {25, 50}, {75, 50}},
    {"HorizontalHalfFromRight", FillMethod::Horizontal, 0.5f, 1, true, 0.5f, {75, 50}, {25, 50}},
    {"VerticalQuarterFromBottom", FillMethod::Vertical, 0.25f, 0, true, 0.25f, {50, 10}, {50, 40}},
    {"VerticalFromTop", FillMethod::Vertical, 0.4f, 1, true, 0.4f, {50, 90}, {50, 50}},
    {"HorizontalEmpty", FillMethod::Horizontal, 0.0f, 0, true, 0.0f, {}, {50, 50}},
    {"HorizontalOverfullIsWhole", FillMethod::Horizontal, 1.7f, 0, true, 1.0f, {99, 99}, {}},
    // From the bottom, clockwise: the sweep goes towards the left first.
    {"RadialQuarterClockwise", FillMethod::Radial360, 0.25f, 0, true, 0.25f, {20, 20}, {80, 20}},
    {"RadialQuarterCounterClockwise", FillMethod::Radial360, 0.25f, 0, false, 0.25f, {80, 20}, {20, 20}},
    {"RadialHalfFromTop", FillMethod::Radial360, 0.5f, 2, true, 0.5f, {80, 50}, {20, 50}},
    {"RadialThreeQuarters", FillMethod::Radial360, 0.75f, 0, true, 0.75f, {80, 80}, {80, 20}},
    // An eighth turn from the right, counter-clockwise: the triangle up to the upper-right corner.
    {"RadialEighth", FillMethod::Radial360, 0.125f, 1, false, 0.125f, {90, 52}, {90, 40}},
    {"RadialFull", FillMethod::Radial360, 1.0f, 3, true, 1.0f, {1, 1}, {}},
};

INSTANTIATE_TEST_SUITE_P(Ui, FillGeometry, ::testing::ValuesIn(kFills),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UiFill, AnImageDrawsOnlyItsFilledPart) {
  UiWorld w;
  GameObject* canvas = w.MakeCanvas("Canvas");
  GameObject* bar = w.MakeBox(canvas, "Bar", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 40});
  auto* img = bar->GetComponent<UIImage>();
  img->SetFillMethod(FillMethod::Horizontal);
  // A quarter of 400 is 100, so the bar runs from x 100 to 200.
  img->SetFillAmount(0.25f);
  RecordingPainter p;
  canvas->GetComponent<Canvas>()->Draw(p);
  EXPECT_NEAR(p.TotalArea(), 100.0f * 40.0f, 0.5f);
  for (const auto& poly : p.polygons) {
    for (Vector2 v : poly.points) EXPECT_LE(v.x, 200.0f + 1e-3f);  // canvas x 100..200
  }

  // A rounded shape clipped by a radial fill keeps the shape's outline inside the sweep.
  img->SetShape(ImageShape::RoundedRectangle);
  img->SetCornerRadius(20);
  img->SetFillMethod(FillMethod::Radial360);
  // A full fill by the same method gives the reference area, so the rounded corners need no
  // calculation. The shape is symmetric about its centre, so half a turn covers half of it.
  img->SetFillAmount(1.0f);
  RecordingPainter whole;
  canvas->GetComponent<Canvas>()->Draw(whole);
  img->SetFillAmount(0.5f);
  RecordingPainter half;
  canvas->GetComponent<Canvas>()->Draw(half);
  EXPECT_NEAR(half.TotalArea(), whole.TotalArea() * 0.5f, whole.TotalArea() * 0.02f);
}

TEST(UiFill, ClippedStrokesStayInsideTheRegion) {
  RecordingPainter p;
  const std::vector<Vector2> clip = UIGeometry::RectPolygon({0, 0, 10, 10});
  ClipPainter c(p, clip);
  const Vector2 line[] = {{-5, 5}, {5, 5}, {5, 15}};
  c.StrokePolyline(line, 1.0f, Color::white(), false);
  // The line enters at (0, 5), turns at (5, 5) and leaves at (5, 10). It stays inside in between,
  // so it must remain one stroke.
  ASSERT_EQ(p.strokes.size(), 1u);
  EXPECT_EQ(p.strokes[0].points, (std::vector<Vector2>{{0, 5}, {5, 5}, {5, 10}}));
}

}  // namespace

namespace {

TEST(UiCanvas, DrawsSkeletonPreviewsAtTheirElement) {
  UiWorld w;
  GameObject* canvas = w.MakeCanvas("Canvas");
  GameObject* preview = GameObject::Create("Hero", canvas);
  auto* r = preview->AddComponent<UIRect>();
  r->SetAnchors({0, 0}, {0, 0});
  r->SetAnchoredPosition({300, 200});
  auto* skeleton = preview->AddComponent<SkeletonGraphic>();
  skeleton->SetSkeletonDataAsset("hero");
  ASSERT_TRUE(skeleton->valid());
  skeleton->SetScale(100.0f);
  RecordingPainter p;
  canvas->GetComponent<Canvas>()->Draw(p);
  ASSERT_FALSE(p.polygons.empty() && p.strokes.empty());
  // Everything lands around the element's pivot at canvas (300, 200), within a few hundred units.
  Vector2 sum{};
  size_t n = 0;
  for (const auto& s : p.polygons) {
    for (Vector2 v : s.points) {
      sum += v;
      ++n;
    }
  }
  ASSERT_GT(n, 0u);
  const Vector2 mean = sum / static_cast<float>(n);
  EXPECT_NEAR(mean.x, 300.0f, 150.0f);
  // The figure stands up from its pivot, so its middle is expected about 100 units higher. This is
  // a mean of vertices, not of area, hence the wide range.
  EXPECT_NEAR(mean.y, 200.0f + 100.0f, 200.0f);

  preview->SetActive(false);
  RecordingPainter none;
  canvas->GetComponent<Canvas>()->Draw(none);
  EXPECT_TRUE(none.polygons.empty());
}

}  // namespace
