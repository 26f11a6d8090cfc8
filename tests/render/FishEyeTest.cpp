/*
 * Tests a full-screen transition that distorts the frame, hides it under a cover colour and brings
 * it back. Progress runs from 0 to 1: both ends show the plain frame and 0.5 shows only the cover.
 * The picture tests look at the mesh passes built for one progress value, the timeline tests step
 * the clock and watch the callbacks, and the drawing test compares pixels. Play() with settings
 * runs both halves, while Play() with a direction flag runs just one.
 */
#include <gtest/gtest.h>

#include "RenderTestUtil.h"
#include "core/Time.h"
#include "render/Camera.h"
#include "render/FishEyeTransition.h"
#include "render/RenderSystem.h"

namespace {
FishEyeSettings Plain() {
  FishEyeSettings s;
  // Without colour separation a picture in mid-transition is one pass instead of four, which keeps
  // the mesh and pixel checks simple.
  s.colorSeparation = 0.0f;
  return s;
}
}  // namespace

TEST(FishEyePicture, AtTheEndsTheGridIsTheUndistortedFrame) {
  for (float p : {0.0f, 1.0f}) {
    WarpPicture pic;
    // The default settings include colour separation, which gives four passes at 0.2; at 0 and 1
    // the picture must still collapse to one.
    FishEyeTransition::BuildPicture(p, FishEyeSettings{}, {640, 360}, pic);
    ASSERT_EQ(pic.passes.size(), 1u) << p;
    const WarpMesh& m = pic.passes[0];
    ASSERT_EQ(m.vertices.size(),
              static_cast<size_t>((FishEyeTransition::kColumns + 1) * (FishEyeTransition::kRows + 1)));
    for (const DrawVertex& v : m.vertices) {
      EXPECT_NEAR(v.x, v.u * 640.0f, 1e-3f);
      EXPECT_NEAR(v.y, v.v * 360.0f, 1e-3f);
      EXPECT_EQ(v.a, 255);
    }
  }
}

TEST(FishEyePicture, MidwayTheCentreIsMagnifiedAndThePictureShrinks) {
  WarpPicture pic;
  FishEyeTransition::BuildPicture(0.2f, Plain(), {640, 360}, pic);
  ASSERT_EQ(pic.passes.size(), 1u);
  const WarpMesh& m = pic.passes[0];
  // Vertices are stored row by row, so row r, column c is at r * cols + c; a grid of kColumns
  // cells has kColumns + 1 points per row.
  const int cols = FishEyeTransition::kColumns + 1;
  // A point near the centre moves outwards (magnified); the corner moves inwards (shrunk).
  const DrawVertex& nearCentre = m.vertices[(FishEyeTransition::kRows / 2) * cols + FishEyeTransition::kColumns / 2 + 1];
  // This vertex lies one column right of the middle, so a larger offset from x = 320 than that of
  // its undistorted place, u * 640, means magnified.
  EXPECT_GT(nearCentre.x - 320.0f, nearCentre.u * 640.0f - 320.0f);
  const DrawVertex& corner = m.vertices[0];
  EXPECT_GT(corner.x, 1.0f);
  EXPECT_GT(corner.y, 1.0f);
  // With colour separation: a dark silhouette and three additive colour passes.
  FishEyeTransition::BuildPicture(0.2f, FishEyeSettings{}, {640, 360}, pic);
  // pic is used again, so BuildPicture() has to replace the earlier passes rather than append: 1,
  // then 4, then none.
  ASSERT_EQ(pic.passes.size(), 4u);
  EXPECT_FALSE(pic.passes[0].additive);
  EXPECT_TRUE(pic.passes[1].additive);
  // Covered: nothing but the cover colour.
  FishEyeTransition::BuildPicture(0.5f, FishEyeSettings{}, {640, 360}, pic);
  EXPECT_TRUE(pic.passes.empty());
}

TEST(FishEyeTimeline, CoversThenRevealsWithCallbacksOnce) {
  FishEyeTransition t;
  int covered = 0;
  int done = 0;
  FishEyeSettings s = Plain();
  s.duration = 1.0f;
  t.Play(
      s, [&] { ++covered; }, [&] { ++done; });
  EXPECT_TRUE(t.isPlaying());
  float last = 0.0f;
  // 29 steps of 1/60 s are 0.483 s, just short of the half-way point of a 1 s run.
  for (int i = 0; i < 29; ++i) {
    t.Advance(1.0f / 60.0f);
    EXPECT_GE(t.progress(), last);
    last = t.progress();
  }
  EXPECT_EQ(covered, 0);
  EXPECT_TRUE(t.active());
  t.Advance(1.0f / 60.0f);  // 0.5 s: covered
  EXPECT_EQ(covered, 1);
  EXPECT_TRUE(t.covered());
  // 40 more steps bring the total to about 1.17 s, past the end, so a callback that fired again on
  // later steps would show up as a count above 1.
  for (int i = 0; i < 40; ++i) t.Advance(1.0f / 60.0f);
  EXPECT_EQ(covered, 1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(t.isPlaying());
  EXPECT_FALSE(t.active());
}

TEST(FishEyeTimeline, HalvesCoverAndStayCoveredUntilRevealed) {
  FishEyeTransition t;
  bool in = false;
  bool out = false;
  t.Play(0.5f, true, [&] { in = true; });
  // 20 steps of 0.02 s are 0.4 s of the 0.5 s half, so the callback is still due; six more make
  // 0.52 s.
  for (int i = 0; i < 20; ++i) t.Advance(0.02f);
  EXPECT_FALSE(in);
  EXPECT_GT(t.progress(), 0.35f);
  for (int i = 0; i < 6; ++i) t.Advance(0.02f);
  EXPECT_TRUE(in);
  EXPECT_TRUE(t.covered());
  EXPECT_FALSE(t.isPlaying());
  // No playback is running now, so passing time must not reveal the scene; that takes the second
  // Play().
  for (int i = 0; i < 20; ++i) t.Advance(0.02f);
  EXPECT_TRUE(t.covered());
  t.Play(0.5f, false, [&] { out = true; });
  for (int i = 0; i < 30; ++i) t.Advance(0.02f);
  EXPECT_TRUE(out);
  EXPECT_FALSE(t.active());
  // By hand (a tween): it stays where it is put.
  t.SetProgress(0.3f);
  // With nothing playing, Advance() leaves a progress set from outside alone, even over a whole
  // second.
  t.Advance(1.0f);
  EXPECT_FLOAT_EQ(t.progress(), 0.3f);
  EXPECT_TRUE(t.active());
}

TEST(FishEyeTimeline, LoadsItsSceneAtTheCoveredMoment) {
  RenderTestEngine te;
  auto* rs = te.engine().AddSystem(std::make_unique<RenderSystem>());
  FishEyeSettings s = Plain();
  s.scene = "no_such_level";
  LogCapture capture;
  rs->transition().Play(s);
  // 40 frames are 0.67 s, enough to get to the covered moment, when the load is requested.
  te.Frames(40);
  const std::string log = Joined(capture);
  // The load was asked for (and failed, as the scene does not exist): the old scene stays.
  EXPECT_NE(log.find("no_such_level"), std::string::npos) << log;
  EXPECT_EQ(FishEyeTransition::Current(), &rs->transition());
}

TEST(FishEyeTimeline, RunsInRealTimeWhilePaused) {
  RenderTestEngine te;
  auto* rs = te.engine().AddSystem(std::make_unique<RenderSystem>());
  bool done = false;
  rs->transition().Play(Plain(), {}, [&] { done = true; });
  Time::SetTimeScale(0.0f);
  // 70 frames are about 1.17 s of unscaled time; a transition on game time would stay at its start
  // and not call back.
  te.Frames(70);
  Time::SetTimeScale(1.0f);
  EXPECT_TRUE(done);
}

TEST(FishEyeDrawing, DistortsTheFrameInTheHeadlessRenderer) {
  RenderTestEngine te;
  // The render system takes ownership through the unique_ptr below; the raw pointer is kept only
  // to read pixels.
  auto* headless = new HeadlessRenderer(160, 90);
  auto* rs = te.engine().AddSystem(std::make_unique<RenderSystem>(std::unique_ptr<Renderer>(headless)));
  GameObject* cam = GameObject::Create("Cam");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->SetBackgroundColor({0, 0, 1, 1});
  // A red bar across the middle of the screen and a green overlay square in a corner.
  rs->AddOverlay([](Renderer& r) {
    // The bar fills rows 40 to 49, reaching 5 pixels either side of the centre line y = 45. Row 38
    // is outside it in the plain frame and turns red only if the warp magnifies the middle.
    r.FillRect({0, 40, 160, 10}, {1, 0, 0, 1});
    r.FillRect({0, 0, 20, 20}, {0, 1, 0, 1});
  });
  te.Frame();
  Image plain;
  ASSERT_TRUE(headless->ReadPixels(plain));
  EXPECT_TRUE(Near(PixelUp(plain, 80, 38), 0, 0, 255));
  EXPECT_TRUE(Near(PixelUp(plain, 5, 5), 0, 255, 0));

  rs->transition().SetSettings(Plain());
  rs->transition().SetProgress(0.15f);
  te.Frame();
  Image warped;
  ASSERT_TRUE(headless->ReadPixels(warped));
  // The magnified bar now covers pixels above its old edge; the corner shows the cover colour.
  EXPECT_TRUE(Near(PixelUp(warped, 80, 38), 255, 0, 0)) << Describe(PixelUp(warped, 80, 38));
  EXPECT_TRUE(Near(PixelUp(warped, 1, 1), 0, 0, 0)) << Describe(PixelUp(warped, 1, 1));
  rs->transition().SetProgress(0.5f);
  te.Frame();
  ASSERT_TRUE(headless->ReadPixels(warped));
  EXPECT_TRUE(Near(PixelUp(warped, 80, 45), 0, 0, 0));
  rs->transition().SetProgress(0.0f);
  te.Frame();
  ASSERT_TRUE(headless->ReadPixels(warped));
  // The whole buffer is compared without tolerance: back at progress 0 the warp must leave no
  // trace, not even rounding.
  EXPECT_EQ(warped.rgba, plain.rgba);
}
