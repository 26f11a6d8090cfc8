#include "HeadlessRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "core/Log.h"

HeadlessRenderer::HeadlessRenderer(int width, int height) : _text(std::make_unique<TextCache>(nullptr)) {
  Create(width, height);
}

HeadlessRenderer::~HeadlessRenderer() {
  _text.reset();
  Release();
}

void HeadlessRenderer::Release() {
  if (_capture) SDL_FreeSurface(_capture);
  if (_surface) SDL_FreeSurface(_surface);
  _capture = nullptr;
  _surface = nullptr;
  _target = nullptr;
}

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

PixelBuffer HeadlessRenderer::BufferOf(SDL_Surface* s) {
  if (!s) return {};
  return {static_cast<uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4};
}

void HeadlessRenderer::BeginFrame() {
  Renderer::BeginFrame();
  _capturing = false;
  _target = _surface;
  _text->NextFrame();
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
    const PixelRect* clip = c.clip >= 0 && c.clip < static_cast<int>(clips.size()) ? &clips[c.clip] : nullptr;
    const DrawVertex* v = verts.data() + c.first;
    if (!c.texture) {
      SoftwareRasterizer::FillTriangles(dst, v, nullptr, c.count, clip);
      CountSubmit(c.count / 3);
      continue;
    }
    // Text images: upright quads are copied as blocks, others drawn as textured triangles.
    const PixelBuffer image = BufferOf(static_cast<SDL_Surface*>(const_cast<void*>(c.texture)));
    for (uint32_t q = 0; q + 5 < c.count; q += 6) {
      float x = 0, y = 0, w = 0, h = 0;
      if (DrawList::IsUprightQuad(v + q, x, y, w, h)) {
        SoftwareRasterizer::BlitTinted(dst, image, static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)),
                                       v[q].r, v[q].g, v[q].b, v[q].a, clip);
      } else {
        SoftwareRasterizer::DrawTexturedTriangles(dst, image, v + q, nullptr, 6, clip, false);
      }
    }
    CountSubmit(c.count / 3);
  }
}

bool HeadlessRenderer::RenderTextLine(std::string_view line, int pixelHeight, bool bold, TextImage& out) {
  const TextCache::Line l = _text->Get(line, pixelHeight, bold);
  if (!l.image) return false;
  out = {l.image, l.width, l.height};
  return true;
}

bool HeadlessRenderer::MeasureTextLine(std::string_view line, int pixelHeight, bool bold, int& width) {
  return _text->Measure(line, pixelHeight, bold, width);
}

bool HeadlessRenderer::BeginCapture() {
  if (!_surface || _capturing) return _capturing;
  Flush();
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
  Flush();
  _capturing = false;
  _target = _surface;
  PixelBuffer dst = BufferOf(_surface);
  SoftwareRasterizer::Clear(dst, picture.background);
  const PixelBuffer frame = BufferOf(_capture);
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
