#pragma once
#include <string>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/LogCapture.h"
#include "core/SceneManager.h"
#include "render/HeadlessRenderer.h"
#include "render/Renderer.h"

// An engine with an empty scene, stepped in frames of exactly 1/60 s.
class RenderTestEngine {
 public:
  RenderTestEngine() { _engine.scenes().ResetActive("test"); }
  Engine& engine() { return _engine; }
  void Frame() { _engine.Frame(1.0 / 60.0); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  bool Load(const std::string& json) { return _engine.scenes().LoadSceneFromText("test", json, "test.json"); }

 private:
  Engine _engine;
};

// Pixel helpers for images read back from a renderer.
inline bool Near(Image::Pixel p, int r, int g, int b, int tolerance = 8) {
  auto close = [tolerance](int a, int e) { return a >= e - tolerance && a <= e + tolerance; };
  return close(p.r, r) && close(p.g, g) && close(p.b, b);
}

inline std::string Describe(Image::Pixel p) {
  std::string out = "(";
  for (int v : {p.r, p.g, p.b, p.a}) {
    if (out.size() > 1) out += ',';
    out += std::to_string(v);
  }
  out += ')';
  return out;
}

// Reads a headless renderer's pixel at (x, y) from the bottom-left, y up (how the tests think).
inline Image::Pixel PixelUp(const Image& img, int x, int yUp) { return img.At(x, img.height - 1 - yUp); }

// Every captured log line, one per line.
inline std::string Joined(const LogCapture& capture) {
  std::string out;
  for (const LogCapture::Line& l : capture.Lines()) out += l.text + "\n";
  return out;
}
