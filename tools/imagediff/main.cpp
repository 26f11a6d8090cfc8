// imagediff A.png B.png [--tolerance PERCENT] [--diff OUT.png]
// Compares two images of the same size pixel by pixel. A pixel differs when a channel differs by
// more than 48 levels. Prints the share of differing pixels and the mean channel difference;
// exits 0 when the share is within the tolerance (default 1%), 1 when not, 2 on bad input.
// --diff writes the differing pixels in red over a dimmed copy of A.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
SDL_Surface* Load(const char* path) {
  SDL_Surface* raw = IMG_Load(path);
  if (!raw) {
    std::fprintf(stderr, "imagediff: cannot read %s: %s\n", path, IMG_GetError());
    return nullptr;
  }
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  return s;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: imagediff A.png B.png [--tolerance PERCENT] [--diff OUT.png]\n");
    return 2;
  }
  double tolerance = 1.0;
  std::string diffPath;
  for (int i = 3; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--tolerance")
      tolerance = std::atof(argv[i + 1]);
    else if (a == "--diff")
      diffPath = argv[i + 1];
  }
  SDL_Surface* a = Load(argv[1]);
  SDL_Surface* b = Load(argv[2]);
  if (!a || !b) return 2;
  if (a->w != b->w || a->h != b->h) {
    std::fprintf(stderr, "imagediff: sizes differ (%dx%d, %dx%d)\n", a->w, a->h, b->w, b->h);
    return 2;
  }
  long long differing = 0;
  double sum = 0;
  for (int y = 0; y < a->h; ++y) {
    auto* ra = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(a->pixels) + y * a->pitch);
    const auto* rb = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(b->pixels) + y * b->pitch);
    for (int x = 0; x < a->w; ++x) {
      int worst = 0;
      for (int shift = 0; shift < 24; shift += 8) {
        const int d = std::abs(static_cast<int>((ra[x] >> shift) & 0xFF) - static_cast<int>((rb[x] >> shift) & 0xFF));
        sum += d;
        worst = std::max(worst, d);
      }
      const bool differs = worst > 48;
      differing += differs ? 1 : 0;
      if (!diffPath.empty()) ra[x] = differs ? 0xFFFF0000u : (0xFF000000u | ((ra[x] >> 2) & 0x3F3F3Fu));
    }
  }
  const double pixels = static_cast<double>(a->w) * a->h;
  const double share = 100.0 * static_cast<double>(differing) / pixels;
  std::printf("%.3f%% of pixels differ, mean channel difference %.2f\n", share, sum / (pixels * 3));
  if (!diffPath.empty()) IMG_SavePNG(a, diffPath.c_str());
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
  return share <= tolerance ? 0 : 1;
}
