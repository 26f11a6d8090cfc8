// skelview: renders frames of skeleton animations to PNG contact sheets, to review poses.
//
//   skelview <skeleton.json> --list
//   skelview <skeleton.json> <animation> <out.png> [options]
//   skelview <skeleton.json> --all <out-dir> [options]
// options: --frames N (8)  --cols C (8)  --ppu PIXELS_PER_UNIT (110)  --skin NAME  --flip
//          --skins NAME,NAME,...  --anims NAME,NAME,...  --labels TEXT,TEXT,...  --time T (0)  --fit
//          --tint R,G,B (0..1: the skeleton's tint, as a scene's SkeletonAnimation colour)
//
// A sheet shows N frames from the start to the end of the animation, each posed from a fresh
// state at its time (no crossfade), over a ground line at y = 0. With --skins it shows one
// cell per skin instead, each posed at time T and labelled with the skin's name (or its --labels entry); --anims
// gives each of those cells its own animation (one per skin, in order). Cells show
// at least the space of a standing hero, unless --fit frames only what is drawn (small pets).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BoundsPainter.h"
#include "SdlPainter.h"
#include "anim/AnimationState.h"
#include "anim/Skeleton.h"
#include "anim/SkeletonData.h"
#include "anim/SkeletonJson.h"

namespace {
struct Options {
  int frames = 8;
  int cols = 8;
  float ppu = 110.0f;
  std::string skin;
  bool flip = false;
  std::vector<std::string> skins;   // a skin sheet when not empty
  std::vector<std::string> anims;   // one per skin, or empty: the sheet's animation
  std::vector<std::string> labels;  // one per skin, or empty: the skin's name
  float time = 0.0f;
  bool fit = false;
  Color tint = Color::white();
};

// One cell of a sheet: a skin (empty: the options' skin) posed by an animation at a time.
struct Cell {
  const Animation* anim = nullptr;
  std::string skin;
  float time = 0.0f;
  std::string label;
};

std::vector<std::string> SplitList(const std::string& list) {
  std::vector<std::string> items;
  size_t start = 0;
  while (start <= list.size()) {
    size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    if (comma > start) items.push_back(list.substr(start, comma - start));
    start = comma + 1;
  }
  return items;
}

constexpr int kSuper = 2;  // supersampling factor for smoother edges

std::unique_ptr<Skeleton> PoseAt(const std::shared_ptr<const SkeletonData>& data, const Animation& anim, float t,
                                 const Options& o, const std::string& skin = "") {
  auto skeleton = std::make_unique<Skeleton>(data);
  const std::string& wear = skin.empty() ? o.skin : skin;
  if (!wear.empty()) skeleton->SetSkin(std::string_view(wear));
  skeleton->SetSlotsToSetupPose();
  skeleton->SetFlipX(o.flip);
  skeleton->SetTint(o.tint);
  AnimationState state(data);
  state.SetAnimation(0, &anim, true);
  state.Update(t);
  state.Apply(*skeleton);
  skeleton->UpdateWorldTransform();
  return skeleton;
}

// N times from 0 to the end; the last one just before the end, where a loop still shows its
// last pose rather than wrapping to the first.
std::vector<float> FrameTimes(const Animation& anim, int frames) {
  std::vector<float> times;
  float d = anim.duration();
  for (int i = 0; i < frames; ++i) {
    float t = frames > 1 ? d * static_cast<float>(i) / static_cast<float>(frames - 1) : 0.0f;
    if (i == frames - 1) t = std::max(0.0f, d - 1e-4f);
    times.push_back(t);
  }
  return times;
}

void Text(SDL_Surface* target, TTF_Font* font, const std::string& s, int x, int y, SDL_Color color) {
  if (!font) return;
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, s.c_str(), color);
  if (!text) return;
  SDL_Rect dst{x, y, text->w, text->h};
  SDL_BlitSurface(text, nullptr, target, &dst);
  SDL_FreeSurface(text);
}

std::vector<Cell> Cells(const SkeletonData& data, const Animation& anim, const Options& o) {
  std::vector<Cell> cells;
  if (!o.skins.empty()) {
    for (size_t i = 0; i < o.skins.size(); ++i) {
      const Animation* a = &anim;
      if (i < o.anims.size()) {
        a = data.FindAnimation(o.anims[i]);
        if (!a) {
          std::fprintf(stderr, "skelview: no animation named \"%s\"\n", o.anims[i].c_str());
          a = &anim;
        }
      }
      const std::string& label = i < o.labels.size() ? o.labels[i] : o.skins[i];
      cells.push_back({a, o.skins[i], std::min(o.time, a->duration()), label});
    }
    return cells;
  }
  for (float t : FrameTimes(anim, o.frames)) {
    char label[32];
    std::snprintf(label, sizeof label, "%.2f", t);
    cells.push_back({&anim, "", t, label});
  }
  return cells;
}

bool RenderSheet(const std::shared_ptr<const SkeletonData>& data, const Animation& anim, const std::string& out,
                 const Options& o, TTF_Font* font) {
  std::vector<Cell> cells = Cells(*data, anim, o);
  BoundsPainter bounds;
  for (const Cell& c : cells) PoseAt(data, *c.anim, c.time, o, c.skin)->Draw(bounds);
  if (o.fit) {
    bounds.FillCircle({0, 0}, 0.05f, Color::white());  // the origin
  } else {
    bounds.FillCircle({0, 0}, 0.5f, Color::white());  // always show the origin and some ground
    bounds.FillCircle({0, 1.7f}, 0.1f, Color::white());
  }
  const float margin = 0.15f;
  float wUnits = bounds.maxX - bounds.minX + 2 * margin;
  float hUnits = bounds.maxY - bounds.minY + 2 * margin;
  int cellW = static_cast<int>(std::ceil(wUnits * o.ppu));
  int cellH = static_cast<int>(std::ceil(hUnits * o.ppu)) + 18;
  int cols = std::max(1, std::min(o.cols, static_cast<int>(cells.size())));
  int rows = (static_cast<int>(cells.size()) + cols - 1) / cols;
  const int header = 26;
  int width = cols * cellW;
  int height = header + rows * cellH;

  SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, width * kSuper, height * kSuper, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = big ? SDL_CreateSoftwareRenderer(big) : nullptr;
  if (!r) {
    std::fprintf(stderr, "skelview: cannot create a software renderer: %s\n", SDL_GetError());
    if (big) SDL_FreeSurface(big);
    return false;
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, 236, 241, 247, 255);
  SDL_RenderClear(r);
  SdlPainter painter(r, 0, 0, o.ppu * kSuper, height * kSuper);
  for (size_t i = 0; i < cells.size(); ++i) {
    int col = static_cast<int>(i) % cols;
    int row = static_cast<int>(i) / cols;
    // World origin of this cell so that the union of bounds fits.
    float originX = bounds.minX - margin - static_cast<float>(col * cellW) / o.ppu;
    float cellBottomPx = static_cast<float>(header + (row + 1) * cellH - 18);
    float originY = bounds.minY - margin - (static_cast<float>(height) - cellBottomPx) / o.ppu;
    painter.SetView(originX, originY, o.ppu * kSuper, height * kSuper);
    SDL_Rect cell{col * cellW * kSuper, (header + row * cellH) * kSuper, cellW * kSuper, cellH * kSuper};
    SDL_SetRenderDrawColor(r, (i % 2) ? 226 : 232, (i % 2) ? 233 : 238, (i % 2) ? 242 : 246, 255);
    SDL_RenderFillRect(r, &cell);
    const Vector2 ground[2] = {{bounds.minX - margin, 0}, {bounds.maxX + margin, 0}};
    painter.StrokePolyline(ground, 0.02f, Color(0.55f, 0.6f, 0.68f, 1), false);
    const Vector2 axis[2] = {{0, 0}, {0, 1.6f}};
    painter.StrokePolyline(axis, 0.008f, Color(0.7f, 0.74f, 0.8f, 1), false);
    PoseAt(data, *cells[i].anim, cells[i].time, o, cells[i].skin)->Draw(painter);
  }
  SDL_RenderPresent(r);
  SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_SoftStretchLinear(big, nullptr, small, nullptr);
  char title[256];
  if (o.anims.empty()) {
    std::snprintf(title, sizeof title, "%s   %.2f s   %zu events", anim.name().c_str(), anim.duration(),
                  anim.events().size());
  } else {
    std::snprintf(title, sizeof title, "each skin in its own animation, at %.2f s", o.time);
  }
  Text(small, font, title, 8, 4, {30, 34, 48, 255});
  for (size_t i = 0; i < cells.size(); ++i) {
    int col = static_cast<int>(i) % cols;
    int row = static_cast<int>(i) / cols;
    Text(small, font, cells[i].label, col * cellW + 4, header + (row + 1) * cellH - 17, {80, 88, 104, 255});
  }
  bool ok = IMG_SavePNG(small, out.c_str()) == 0;
  if (!ok) std::fprintf(stderr, "skelview: cannot write %s: %s\n", out.c_str(), SDL_GetError());
  SDL_FreeSurface(small);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(big);
  return ok;
}

std::string FileSafe(std::string s) {
  for (char& c : s) {
    if (c == '/' || c == ' ' || c == '\\') c = '_';
  }
  return s;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(
        stderr,
        "usage: skelview <skeleton.json> --list | <animation> <out.png> | --all <out-dir> "
        "[--frames N] [--cols C] [--ppu P] [--skin NAME] [--flip] [--skins A,B,...] [--anims A,B,...] [--labels A,B,...] [--time T] [--fit] [--tint R,G,B]\n");
    return 2;
  }
  std::string error;
  std::shared_ptr<const SkeletonData> data = SkeletonJson::ReadFile(argv[1], &error);
  if (!data) {
    std::fprintf(stderr, "skelview: %s\n", error.c_str());
    return 1;
  }
  std::string what = argv[2];
  if (what == "--list") {
    for (const auto& a : data->animations()) {
      std::printf("%-20s %5.2f s", a->name().c_str(), a->duration());
      for (const AnimationEvent& e : a->events()) std::printf("  %s@%.2f", e.name().c_str(), e.time);
      std::printf("\n");
    }
    return 0;
  }
  if (argc < 4) {
    std::fprintf(stderr, "skelview: missing output\n");
    return 2;
  }
  std::string out = argv[3];
  Options o;
  for (int i = 4; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&](void) -> const char* { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--frames") {
      o.frames = std::max(1, std::atoi(next()));
    } else if (a == "--cols") {
      o.cols = std::max(1, std::atoi(next()));
    } else if (a == "--ppu") {
      o.ppu = static_cast<float>(std::max(10.0, std::atof(next())));
    } else if (a == "--skin") {
      o.skin = next();
    } else if (a == "--flip") {
      o.flip = true;
    } else if (a == "--skins") {
      o.skins = SplitList(next());
    } else if (a == "--anims") {
      o.anims = SplitList(next());
    } else if (a == "--labels") {
      o.labels = SplitList(next());
    } else if (a == "--fit") {
      o.fit = true;
    } else if (a == "--tint") {
      const std::vector<std::string> c = SplitList(next());
      if (c.size() == 3)
        o.tint = Color(static_cast<float>(std::atof(c[0].c_str())), static_cast<float>(std::atof(c[1].c_str())),
                       static_cast<float>(std::atof(c[2].c_str())), 1.0f);
    } else if (a == "--time") {
      o.time = static_cast<float>(std::max(0.0, std::atof(next())));
    } else {
      std::fprintf(stderr, "skelview: unknown option %s\n", a.c_str());
      return 2;
    }
  }
  if (SDL_Init(0) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "skelview: SDL init failed: %s\n", SDL_GetError());
    return 1;
  }
  TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 13);
  int failures = 0;
  if (what == "--all") {
    for (const auto& a : data->animations()) {
      if (!RenderSheet(data, *a, out + "/" + FileSafe(a->name()) + ".png", o, font)) ++failures;
    }
  } else {
    const Animation* a = data->FindAnimation(what);
    if (!a) {
      std::fprintf(stderr, "skelview: no animation named \"%s\"\n", what.c_str());
      failures = 1;
    } else if (!RenderSheet(data, *a, out, o, font)) {
      failures = 1;
    }
  }
  if (font) TTF_CloseFont(font);
  TTF_Quit();
  SDL_Quit();
  return failures == 0 ? 0 : 1;
}
