// Draws sprites of the library side by side into a PNG, each with its name, so a level
// designer can look at them without starting the game:
//   spritesheet OUT.png [--assets DIR] [--cell PIXELS] [--columns N] [NAME ...]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/SceneManager.h"
#include "render/HeadlessRenderer.h"
#include "render/Sprite.h"
#include "render/SpriteLibrary.h"

namespace {
int Usage() {
  std::fprintf(stderr, "usage: spritesheet OUT.png [--assets DIR] [--cell PIXELS] [--columns N] [NAME ...]\n");
  return 2;
}
}  // namespace

// Returns 2 for bad usage and 1 when there is nothing to draw or the output fails.
int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string out = argv[1];
  std::string assets = std::getenv("STICKRUN_ASSETS") ? std::getenv("STICKRUN_ASSETS") : "assets";
  int cell = 160;
  int columns = 8;
  std::vector<std::string> names;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    // An option given last, without its value, matches none of these branches and ends in the
    // usage text through the '-' test.
    if (a == "--assets" && i + 1 < argc) {
      assets = argv[++i];
    } else if (a == "--cell" && i + 1 < argc) {
      cell = std::max(32, std::atoi(argv[++i]));
    } else if (a == "--columns" && i + 1 < argc) {
      columns = std::max(1, std::atoi(argv[++i]));
    } else if (!a.empty() && a[0] == '-') {
      return Usage();
    } else {
      names.push_back(a);
    }
  }
  // The folder has to be set before the library loads its sprites.
  SceneManager::SetAssetsDir(assets);
  SpriteLibrary& lib = SpriteLibrary::Instance();
  lib.EnsureLoaded();
  if (names.empty()) names = lib.Names();
  if (names.empty()) {
    std::fprintf(stderr, "spritesheet: no sprites in %s/sprites\n", assets.c_str());
    return 1;
  }
  // Fewer names than columns narrow the sheet; the row count rounds up. Ten names in 8 columns
  // give (10 + 7) / 8 = 2 rows. `names` is not empty here, so `cols` is at least 1.
  const int cols = std::min(columns, static_cast<int>(names.size()));
  const int rows = (static_cast<int>(names.size()) + cols - 1) / cols;
  const int label = 22;
  HeadlessRenderer r(cols * cell, rows * (cell + label));
  if (!r.ok()) return 1;
  r.BeginFrame();
  r.Clear(Color::FromRGBA(0x8FD3F2FF));
  r.SetView(View::Screen(r.outputSize()));
  for (size_t i = 0; i < names.size(); ++i) {
    const int cx = static_cast<int>(i) % cols;
    // Rows are counted from the largest y down: with those ten names, index 9 lands in column 1,
    // cy 0. Each cell keeps a strip of `label` pixels below box.y for its name.
    const int cy = rows - 1 - static_cast<int>(i) / cols;
    const Rect box{static_cast<float>(cx * cell), static_cast<float>(cy * (cell + label) + label),
                   static_cast<float>(cell), static_cast<float>(cell)};
    r.FillRect({box.x + 2, box.y + 2, box.width - 4, box.height - 4}, Color{1, 1, 1, 0.25f});
    r.DrawText(names[i], {box.center().x, box.y - label * 0.5f}, 15, Color::FromRGBA(0x2B2A33FF), TextAlign::Center);
    const Sprite* s = lib.Find(names[i]);
    // An unknown name keeps its labelled, empty cell.
    if (!s) continue;
    // Fit the sprite's drawn bounds into the cell with a margin.
    const Rect b = s->LocalBounds(lib);
    // The longer side fills 80% of the cell: bounds of 64 x 32 in a 160 cell give scale 2, drawn
    // as 128 x 64. The 1e-3 floor avoids dividing by zero for empty bounds.
    const float scale = 0.8f * static_cast<float>(cell) / std::max({b.width, b.height, 1e-3f});
    // Read from right to left: centre the bounds on the origin, scale, then move to the middle of
    // the cell.
    r.PushTransform(Affine2::Translation(box.center()) * Affine2::Scale({scale, scale}) *
                    Affine2::Translation(-b.center()));
    const SpriteMesh& mesh = s->MeshFor(scale, lib);
    r.FillTriangles(mesh.points, mesh.colors);
    r.PopTransform();
  }
  r.Flush();
  if (!r.SaveScreenshot(out)) return 1;
  std::printf("spritesheet: %zu sprites -> %s\n", names.size(), out.c_str());
  // Library errors give status 1 even though the PNG has been written.
  return lib.errors().empty() ? 0 : 1;
}
