/*
 * Carries out the renderer's draw lists with SDL calls on an SDL_Renderer that it owns from Attach
 * until Detach. Submit joins neighbouring commands into runs and sends each as one geometry call,
 * or as block copies where a run consists of textured quads. BeginCapture points drawing at an
 * offscreen texture, and EndCapture draws that texture through the warp meshes onto the real
 * output. Raster pages for glyphs and pictures are SDL textures made through Pages, so they must
 * be released before the renderer is destroyed.
 */
#include "SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/Log.h"

// Vertices are handed to SDL by casting the pointer, without a copy. These checks stop the build
// if a change to either struct would make SDL read the wrong fields.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex), "DrawVertex must match SDL_Vertex");
static_assert(offsetof(DrawVertex, x) == offsetof(SDL_Vertex, position), "DrawVertex layout");
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color), "DrawVertex layout");
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord), "DrawVertex layout");

namespace {
const SDL_Vertex* AsSdl(const DrawVertex* v) { return reinterpret_cast<const SDL_Vertex*>(v); }

}  // namespace

SdlRenderBackend::~SdlRenderBackend() { Detach(); }

void SdlRenderBackend::Attach(SDL_Renderer* renderer) {
  // Whatever was attached before is destroyed first, so attaching null simply leaves the backend
  // detached.
  Detach();
  _renderer = renderer;
  if (_renderer) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    // Needs the new renderer to be stored already, since driverName asks it. The pages likewise
    // get their renderer before the atlases that create textures through them.
    SetPixelBias(driverName() == "software" ? 0.5f : 0.0f);
    _pages.renderer = _renderer;
    UseAtlases(_pages);
  }
}

void SdlRenderBackend::Detach() {
  // The order matters: SDL_DestroyRenderer also frees the textures made from the renderer, so
  // atlas pages and the capture texture have to go while it still exists, or they would be freed
  // twice.
  ReleaseAtlases();
  _pages.renderer = nullptr;
  if (_capture) SDL_DestroyTexture(_capture);
  _capture = nullptr;
  _captureW = _captureH = 0;
  if (_renderer) SDL_DestroyRenderer(_renderer);
  _renderer = nullptr;
}

std::string SdlRenderBackend::driverName() const {
  SDL_RendererInfo info{};
  if (_renderer && SDL_GetRendererInfo(_renderer, &info) == 0 && info.name) return info.name;
  return "";
}

void SdlRenderBackend::BeginFrame() {
  Renderer::BeginFrame();
  _capturing = false;
  // The offscreen frame lives only while a transition captures frames.
  if (_capture && !_capturedLastFrame) {
    SDL_DestroyTexture(_capture);
    _capture = nullptr;
    _captureW = _captureH = 0;
  }
  // BeginCapture sets this again if the frame captures. After the last captured frame the texture
  // survives one more BeginFrame and is freed at the one after, so it is not recreated during a
  // running transition.
  _capturedLastFrame = false;
  if (_renderer) {
    SDL_SetRenderTarget(_renderer, outputTarget());
    SDL_RenderSetClipRect(_renderer, nullptr);
  }
}

void SdlRenderBackend::Clear(Color c) {
  if (!_renderer) return;
  auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_SetRenderDrawColor(_renderer, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  SDL_RenderClear(_renderer);
}

void SdlRenderBackend::Submit(const DrawList& list) {
  if (!_renderer) return;
  const std::vector<DrawVertex>& verts = list.vertices();
  const std::vector<DrawCommand>& cmds = list.commands();
  const std::vector<PixelRect>& clips = list.clips();
  const int vertexCount = static_cast<int>(verts.size());
  size_t i = 0;
  // Joining just neighbours keeps the sorted order: a command with another texture in between ends
  // the run, even if the first texture returns later.
  while (i < cmds.size()) {
    // One geometry call per run of commands sharing texture and clip.
    const void* texture = cmds[i].texture;
    const int clip = cmds[i].clip;
    const PixelRect* clipRect = clip >= 0 && clip < static_cast<int>(clips.size()) ? &clips[clip] : nullptr;
    _indices.clear();
    size_t j = i;
    for (; j < cmds.size(); ++j) {
      const DrawCommand& c = cmds[j];
      if (c.texture != texture) break;
      const PixelRect* r = c.clip >= 0 && c.clip < static_cast<int>(clips.size()) ? &clips[c.clip] : nullptr;
      // Equal pointers cover the same clip as well as no clip on both sides. Values are compared
      // too, because popping a clip adds the outer rectangle to the list again under a new index.
      if (r != clipRect && !(r && clipRect && *r == *clipRect)) break;
      for (uint32_t k = 0; k < c.count; ++k) _indices.push_back(static_cast<int>(c.first + k));
    }
    // Moved on before the checks below, since their continue would otherwise repeat the same run
    // forever.
    i = j;
    if (_indices.empty()) continue;
    if (clipRect) {
      if (clipRect->w <= 0 || clipRect->h <= 0) continue;
      const SDL_Rect r{clipRect->x, clipRect->y, clipRect->w, clipRect->h};
      SDL_RenderSetClipRect(_renderer, &r);
    } else {
      SDL_RenderSetClipRect(_renderer, nullptr);
    }
    SDL_Texture* tex = static_cast<SDL_Texture*>(const_cast<void*>(texture));
    if (tex && _indices.size() % 6 == 0) {
      // Text and picture rasters: upright quads are copied as blocks, the rest drawn as triangles.
      bool allCopied = true;
      for (size_t q = 0; q < _indices.size() && allCopied; q += 6) {
        // Indices 30 to 35 pass as one quad. A single gap sends the whole run to the geometry call
        // below.
        const int first = _indices[q];
        for (int k = 1; k < 6; ++k) allCopied = allCopied && _indices[q + k] == first + k;
      }
      if (allCopied) {
        int tw = 0;
        int th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        for (size_t q = 0; q < _indices.size(); q += 6) {
          const DrawVertex* v = verts.data() + _indices[q];
          UprightQuad u;
          if (DrawList::IsUprightQuad(v, u)) {
            // A copy call takes no vertex colours, so the tint of the quad's first vertex is set
            // on the texture instead.
            SDL_SetTextureColorMod(tex, v->r, v->g, v->b);
            SDL_SetTextureAlphaMod(tex, v->a);
            // Both edges are converted and rounded, then subtracted: u from 0.25 to 0.5 on a 1024
            // page gives x = 256 and width 512 - 256 = 256.
            const int sx0 = static_cast<int>(std::lround(u.u0 * static_cast<float>(tw)));
            const int sy0 = static_cast<int>(std::lround(u.v0 * static_cast<float>(th)));
            const SDL_Rect src{sx0, sy0, static_cast<int>(std::lround(u.u1 * static_cast<float>(tw))) - sx0,
                               static_cast<int>(std::lround(u.v1 * static_cast<float>(th))) - sy0};
            // A size within half a pixel of the source is drawn at exactly the source size, so no
            // texel is doubled or lost. Larger differences are real scaling and keep their
            // fractional rectangle.
            if (std::fabs(static_cast<float>(src.w) - u.w) < 0.5f &&
                std::fabs(static_cast<float>(src.h) - u.h) < 0.5f) {
              // Texel for texel, on whole pixels (the software renderer would cut the bias off anyway).
              const SDL_Rect r{static_cast<int>(std::floor(u.x)), static_cast<int>(std::floor(u.y)), src.w, src.h};
              SDL_RenderCopy(_renderer, tex, &src, &r);
            } else {
              const SDL_FRect r{u.x, u.y, u.w, u.h};
              SDL_RenderCopyF(_renderer, tex, &src, &r);
            }
          } else {
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
            SDL_RenderGeometry(_renderer, tex, AsSdl(v), 6, nullptr, 0);
          }
          CountSubmit(2);
        }
        // Colour and alpha modulation stay with the texture after the call, so they are returned
        // to neutral for its next use.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        continue;
      }
    }
    // The whole vertex array is passed each time, because the indices are positions in the full
    // list and not in this run.
    SDL_RenderGeometry(_renderer, tex, AsSdl(verts.data()), vertexCount, _indices.data(),
                       static_cast<int>(_indices.size()));
    CountSubmit(_indices.size() / 3);
  }
  SDL_RenderSetClipRect(_renderer, nullptr);
}

bool SdlRenderBackend::EnsureCaptureTexture() {
  const int w = width();
  const int h = height();
  // A resized output no longer matches and gets a new texture. The size stored after a failed
  // creation does no harm, since the texture pointer is tested first.
  if (_capture && _captureW == w && _captureH == h) return true;
  if (_capture) SDL_DestroyTexture(_capture);
  _capture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  _captureW = w;
  _captureH = h;
  if (!_capture) {
    // Logged once, as a failing target would otherwise repeat the warning on each frame of a
    // transition.
    if (!_captureFailedLogged) Log::Warning(std::string("render: no offscreen target: ") + SDL_GetError());
    _captureFailedLogged = true;
    return false;
  }
  SDL_SetTextureScaleMode(_capture, SDL_ScaleModeLinear);
  return true;
}

bool SdlRenderBackend::BeginCapture() {
  if (!_renderer || _capturing) return _capturing;
  // What is pending was meant for the output, so it is submitted before the target changes.
  // EndCapture flushes for the same reason the other way round.
  Flush();
  if (!EnsureCaptureTexture()) return false;
  if (SDL_SetRenderTarget(_renderer, _capture) != 0) return false;
  _capturing = true;
  _capturedLastFrame = true;
  return true;
}

void SdlRenderBackend::EndCapture(const WarpPicture& picture) {
  if (!_renderer || !_capturing) return;
  Flush();
  _capturing = false;
  SDL_SetRenderTarget(_renderer, outputTarget());
  Clear(picture.background);
  for (const WarpMesh& pass : picture.passes) {
    if (pass.vertices.empty() || pass.indices.empty()) continue;
    // The blend mode belongs to the capture texture, so each pass sets its own and normal blending
    // is restored after the loop.
    SDL_SetTextureBlendMode(_capture, pass.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    const DrawVertex* verts = pass.vertices.data();
    if (pixelBias() != 0.0f) {
      // Warp vertices do not go through the current matrix, which adds the bias to other drawing.
      // The picture is const, so a shifted copy is drawn.
      _warped = pass.vertices;
      for (DrawVertex& v : _warped) {
        v.x += pixelBias();
        v.y += pixelBias();
      }
      verts = _warped.data();
    }
    SDL_RenderGeometry(_renderer, _capture, AsSdl(verts), static_cast<int>(pass.vertices.size()), pass.indices.data(),
                       static_cast<int>(pass.indices.size()));
    CountSubmit(pass.indices.size() / 3);
  }
  SDL_SetTextureBlendMode(_capture, SDL_BLENDMODE_BLEND);
}

bool SdlRenderBackend::ReadPixels(Image& out) {
  if (!_renderer) return false;
  // The target is saved and restored, so reading in the middle of a capture returns the output's
  // pixels and drawing then continues into the capture.
  SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
  SDL_SetRenderTarget(_renderer, outputTarget());
  const int w = width();
  const int h = height();
  out.width = w;
  out.height = h;
  out.rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
  const int rc = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4);
  SDL_SetRenderTarget(_renderer, previous);
  if (rc != 0) {
    Log::Warning(std::string("render: cannot read the output back: ") + SDL_GetError());
    // Emptied on failure, so a caller does not get a full-sized image of zeros.
    out = {};
    return false;
  }
  return true;
}

bool SdlRenderBackend::SaveScreenshot(const std::string& path) {
  Image img;
  if (!ReadPixels(img)) return false;
  // The surface borrows the image's pixels without copying them, so img has to outlive it; it is
  // freed before either return below.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(img.rgba.data(), img.width, img.height, 32, img.width * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error("screenshot " + path + ": " + SDL_GetError());
    return false;
  }
  const int rc = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  if (rc != 0) {
    Log::Error("screenshot " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

const void* SdlRenderBackend::Pages::CreatePage(int size) {
  if (!renderer) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
  if (!t) {
    Log::Warning(std::string("render: no texture for rasters: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  // Start transparent, so texels between rasters never show.
  // (in bands of rows: a whole page of zeros would be a passing peak of memory as large as it)
  constexpr int kBand = 32;
  const std::vector<uint32_t> clear(static_cast<size_t>(size) * kBand, 0u);
  // A size of 100 is cleared in bands of 32, 32, 32 and 4 rows; the min keeps the last one inside
  // the texture.
  for (int y = 0; y < size; y += kBand) {
    const SDL_Rect band{0, y, size, std::min(kBand, size - y)};
    SDL_UpdateTexture(t, &band, clear.data(), size * 4);
  }
  return t;
}

void SdlRenderBackend::Pages::DestroyPage(const void* page) {
  SDL_DestroyTexture(static_cast<SDL_Texture*>(const_cast<void*>(page)));
}

void SdlRenderBackend::Pages::UploadToPage(const void* page, const PixelRect& where, const PixelBuffer& pixels) {
  const SDL_Rect r{where.x, where.y, where.w, where.h};
  // The buffer's pitch counts pixels, while SDL wants bytes per row, hence the 4 bytes per pixel.
  SDL_UpdateTexture(static_cast<SDL_Texture*>(const_cast<void*>(page)), &r, pixels.pixels, pixels.pitch * 4);
}
