#include <SDL.h>
#include <gtest/gtest.h>

#include "RenderTestUtil.h"
#include "render/SdlRenderer.h"

TEST(WindowOptions, ParseGeometry) {
  struct Case {
    const char* text;
    bool ok;
    int w, h;
  };
  const Case cases[] = {{"1280x720", true, 1280, 720}, {"800X600", true, 800, 600}, {"1920x1080", true, 1920, 1080},
                        {"1280", false, 0, 0},         {"x720", false, 0, 0},       {"12x8", false, 0, 0},
                        {"1280x720x3", false, 0, 0},   {"-5x100", false, 0, 0},     {"axb", false, 0, 0},
                        {"99999x100", false, 0, 0}};
  for (const Case& c : cases) {
    int w = 7;
    int h = 9;
    EXPECT_EQ(WindowOptions::ParseGeometry(c.text, w, h), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(w, c.w) << c.text;
      EXPECT_EQ(h, c.h) << c.text;
    } else {
      EXPECT_EQ(w, 7) << c.text;  // untouched
    }
  }
}

// With SDL's dummy video driver (as the tests run) a window still opens and draws through
// SDL's renderer, so the window backend's drawing, read-back and F11 can be checked.
TEST(SdlRenderer, DrawsReadsBackAndTogglesFullscreen) {
  WindowOptions options;
  options.width = 200;
  options.height = 100;
  options.vsync = false;
  std::string error;
  auto window = SdlRenderer::Create(options, error);
  if (!window) GTEST_SKIP() << "no window here: " << error;
  EXPECT_EQ(window->width(), 200);
  EXPECT_EQ(window->height(), 100);
  EXPECT_FALSE(window->minimized());
  EXPECT_TRUE(window->visible());
  EXPECT_GT(window->pixelScale(), 0.0f);

  window->BeginFrame();
  window->Clear(Color::white());
  window->SetView(View::Screen(window->outputSize()));
  window->FillRect({10, 10, 50, 30}, {1, 0, 0, 1});
  window->DrawText("Hi", {150, 50}, 30, Color::black(), TextAlign::Center, true);
  window->Flush();
  window->EndFrame();
  Image img;
  ASSERT_TRUE(window->ReadPixels(img));
  EXPECT_TRUE(Near(PixelUp(img, 30, 20), 255, 0, 0)) << Describe(PixelUp(img, 30, 20));
  EXPECT_TRUE(Near(PixelUp(img, 100, 80), 255, 255, 255));
  int dark = 0;
  for (int y = 30; y < 70; ++y) {
    for (int x = 120; x < 180; ++x) dark += img.At(x, y).r < 100 ? 1 : 0;
  }
  EXPECT_GT(dark, 30);

  // F11 is watched on SDL's queue, whoever reads it; the switch happens at the next frame.
  const bool before = window->fullscreen();
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_F11;
  SDL_PushEvent(&e);
  window->BeginFrame();
  EXPECT_NE(window->fullscreen(), before);
  window->SetFullscreen(before);
  EXPECT_EQ(window->fullscreen(), before);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// Frames go straight to the window's back buffer; a kept frame is read before it is shown, so
// a read between frames gives the frame that was finished, even after later drawing starts.
TEST(SdlRenderer, KeptFrameIsTheOneFinishedBeforeItWasShown) {
  WindowOptions options;
  options.width = 120;
  options.height = 80;
  options.vsync = false;
  std::string error;
  auto window = SdlRenderer::Create(options, error);
  if (!window) GTEST_SKIP() << "no window here: " << error;
  auto frame = [&](Color c) {
    window->BeginFrame();
    window->Clear(c);
    window->SetView(View::Screen(window->outputSize()));
    window->FillRect({0, 0, 20, 20}, {0, 0, 1, 1});
    window->Flush();
    window->EndFrame();
  };
  window->SetKeepFrame(true);
  frame({1, 0, 0, 1});
  window->SetKeepFrame(false);
  Image img;
  ASSERT_TRUE(window->ReadPixels(img));
  EXPECT_TRUE(Near(PixelUp(img, 60, 60), 255, 0, 0)) << Describe(PixelUp(img, 60, 60));
  EXPECT_TRUE(Near(PixelUp(img, 10, 10), 0, 0, 255)) << Describe(PixelUp(img, 10, 10));
  // A frame without keeping drops the old copy: no stale frame is ever returned.
  frame({0, 1, 0, 1});
  ASSERT_TRUE(window->ReadPixels(img));
  EXPECT_FALSE(Near(PixelUp(img, 60, 60), 255, 0, 0));
}
