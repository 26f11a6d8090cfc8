/*
 * Turns draw lists into pixels on the CPU, writing into whichever surface _target names: the main
 * image, or the capture image between BeginCapture and EndCapture. Untextured triangles are filled
 * directly, while textured quads are copied as blocks when they match their texture's scale.
 * EndCapture then draws the captured image through the warp meshes into the main image, which is
 * also what ReadPixels and SaveScreenshot read. The atlas pages are surfaces too, passed around as
 * opaque handles that Submit casts back.
 */
#include "HeadlessRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "core/Log.h"

// A failed Create leaves _surface null, which ok() reports and the drawing methods test before
// they touch pixels.
HeadlessRenderer::HeadlessRenderer(int width, int height) : _pages(std::make_unique<Pages>()) {
  Create(width, height);
  UseAtlases(*_pages);
}

// The atlases go first, while _pages still exists: members are destroyed after this body and the
// base class after them, so the base could not hand pages back later.
HeadlessRenderer::~HeadlessRenderer() {
  ReleaseAtlases();
  Release();
}

const void* HeadlessRenderer::Pages::CreatePage(int size) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  // Zero is alpha 0 in ARGB8888, so texels not yet uploaded are transparent.
  if (s) SDL_FillRect(s, nullptr, 0);
  return s;
}

void HeadlessRenderer::Pages::DestroyPage(const void* page) {
  SDL_FreeSurface(static_cast<SDL_Surface*>(const_cast<void*>(page)));
}

void HeadlessRenderer::Pages::UploadToPage(const void* page, const PixelRect& where, const PixelBuffer& pixels) {
  const PixelBuffer dst = BufferOf(static_cast<SDL_Surface*>(const_cast<void*>(page)));
  const int w = std::min(where.w, pixels.width);
  for (int y = 0; y < std::min(where.h, pixels.height); ++y) {
    if (where.y + y < 0 || where.y + y >= dst.height) continue;
    // Both pitches count pixels, not bytes, so they can be added directly to the uint32_t
    // pointers.
    std::copy_n(pixels.pixels + static_cast<ptrdiff_t>(y) * pixels.pitch, w,
                dst.pixels + static_cast<ptrdiff_t>(where.y + y) * dst.pitch + where.x);
  }
}

// _target only aliases one of the two surfaces, so it is cleared but not freed. Nulling all three
// lets Create and the destructor both call this.
void HeadlessRenderer::Release() {
  if (_capture) SDL_FreeSurface(_capture);
  if (_surface) SDL_FreeSurface(_surface);
  _capture = nullptr;
  _surface = nullptr;
  _target = nullptr;
}

// The old images are freed before the new one is made, so a failure leaves no image at all. The
// capture image goes too and is made again at the new size by BeginCapture.
bool HeadlessRenderer::Create(int width, int height) {
  Release();
  _width = std::clamp(width, 1, 16384);
  _height = std::clamp(height, 1, 16384);
  _surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!_surface) {
    Log::Error("headless renderer: cannot create a ", _width, "x", _height, " image: ", SDL_GetError());
    return false;
  }
  SDL_FillRect(_surface, nullptr, 0xFF000000u);
  _target = _surface;
  return true;
}

bool HeadlessRenderer::Resize(int width, int height) { return Create(width, height); }

namespace {
// Whether the quad shows its texture part texel for texel.
bool SameScale(const UprightQuad& u, const PixelBuffer& image) {
  // Texels covered are compared with the quad's size. On a 512 wide image, u from 0.25 to 0.5
  // covers 128 texels: a quad 128.3 wide matches, one 129 wide does not.
  const float tw = (u.u1 - u.u0) * static_cast<float>(image.width);
  const float th = (u.v1 - u.v0) * static_cast<float>(image.height);
  return std::fabs(tw - u.w) < 0.5f && std::fabs(th - u.h) < 0.5f;
}
}  // namespace

// The result is a view that shares the surface's memory and must not outlive it. SDL gives the
// pitch in bytes, so 5120 becomes 1280 four-byte pixels. A null surface gives an empty buffer.
PixelBuffer HeadlessRenderer::BufferOf(SDL_Surface* s) {
  if (!s) return {};
  return {static_cast<uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4};
}

// Also ends a capture left open by the previous frame, so drawing starts in the main image.
void HeadlessRenderer::BeginFrame() {
  Renderer::BeginFrame();
  _capturing = false;
  _target = _surface;
}

void HeadlessRenderer::Clear(Color color) {
  if (!_target) return;
  PixelBuffer dst = BufferOf(_target);
  SoftwareRasterizer::Clear(dst, color);
}

void HeadlessRenderer::Submit(const DrawList& list) {
  if (!_target) return;
  PixelBuffer dst = BufferOf(_target);
  const std::vector<DrawVertex>& verts = list.vertices();
  const std::vector<PixelRect>& clips = list.clips();
  for (const DrawCommand& c : list.commands()) {
    // An index outside the clip list, such as a negative one, means the command is not clipped.
    const PixelRect* clip = c.clip >= 0 && c.clip < static_cast<int>(clips.size()) ? &clips[c.clip] : nullptr;
    const DrawVertex* v = verts.data() + c.first;
    if (!c.texture) {
      SoftwareRasterizer::FillTriangles(dst, v, nullptr, c.count, clip);
      CountSubmit(c.count / 3);
      continue;
    }
    // Text and picture rasters: quads upright at the texture's own scale are copied as blocks,
    // others drawn as textured triangles.
    const PixelBuffer image = BufferOf(static_cast<SDL_Surface*>(const_cast<void*>(c.texture)));
    // Six vertices make a quad, and an incomplete one at the end is left out: a count of 14 draws
    // the quads at 0 and 6.
    for (uint32_t q = 0; q + 5 < c.count; q += 6) {
      UprightQuad u;
      if (DrawList::IsUprightQuad(v + q, u) && SameScale(u, image)) {
        const int x0 = static_cast<int>(std::lround(u.u0 * static_cast<float>(image.width)));
        const int y0 = static_cast<int>(std::lround(u.v0 * static_cast<float>(image.height)));
        const int x1 = static_cast<int>(std::lround(u.u1 * static_cast<float>(image.width)));
        const int y1 = static_cast<int>(std::lround(u.v1 * static_cast<float>(image.height)));
        // A window into the texture, not a copy, so it keeps the whole image's pitch to step from
        // row to row.
        const PixelBuffer part{image.pixels + static_cast<ptrdiff_t>(y0) * image.pitch + x0, x1 - x0, y1 - y0,
                               image.pitch};
        // The block takes one tint, from the quad's first vertex.
        SoftwareRasterizer::BlitTinted(dst, part, static_cast<int>(std::floor(u.x)), static_cast<int>(std::floor(u.y)),
                                       v[q].r, v[q].g, v[q].b, v[q].a, clip);
      } else {
        SoftwareRasterizer::DrawTexturedTriangles(dst, image, v + q, nullptr, 6, clip, false);
      }
    }
    CountSubmit(c.count / 3);
  }
}

bool HeadlessRenderer::BeginCapture() {
  if (!_surface || _capturing) return _capturing;
  // Submit draws into the current _target, so what is pending has to be flushed before the switch
  // to land in the main image.
  Flush();
  // The capture image is kept between captures and replaced only when the size differs.
  if (!_capture || _capture->w != _width || _capture->h != _height) {
    if (_capture) SDL_FreeSurface(_capture);
    _capture = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!_capture) return false;
  }
  _target = _capture;
  _capturing = true;
  return true;
}

void HeadlessRenderer::EndCapture(const WarpPicture& picture) {
  if (!_capturing) return;
  // Flushed while _target is still the capture image, so the last commands become part of the
  // captured frame.
  Flush();
  _capturing = false;
  _target = _surface;
  PixelBuffer dst = BufferOf(_surface);
  SoftwareRasterizer::Clear(dst, picture.background);
  const PixelBuffer frame = BufferOf(_capture);
  // Passes are drawn in list order over the background, each sampling the same captured frame.
  for (const WarpMesh& pass : picture.passes) {
    if (pass.vertices.empty()) continue;
    SoftwareRasterizer::DrawTexturedTriangles(dst, frame, pass.vertices.data(), pass.indices.data(),
                                              pass.indices.size(), nullptr, pass.additive, true);
    CountSubmit(pass.indices.size() / 3);
  }
}

bool HeadlessRenderer::ReadPixels(Image& out) {
  if (!_surface) return false;
  out.width = _width;
  out.height = _height;
  out.rgba.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4);
  const PixelBuffer src = BufferOf(_surface);
  uint8_t* o = out.rgba.data();
  for (int y = 0; y < _height; ++y) {
    const uint32_t* row = src.pixels + static_cast<ptrdiff_t>(y) * src.pitch;
    for (int x = 0; x < _width; ++x) {
      // Unpacks ARGB into R, G, B, A bytes: 0xFF102030 is written as 10 20 30 FF. Shifting the
      // value gives this order on any byte order.
      const uint32_t p = row[x];
      *o++ = static_cast<uint8_t>(p >> 16);
      *o++ = static_cast<uint8_t>(p >> 8);
      *o++ = static_cast<uint8_t>(p);
      *o++ = static_cast<uint8_t>(p >> 24);
    }
  }
  return true;
}

bool HeadlessRenderer::SaveScreenshot(const std::string& path) {
  if (!_surface) return false;
  if (IMG_SavePNG(_surface, path.c_str()) != 0) {
    Log::Error("screenshot ", path, ": ", IMG_GetError());
    return false;
  }
  return true;
}
