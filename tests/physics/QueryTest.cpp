/*
 * Asks point, circle, box and ray queries about a row of 2 by 2 boxes and checks which colliders
 * are found under a given layer mask and trigger setting. The fixture builds the row and steps
 * once; tests may add shapes of their own. Questions and query settings both go through static
 * Physics2D functions, so a setting must be made before the query it is to affect.
 */
#include <array>

#include "PhysicsFixture.h"
#include "core/LayerMask.h"
#include "physics/EdgeCollider2D.h"
#include "physics/Physics2D.h"
#include "physics/PolygonCollider2D.h"

namespace {
// Layer 8 ground, layer 10 obstacle, a layer-8 trigger, and something on "Ignore Raycast".
class QueryTest : public PhysicsTest {
 protected:
  // The boxes are centred on y = 0 at x = 0, 5, 10 and 15 with half size 1, so their tops are at y
  // = 1 and gaps of 3 lie between them. The numbers in the tests depend on this.
  QueryTest() {
    ground = Make("Ground", {0, 0});
    ground->SetLayer(8);
    Box(ground, {2, 2});
    crate = Make("Crate", {5, 0});
    crate->SetLayer(10);
    Box(crate, {2, 2});
    sensor = Make("Sensor", {10, 0});
    sensor->SetLayer(8);
    Box(sensor, {2, 2}, true);
    hidden = Make("Hidden", {15, 0});
    hidden->SetLayer(2);
    Box(hidden, {2, 2});
    Steps(1);
  }
  GameObject* ground = nullptr;
  GameObject* crate = nullptr;
  GameObject* sensor = nullptr;
  GameObject* hidden = nullptr;
};

std::string NameOf(const Collider2D* c) { return c ? c->name() : "none"; }

struct QueryCase {
  const char* what;
  Vector2 at;
  int mask;
  bool hitTriggers;
  const char* expected;
};

class QueryMaskTable : public QueryTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(QueryMaskTable, PointCircleAndRayAgree) {
  const QueryCase& c = GetParam();
  Physics2D::SetQueriesHitTriggers(c.hitTriggers);
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint(c.at, c.mask)), c.expected) << c.what << " (point)";
  // Centred 1.5 above the box with radius 0.6, the circle reaches down to y = 0.9, just past the
  // top at 1.
  EXPECT_EQ(NameOf(Physics2D::OverlapCircle(c.at + Vector2{0, 1.5f}, 0.6f, c.mask)), c.expected)
      << c.what << " (circle)";
  // The ray starts at y = 5 and meets the top at 1: distance 4 of 10, so fraction 0.4.
  RaycastHit2D hit = Physics2D::Raycast(c.at + Vector2{0, 5}, Vector2::down(), 10.0f, c.mask);
  EXPECT_EQ(NameOf(hit.collider), c.expected) << c.what << " (ray)";
  if (hit) {
    EXPECT_NEAR(hit.point.y, 1.0f, 0.02f);
    EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
    EXPECT_NEAR(hit.fraction, 0.4f, 0.002f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  }
}

// Masks hold one bit per layer, so 1 << 8 selects layer 8 alone. CaseName turns the descriptions
// into test names, which GoogleTest requires to be unique; two that differ only in punctuation
// would clash.
INSTANTIATE_TEST_SUITE_P(
    Masks, QueryMaskTable,
    ::testing::Values(
        QueryCase{"ground on its layer", {0, 0}, 1 << 8, true, "Ground"},
        QueryCase{"ground masked out", {0, 0}, 1 << 10, true, "none"},
        QueryCase{"obstacle on 8|10", {5, 0}, (1 << 8) | (1 << 10), true, "Crate"},
        QueryCase{"trigger seen", {10, 0}, 1 << 8, true, "Sensor"},
        QueryCase{"trigger ignored", {10, 0}, 1 << 8, false, "none"},
        QueryCase{"default layers skip Ignore Raycast", {15, 0}, Physics2D::kDefaultRaycastLayers, true, "none"},
        QueryCase{"all layers include it", {15, 0}, Physics2D::kAllLayers, true, "Hidden"},
        QueryCase{"empty space", {20, 0}, Physics2D::kAllLayers, true, "none"}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST_F(QueryTest, CircleTestsTheExactShapeNotItsBox) {
  GameObject* diamond = Make("Diamond", {0, 10});
  diamond->transform().SetEulerAngles({0, 0, 45});
  Box(diamond, {2, 2});
  Steps(1);
  // Inside the diamond's bounding box (half size 1.414) but outside the diamond itself.
  EXPECT_EQ(Physics2D::OverlapCircle({1.2f, 11.2f}, 0.1f), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({1.2f, 11.2f}), nullptr);
  // The near edge is the line x + y = 1.414 from the diamond's centre; the point's sum there is
  // 2.4, and (2.4 - 1.414) / 1.414 = 0.697. The two radii lie on either side of that.
  EXPECT_EQ(Physics2D::OverlapCircle({1.2f, 11.2f}, 0.65f), nullptr);  // 0.697 from the edge
  EXPECT_NE(Physics2D::OverlapCircle({1.2f, 11.2f}, 0.75f), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({1.3f, 10.0f}), nullptr);
}

TEST_F(QueryTest, AllVariantsReturnEachColliderOnce) {
  GameObject* wall = Make("Wall", {0.5f, 0});
  wall->SetLayer(8);
  // A concave outline is split into several Box2D pieces; it is still one collider.
  wall->AddComponent<PolygonCollider2D>()->SetPoints(
      {{0, -1}, {2, -1}, {2, 1}, {1.5f, 1}, {1.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}});
  Steps(1);
  std::vector<Collider2D*> all = Physics2D::OverlapCircleAll({1.5f, 0}, 1.0f, 1 << 8);
  EXPECT_EQ(all.size(), 2u);  // Ground and Wall
  std::array<Collider2D*, 1> one{};
  // Two colliders match but the array has room for one; the result counts what was stored.
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({1.5f, 0}, 1.0f, one, 1 << 8), 1);
  EXPECT_NE(one[0], nullptr);
  // The notch of the U (x 1 to 2 in the world) is empty; its arms are not.
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}, 1 << 8), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({2.2f, 0.5f}, 1 << 8), nullptr);
  EXPECT_EQ(Physics2D::OverlapPointAll({0.8f, -0.5f}, 1 << 8).size(), 2u);
  // At y = -0.5 the ray passes through the base of the U, below its notch. It enters the colliders
  // after 4, 5.5, 9, 14 and 19 units, so a length of 20 just reaches Hidden.
  std::vector<RaycastHit2D> hits = Physics2D::RaycastAll({-5, -0.5f}, Vector2::right(), 20.0f, Physics2D::kAllLayers);
  ASSERT_EQ(hits.size(), 5u);  // Ground, Wall, Crate, Sensor, Hidden
  EXPECT_EQ(hits[0].collider->name(), "Ground");
  EXPECT_EQ(hits[1].collider->name(), "Wall");
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_GE(hits[i].distance, hits[i - 1].distance);
}

TEST_F(QueryTest, RayWithoutLengthReachesFarAndStartInsideHitsAtOnce) {
  GameObject* ceiling = Make("Ceiling", {0, 500});
  Box(ceiling, {4, 1});
  Steps(1);
  RaycastHit2D up = Physics2D::Raycast({0, 2}, Vector2::up());
  ASSERT_TRUE(up);
  EXPECT_EQ(up.collider->name(), "Ceiling");
  EXPECT_NEAR(up.distance, 497.5f, 0.05f);
  // A start inside a collider gives a hit at fraction 0 with the normal opposite to the ray, here
  // (0, -1).
  RaycastHit2D inside = Physics2D::Raycast({0, 0}, Vector2::up(), 5.0f);
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside.collider->name(), "Ground");
  EXPECT_FLOAT_EQ(inside.fraction, 0.0f);
  EXPECT_NEAR(inside.normal.y, -1.0f, 1e-6f);
  // Now the collider around the start is left out, and a long enough ray goes on to the ceiling.
  Physics2D::SetQueriesStartInColliders(false);
  RaycastHit2D out = Physics2D::Raycast({0, 0}, Vector2::up(), 1000.0f);
  ASSERT_TRUE(out);
  EXPECT_EQ(out.collider->name(), "Ceiling");
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, Vector2::zero(), 5.0f));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, Vector2::up(), 0.0f));
}

TEST_F(QueryTest, EdgesBlockRaysAndCirclesButContainNoPoint) {
  GameObject* rail = Make("Rail", {0, 20});
  rail->AddComponent<EdgeCollider2D>()->SetPoints({{-3, 0}, {0, 1}, {3, 0}});
  Steps(1);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 21}), nullptr);
  EXPECT_NE(Physics2D::OverlapCircle({0, 21.1f}, 0.2f), nullptr);
  // x = 1.5 is halfway along the slope from (0, 21) to (3, 20), so the hit is at y = 20.5.
  RaycastHit2D hit = Physics2D::Raycast({1.5f, 25}, Vector2::down(), 10.0f);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.y, 20.5f, 0.02f);
}

TEST_F(QueryTest, QueriesSeeCollidersEnabledThisFrameButTransformMovesAfterTheStep) {
  GameObject* late = Make("Late", {30, 0});
  Box(late, {1, 1});
  EXPECT_NE(Physics2D::OverlapPoint({30, 0}), nullptr);  // built before the query
  late->transform().SetPosition({40, 0, 0});
  EXPECT_NE(Physics2D::OverlapPoint({30, 0}), nullptr);  // not synced yet
  Physics2D::SyncTransforms();
  EXPECT_EQ(Physics2D::OverlapPoint({30, 0}), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({40, 0}), nullptr);
  // From here a query syncs moved transforms itself, so no explicit call follows the next move.
  Physics2D::SetAutoSyncTransforms(true);
  late->transform().SetPosition({50, 0, 0});
  EXPECT_NE(Physics2D::OverlapPoint({50, 0}), nullptr);
}

TEST_F(QueryTest, DisabledAndInactiveCollidersAreNotFound) {
  // No step is taken in this test: each change must show in the very next query.
  crate->GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({5, 0}, Physics2D::kAllLayers), nullptr);
  crate->GetComponent<BoxCollider2D>()->SetEnabled(true);
  EXPECT_NE(Physics2D::OverlapPoint({5, 0}, Physics2D::kAllLayers), nullptr);
  crate->SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({5, 0}, Physics2D::kAllLayers), nullptr);
}

TEST_F(QueryTest, BoxQueryAndColliderPointTest) {
  EXPECT_EQ(NameOf(Physics2D::OverlapBox({3.0f, 0}, {1.2f, 0.5f}, 0.0f, Physics2D::kAllLayers)), "none");
  // Sizes are full widths: 2.5 about x = 3 spans 1.75 to 4.25 and touches the crate, which begins
  // at 4. Turned by 90 degrees the box is only 0.5 wide and touches nothing.
  EXPECT_EQ(NameOf(Physics2D::OverlapBox({3.0f, 0}, {2.5f, 0.5f}, 0.0f, Physics2D::kAllLayers)), "Crate");
  EXPECT_EQ(NameOf(Physics2D::OverlapBox({3.0f, 0}, {2.5f, 0.5f}, 90.0f, Physics2D::kAllLayers)), "none");
  EXPECT_EQ(Physics2D::OverlapBoxAll({2.5f, 0}, {4.0f, 0.5f}, 0.0f, Physics2D::kAllLayers).size(), 2u);
  EXPECT_TRUE(ground->GetComponent<BoxCollider2D>()->OverlapPoint({0.9f, 0.9f}));
  EXPECT_FALSE(ground->GetComponent<BoxCollider2D>()->OverlapPoint({1.1f, 0.9f}));
}
}  // namespace
