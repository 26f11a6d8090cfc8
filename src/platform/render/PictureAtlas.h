#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Vector2.h"
#include "render/DrawList.h"
#include "render/SoftwareRasterizer.h"

class Picture;

// Rasters of pictures, one per picture and needed scale, packed into square texture pages.
// A raster is made with the software rasteriser (the same pixels in every backend, so the
// headless renderer's screenshots show what a window shows), stored non-premultiplied, and
// uploaded through the backend. A picture whose scale changes from frame to frame (a tween)
// gets no raster until its scale holds for a few frames: the caller tessellates it meanwhile.
// When the pages are full, everything is dropped at the next frame and rastered again on use.
class PictureAtlas {
 public:
  // Pages live in the backend (a texture, an image); handles are opaque.
  class Backend {
   public:
    virtual ~Backend() = default;
    virtual const void* CreatePage(int size) = 0;
    virtual void DestroyPage(const void* page) = 0;
    // Copies `pixels` (0xAARRGGBB, non-premultiplied) into the page at `where`.
    virtual void UploadToPage(const void* page, const PixelRect& where, const PixelBuffer& pixels) = 0;
  };

  struct Entry {
    const void* page = nullptr;  // null with `empty`
    PixelRect rect;              // in the page
    Vector2 origin;              // picture units at the raster's top-left corner
    float pixelsPerUnit = 1.0f;  // the raster's scale
    bool empty = false;          // the picture draws nothing
  };

  explicit PictureAtlas(Backend& backend, int pageSize = kPageSize, int maxPages = kMaxPages);
  ~PictureAtlas();
  PictureAtlas(const PictureAtlas&) = delete;
  PictureAtlas& operator=(const PictureAtlas&) = delete;

  // The raster of `picture` drawn at `pixelsPerUnit` (its larger axis scale), or at one scale
  // step (kScaleTolerance) from it; null when the caller should tessellate it instead (too
  // large, still changing scale, pages full).
  const Entry* Get(const Picture& picture, float pixelsPerUnit);
  // Marks a new frame; drops every raster when the pages ran full.
  void NextFrame();

  int pageSize() const { return _pageSize; }
  size_t pageCount() const { return _pages.size(); }
  size_t rasterCount() const { return _entries.size(); }
  uint64_t rastersMade() const { return _made; }

  static constexpr int kPageSize = 1024;
  static constexpr int kMaxPages = 3;
  // The relative scale difference a raster may be drawn at and still count as its own scale
  // (one step of the scales rasters are made at, 2^(1/256), and a margin).
  static constexpr float kScaleTolerance = 0.003f;
  // Frames in a row a picture must be drawn at one scale before it is rastered.
  static constexpr int kSteadyFrames = 2;

 private:
  struct Key {
    uint64_t id;
    int scale;  // 1/256 octaves
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<uint64_t>()(k.id * 1315423911u + static_cast<uint64_t>(k.scale));
    }
  };
  struct Shelf {
    int y = 0;
    int height = 0;
    int x = 0;
  };
  struct Page {
    const void* handle = nullptr;
    std::vector<Shelf> shelves;
    int nextY = 0;
  };
  struct Steady {
    uint64_t lastFrame = 0;
    int frames = 0;
  };

  bool Make(const Picture& picture, float pixelsPerUnit, Entry& out);
  bool Allocate(int w, int h, Entry& out);
  bool AllocateIn(Page& page, int w, int h, PixelRect& out) const;
  void DropAll();

  Backend& _backend;
  int _pageSize;
  int _maxPages;
  std::vector<Page> _pages;
  std::unordered_map<Key, Entry, KeyHash> _entries;
  std::unordered_map<Key, Steady, KeyHash> _steady;
  std::vector<uint32_t> _scratch;
  std::vector<DrawVertex> _vertices;
  uint64_t _frame = 1;
  uint64_t _made = 0;
  bool _full = false;
};
