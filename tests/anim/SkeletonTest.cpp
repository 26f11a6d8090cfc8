/*
 * Checks how a skeleton poses its bones, restores its setup pose, picks attachments through skins
 * and draws itself. Each test loads the fixture data, builds its own Skeleton on it and reads the
 * result back through bones, slots or a RecordingPainter. Changes to pose, position and flip reach
 * the world transforms only through UpdateWorldTransform, so the tests make the changes first,
 * call it, and then look at world values.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "anim/Skeleton.h"
#include "anim/Skin.h"
#include "core/Mathf.h"

namespace {
// Compares each axis within 1e-4, since rotating by angles such as 90 degrees leaves small
// rounding errors in float.
void ExpectNear(Vector2 a, Vector2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
}

// Resolves what the "held" slot shows under the current skin. The result is null when the slot is
// empty.
const Attachment* Held(const Skeleton& s) { return s.GetAttachment(s.data().FindSlotIndex("held")); }
}  // namespace

TEST(Skeleton, ChildBoneFollowsARotatedParent) {
  auto data = LoadFixture();
  Skeleton s(data);
  s.UpdateWorldTransform();
  // The arm stands at x = 1 pointing up; the hand is 2 along it.
  ExpectNear(s.FindBone("hand")->WorldPosition(), {1, 2});

  s.FindBone("root")->pose.rotation = 90;
  s.UpdateWorldTransform();
  // A quarter turn takes (x, y) to (-y, x): the arm's (1, 0) becomes (0, 1) and the hand's (1, 2)
  // becomes (-2, 1).
  ExpectNear(s.FindBone("arm")->WorldPosition(), {0, 1});
  ExpectNear(s.FindBone("hand")->WorldPosition(), {-2, 1});
  // The root's 90 and the arm's 90 degrees add up. Going through the angle difference lets 180 and
  // -180 count as the same direction.
  EXPECT_NEAR(Mathf::DeltaAngle(s.FindBone("hand")->WorldRotation(), 180.0f), 0.0f, 1e-3f);

  // Placement and mirroring apply on top: flipped, the hand is on the other side.
  s.SetPosition(5, 0);
  s.SetFlipX(true);
  s.UpdateWorldTransform();
  // The mirror negates x before the offset is added: -2 becomes 2, and 2 + 5 = 7.
  ExpectNear(s.FindBone("hand")->WorldPosition(), {7, 1});
  // A mirrored matrix reverses handedness, which shows as a negative determinant.
  EXPECT_LT(s.FindBone("hand")->world.Determinant(), 0.0f);
}

TEST(Skeleton, SetupPoseRestoresBonesAndSlots) {
  auto data = LoadFixture();
  Skeleton s(data);
  Bone* arm = s.FindBone("arm");
  // Each value set here differs from its setup value, so a field that the reset forgets fails
  // below.
  arm->pose.x = 9;
  arm->pose.rotation = -30;
  arm->pose.scaleY = 3;
  Slot* held = s.FindSlot("held");
  held->attachmentName = -1;
  held->color = Color(0, 0, 0, 0);

  s.SetToSetupPose();
  EXPECT_EQ(arm->pose.x, 1.0f);
  EXPECT_EQ(arm->pose.rotation, 90.0f);
  EXPECT_EQ(arm->pose.scaleY, 1.0f);
  // The slot stores the id of the placeholder "item"; the skin lookup is what turns it into the
  // sword.
  EXPECT_EQ(held->attachmentName, data->AttachmentNameId("item"));
  EXPECT_EQ(held->color, Color::white());
  EXPECT_EQ(Held(s)->name(), "sword");
}

TEST(Skeleton, AttachmentResolvesThroughSkinThenDefaultThenLibrary) {
  auto data = LoadFixture();
  Skeleton s(data);
  EXPECT_EQ(Held(s)->name(), "sword");                                     // the default skin maps the placeholder
  EXPECT_EQ(s.GetAttachment(data->FindSlotIndex("body"))->name(), "box");  // plain library name
  ASSERT_TRUE(s.SetSkin(std::string_view("A")));
  EXPECT_EQ(Held(s)->name(), "axe");
  ASSERT_TRUE(s.SetSkin(std::string_view("C")));  // C says nothing about the held slot
  EXPECT_EQ(Held(s)->name(), "sword");
  // An empty name is accepted and clears the slot, while an unknown attachment or slot is refused
  // with false.
  EXPECT_TRUE(s.SetAttachment("held", ""));
  EXPECT_EQ(Held(s), nullptr);
  EXPECT_FALSE(s.SetAttachment("held", "no such attachment"));
  EXPECT_FALSE(s.SetAttachment("no such slot", "box"));
}

TEST(Skeleton, ComposedSkinTakesLaterSkinsOverEarlierOnes) {
  auto data = LoadFixture();
  const int body = data->FindSlotIndex("body");
  struct Case {
    std::vector<const char*> parts;
    const char* held;
    Color bodyColor;
  };
  const Color red = Color::FromRGBA(0xFF0000FF);
  const Color green = Color::FromRGBA(0x00FF00FF);
  const Color blue = Color::FromRGBA(0x0000FFFF);
  // Order matters where skins overlap: A then C keeps A's axe but takes C's blue body, and C then
  // A turns the body green again.
  const Case cases[] = {
      {{}, "sword", red},
      {{"A"}, "axe", green},
      {{"A", "B"}, "bow", green},
      {{"B", "A"}, "axe", green},
      {{"A", "C"}, "axe", blue},
      {{"C", "A"}, "axe", green},
      {{"B", "C", "A", "B"}, "bow", green},
  };
  for (const Case& c : cases) {
    Skin composed("character-base");
    for (const char* p : c.parts) composed.AddSkin(*data->FindSkin(p));
    Skeleton s(data);
    // The skeleton gets the address of the skin. composed is declared first, so it is destroyed
    // after the skeleton.
    s.SetSkin(&composed);
    s.SetSlotsToSetupPose();
    std::string label;
    for (const char* p : c.parts) label += std::string(p) + " ";
    EXPECT_EQ(Held(s)->name(), c.held) << label;
    EXPECT_EQ(s.slots()[static_cast<size_t>(body)].color, c.bodyColor) << label;
  }
}

TEST(Skeleton, MissingSkinLeavesTheLookAndLogsOnce) {
  LogCapture log;
  auto data = LoadFixture();
  Skeleton s(data);
  ASSERT_TRUE(s.SetSkin(std::string_view("A")));
  EXPECT_FALSE(s.SetSkin(std::string_view("Skins/NoSuchSkin_SkeletonTest")));
  EXPECT_FALSE(s.SetSkin(std::string_view("Skins/NoSuchSkin_SkeletonTest")));
  EXPECT_EQ(s.skin()->name(), "A");
  EXPECT_EQ(Held(s)->name(), "axe");
  EXPECT_EQ(log.Count("NoSuchSkin_SkeletonTest"), 1);
}

TEST(Skeleton, DrawMultipliesTintSlotAndShapeColours) {
  auto data = LoadFixture();
  Skeleton s(data);
  s.SetTint(Color(1, 1, 1, 0.5f));
  s.UpdateWorldTransform();
  RecordingPainter p;
  s.Draw(p);
  ASSERT_FALSE(p.calls.empty());
  // The body circle: white shape, red slot, half-transparent tint.
  EXPECT_EQ(p.calls[0].kind, 'c');
  EXPECT_EQ(p.calls[0].color, Color(1, 0, 0, 0.5f));
  EXPECT_FLOAT_EQ(p.calls[0].size, 0.5f);

  // A hidden slot draws nothing; a zero tint draws nothing at all.
  size_t all = p.calls.size();
  s.SetAttachment("held", "");
  RecordingPainter q;
  s.Draw(q);
  EXPECT_LT(q.calls.size(), all);
  s.SetTint(Color(1, 1, 1, 0));
  RecordingPainter none;
  s.Draw(none);
  EXPECT_TRUE(none.calls.empty());
}

TEST(Skeleton, DrawAppliesTheWorldTransform) {
  auto data = LoadFixture();
  Skeleton s(data);
  s.UpdateWorldTransform();
  RecordingPainter p;
  s.Draw(p, Affine2::TRS({10, 20}, 0, {2, 2}));
  // The body circle is centred on the origin, so only the translation shows here; its radius of
  // 0.5 doubles below.
  EXPECT_EQ(p.calls[0].first, Vector2(10, 20));
  EXPECT_FLOAT_EQ(p.calls[0].size, 1.0f);  // radii scale with the transform
}
