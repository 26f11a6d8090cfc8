/*
 * Draws shapes and text straight through a headless renderer, without an engine or scene, and
 * reads the image back to see which pixels changed and how. A table pairs drawing calls with
 * points that must be covered or left white, and one loop runs it; the remaining tests deal with
 * the world view, blending, clipping and turned text. Frames follow one order: BeginFrame, Clear,
 * drawing, Flush, then ReadPixels. Where no view is set, coordinates are pixels.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "RenderTestUtil.h"
#include "render/HeadlessRenderer.h"
#include "render/View.h"

namespace {
// Points near an edge pin down a shape's size, and points in a notch or a cut corner pin down its
// form. Coordinates are truncated to whole pixels when read.
struct ShapeCase {
  const char* name;
  std::function<void(Renderer&)> draw;
  std::vector<Vector2> inside;   // screen pixels, y up: must be red
  std::vector<Vector2> outside;  // must keep the white background
};

const Color kRed{1, 0, 0, 1};

std::vector<ShapeCase> Cases() {
  return {
      {"rectangle",
       [](Renderer& r) {
         // Spans x 20 to 60 and y 30 to 50; the outside points lie just past each of the four
         // sides.
         r.FillRect({20, 30, 40, 20}, kRed);
       },
       {{21, 31}, {59, 49}, {40, 40}},
       {{18, 40}, {62, 40}, {40, 28}, {40, 52}}},
      {"circle",
       [](Renderer& r) {
         // (36, 36) is about 19.8 from the centre and so inside the radius of 20, while (33, 33)
         // is about 24 away, though a square around the circle would cover it.
         r.FillCircle({50, 50}, 20, kRed);
       },
       {{50, 50}, {50, 31}, {69, 50}, {36, 36}},
       {{50, 72}, {28, 50}, {33, 33}, {66, 66}}},
      {"concave L polygon",
       [](Renderer& r) {
         // (45, 45) lies in the notch but within the convex hull, whose edge is at y = 55 there,
         // so filling the hull would fail.
         const Vector2 pts[] = {{10, 10}, {60, 10}, {60, 30}, {30, 30}, {30, 80}, {10, 80}};
         r.FillPolygon(pts, kRed);
       },
       {{12, 12}, {58, 12}, {20, 78}, {28, 40}},
       {{45, 45}, {58, 60}, {5, 5}, {32, 32}}},
      {"clockwise star polygon",
       [](Renderer& r) {
         // A five-pointed star given clockwise: concave, needs ear clipping.
         std::vector<Vector2> pts;
         // Starts straight up and turns 36 degrees clockwise each step, alternating tips at radius
         // 40 with notches at 16. The first tip is at (50, 90), between the checked points at 86
         // and 92.
         for (int i = 0; i < 10; ++i) {
           const float a = 1.5708f - 3.14159265f * static_cast<float>(i) / 5.0f;
           const float k = i % 2 == 0 ? 40.0f : 16.0f;
           pts.push_back({50 + std::cos(a) * k, 50 + std::sin(a) * k});
         }
         r.FillPolygon(pts, kRed);
       },
       {{50, 50}, {50, 86}, {50, 60}},
       {{50, 92}, {72, 72}, {28, 72}}},
      {"thick line",
       [](Renderer& r) {
         // A width of 10 covers y from 45 to 55, half on each side of the line.
         r.DrawLine({10, 50}, {90, 50}, 10, kRed);
       },
       {{12, 50}, {50, 46}, {50, 54}, {88, 50}},
       {{50, 58}, {50, 42}, {50, 80}}},
      {"rounded rectangle",
       [](Renderer& r) {
         // The lower left arc is centred on (35, 35) with radius 15; (21, 21) is about 19.8 from
         // there, so it stays white.
         r.FillRoundedRect({20, 20, 60, 60}, 15, kRed);
       },
       {{50, 50}, {22, 50}, {50, 78}},
       {{21, 21}, {79, 79}, {21, 79}, {79, 21}}},
      {"outline only",
       [](Renderer& r) {
         // Pixel column 20 lies just inside the left edge and column 80 just outside the right
         // one, so both turn red only if the stroke reaches to either side of the edge.
         r.StrokeRect({20, 20, 60, 60}, 6, kRed);
       },
       {{20, 50}, {80, 50}, {50, 20}, {50, 80}, {20, 20}},
       {{50, 50}, {30, 30}, {10, 10}}},
      {"polyline with mitre corner",
       [](Renderer& r) {
         const Vector2 pts[] = {{20, 20}, {80, 20}, {80, 80}};
         // The outer corner of the mitre is at (84, 16). Pixel (83, 17) is covered only by such a
         // sharp corner; a bevelled or round join would leave it white.
         r.StrokePolylineStyled(pts, 8, kRed, false, {LineJoin::Mitre, LineCap::Butt, 4});
       },
       {{50, 20}, {80, 50}, {83, 17}},
       {{50, 50}, {15, 20}, {80, 86}}},
      {"ellipse",
       [](Renderer& r) {
         // The second argument holds radii, not full sizes: (15, 50) is 35 from the centre and
         // still inside the 40.
         r.FillEllipse({50, 50}, {40, 10}, kRed);
       },
       {{50, 50}, {15, 50}, {50, 58}},
       {{50, 63}, {50, 37}, {5, 50}}},
  };
}
}  // namespace

TEST(RendererShapes, LandOnTheExpectedPixels) {
  HeadlessRenderer renderer(100, 100);
  ASSERT_TRUE(renderer.ok());
  // One renderer serves all cases, so each frame must clear away the shape before it and set its
  // view again.
  for (const ShapeCase& c : Cases()) {
    renderer.BeginFrame();
    renderer.Clear(Color::white());
    renderer.SetView(View::Screen(renderer.outputSize()));
    c.draw(renderer);
    renderer.Flush();
    renderer.EndFrame();
    Image img;
    ASSERT_TRUE(renderer.ReadPixels(img));
    for (Vector2 p : c.inside) {
      const Image::Pixel px = PixelUp(img, static_cast<int>(p.x), static_cast<int>(p.y));
      EXPECT_TRUE(Near(px, 255, 0, 0)) << c.name << " inside at " << p.x << "," << p.y << " is " << Describe(px);
    }
    for (Vector2 p : c.outside) {
      const Image::Pixel px = PixelUp(img, static_cast<int>(p.x), static_cast<int>(p.y));
      EXPECT_TRUE(Near(px, 255, 255, 255)) << c.name << " outside at " << p.x << "," << p.y << " is " << Describe(px);
    }
  }
}

TEST(RendererShapes, WorldViewPutsTheCameraCentreInTheMiddle) {
  HeadlessRenderer renderer(160, 90);
  renderer.BeginFrame();
  renderer.Clear(Color::white());
  // 10 world units tall: 9 pixels per unit, centred on (100, 50).
  renderer.SetView(View::World({100, 50}, 5, renderer.outputSize()));
  // Two units are 18 pixels, so red spans columns 71 to 89 around the image centre (80, 45), and
  // column 98 below is well clear of it.
  renderer.FillRect(Rect::FromCenter({100, 50}, {2, 2}), kRed);
  renderer.FillRect(Rect::FromCenter({100 + 6, 50 + 3}, {1, 1}), Color{0, 0, 1, 1});
  renderer.Flush();
  Image img;
  ASSERT_TRUE(renderer.ReadPixels(img));
  EXPECT_TRUE(Near(img.At(80, 45), 255, 0, 0));
  EXPECT_TRUE(Near(img.At(80 + 9 * 2, 45), 255, 255, 255));
  // World +y is up on screen: 3 units up is 27 pixels towards the top.
  EXPECT_TRUE(Near(img.At(80 + 54, 45 - 27), 0, 0, 255)) << Describe(img.At(80 + 54, 45 - 27));
}

TEST(RendererShapes, TranslucentColoursBlend) {
  HeadlessRenderer renderer(20, 20);
  renderer.BeginFrame();
  renderer.Clear(Color::white());
  renderer.FillRect({0, 0, 20, 20}, Color{0, 0, 0, 0.5f});
  renderer.Flush();
  Image img;
  ASSERT_TRUE(renderer.ReadPixels(img));
  // Half of 255 is 127.5, hence 128 with a small tolerance.
  EXPECT_TRUE(Near(img.At(10, 10), 128, 128, 128, 3)) << Describe(img.At(10, 10));
}

TEST(RendererShapes, ClipRectLimitsDrawing) {
  HeadlessRenderer renderer(100, 100);
  renderer.BeginFrame();
  renderer.Clear(Color::white());
  renderer.PushClipRect({0, 0, 50, 100});
  renderer.FillRect({0, 0, 100, 100}, kRed);
  renderer.PopClipRect();
  // Lies wholly outside the clip rectangle just popped, so it can appear only if the pop lifted
  // the limit.
  renderer.FillRect({60, 0, 10, 10}, kRed);
  renderer.Flush();
  Image img;
  ASSERT_TRUE(renderer.ReadPixels(img));
  EXPECT_TRUE(Near(PixelUp(img, 25, 50), 255, 0, 0));
  EXPECT_TRUE(Near(PixelUp(img, 75, 50), 255, 255, 255));
  EXPECT_TRUE(Near(PixelUp(img, 65, 5), 255, 0, 0));
}

// Shapes are cut into many triangles; with a translucent colour every covered pixel must be
// blended exactly once (no darker seams where triangles meet, no holes).
TEST(RendererShapes, TranslucentShapesBlendEachPixelOnce) {
  HeadlessRenderer renderer(120, 120);
  const Color half{0, 0, 0, 0.5f};
  const std::vector<std::function<void(Renderer&)>> draws = {
      [&](Renderer& r) {
        const Vector2 pts[] = {{10, 10}, {110, 10}, {110, 40}, {40, 40}, {40, 110}, {10, 110}};
        r.FillPolygon(pts, half);
      },
      [&](Renderer& r) {
        // The fractional radius puts the edge between pixels, where neighbouring triangles must
        // agree on who owns a pixel.
        r.FillCircle({60, 60}, 47.3f, half);
      },
      [&](Renderer& r) {
        r.FillRoundedRect({12.5f, 20.25f, 90, 70}, 21, half);
      },
      [&](Renderer& r) {
        // The ring closes on itself, so its last piece must meet the first without overlapping it.
        r.StrokeCircle({60, 60}, 40, 9, half);
      },
      [&](Renderer& r) {
        // Sharp zigzag bends make neighbouring segments overlap on the inner side of each joint,
        // where a second blend would show.
        const Vector2 pts[] = {{15, 15}, {100, 30}, {30, 100}, {105, 105}};
        r.StrokePolylineStyled(pts, 12, half, false, {LineJoin::Round, LineCap::Butt, 4});
      },
      [&](Renderer& r) {
        // Rotated, through a transform.
        r.PushTransform(Affine2::TRS({60, 60}, 33, {1, 1}));
        r.FillRect({-40, -30, 80, 60}, half);
        r.PopTransform();
      },
  };
  for (size_t d = 0; d < draws.size(); ++d) {
    renderer.BeginFrame();
    renderer.Clear(Color::white());
    draws[d](renderer);
    renderer.Flush();
    Image img;
    ASSERT_TRUE(renderer.ReadPixels(img));
    int covered = 0;
    int wrong = 0;
    for (int y = 0; y < img.height; ++y) {
      for (int x = 0; x < img.width; ++x) {
        const Image::Pixel p = img.At(x, y);
        if (p.r == 255) continue;
        // Half black over white gives about 128 when blended once and about 64 when blended twice.
        // Partly covered edge pixels would fall outside this band too, so edges must be hard.
        if (p.r >= 126 && p.r <= 129) {
          ++covered;
        } else {
          ++wrong;
        }
      }
    }
    // Without this a blank image would pass, since it has no wrong pixels either.
    EXPECT_GT(covered, 500) << "shape " << d;
    EXPECT_EQ(wrong, 0) << "shape " << d << ": pixels blended twice";
  }
}

// Turned text goes through textured triangles: glyphs, not a filled box.
TEST(RendererShapes, RotatedTextKeepsItsGlyphs) {
  HeadlessRenderer renderer(160, 160);
  // The unturned text goes through the same limits as the turned one, so both must show a similar
  // kind of coverage.
  for (float angle : {0.0f, 30.0f}) {
    renderer.BeginFrame();
    renderer.Clear(Color::white());
    renderer.PushTransform(Affine2::TRS({80, 80}, angle, {1, 1}));
    renderer.DrawText("Hello", {0, 0}, 30, Color::black(), TextAlign::Center);
    renderer.PopTransform();
    renderer.Flush();
    Image img;
    ASSERT_TRUE(renderer.ReadPixels(img));
    int dark = 0;
    int light = 0;
    for (int y = 55; y < 105; ++y) {
      for (int x = 40; x < 120; ++x) (img.At(x, y).r < 128 ? dark : light) += 1;
    }
    EXPECT_GT(dark, 150) << angle;
    // The window holds 80 by 50, or 4000 pixels, so dark ones must stay below a third, about 1333.
    // Solid boxes in place of letters would push the count up.
    EXPECT_GT(light, dark * 2) << angle;
  }
}
