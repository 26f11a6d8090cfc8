#include "FishEyeTransition.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "render/RenderSystem.h"

namespace {
float Smooth(float x) {
  const float t = std::clamp(x, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

FishEyeTransition* FishEyeTransition::Current() {
  RenderSystem* rs = RenderSystem::Current();
  return rs ? &rs->transition() : nullptr;
}

void FishEyeTransition::Play(const FishEyeSettings& settings, std::function<void()> onCovered,
                             std::function<void()> onDone) {
  _settings = settings;
  _onCovered = std::move(onCovered);
  _onDone = std::move(onDone);
  _coveredFired = false;
  _from = 0.0f;
  _progress = 0.0f;
  _to = 1.0f;
  _span = std::max(0.0f, settings.duration);
  _elapsed = 0.0f;
  _playing = true;
  Advance(0.0f);
}

void FishEyeTransition::Play(float duration, bool in, std::function<void()> onDone) {
  _onCovered = {};
  _onDone = std::move(onDone);
  if (in) {
    _from = _progress <= 0.5f ? _progress : 0.0f;
    _to = 0.5f;
  } else {
    _from = _progress >= 0.5f && _progress < 1.0f ? _progress : 0.5f;
    _to = 1.0f;
  }
  _progress = _from;
  _coveredFired = !(in && _from < 0.5f);
  _span = std::max(0.0f, duration) * (_to - _from) / 0.5f;
  _elapsed = 0.0f;
  _playing = true;
  Advance(0.0f);
}

void FishEyeTransition::SetProgress(float progress) {
  _playing = false;
  _onCovered = {};
  _onDone = {};
  _progress = std::clamp(progress, 0.0f, 1.0f);
}

void FishEyeTransition::Stop() {
  _playing = false;
  _onCovered = {};
  _onDone = {};
  _progress = 0.0f;
}

void FishEyeTransition::Advance(float dt) {
  if (!_playing) return;
  _elapsed += std::max(0.0f, dt);
  const float t = _span > 0.0f ? std::min(1.0f, _elapsed / _span) : 1.0f;
  _progress = _from + (_to - _from) * t;
  if (!_coveredFired && _from < 0.5f && _progress >= 0.5f) {
    _coveredFired = true;
    // Hold exactly covered for this frame, so the callback's change is never seen half-done.
    const float next = _progress;
    _progress = 0.5f;
    if (!_settings.scene.empty()) {
      if (Engine* e = Engine::Current()) e->scenes().LoadScene(_settings.scene);
    }
    if (_onCovered) {
      auto fn = std::move(_onCovered);
      _onCovered = {};
      fn();
    }
    if (!_playing) return;  // the callback started or stopped another transition
    if (next < 1.0f && _to > 0.5f) {
      _elapsed = _span * (0.5f - _from) / (_to - _from);
      return;
    }
    _progress = next;
  }
  if (t >= 1.0f) {
    _playing = false;
    _progress = _to >= 1.0f ? 0.0f : _to;  // a finished reveal shows the plain frame again
    if (_onDone) {
      auto fn = std::move(_onDone);
      _onDone = {};
      fn();
    }
  }
}

void FishEyeTransition::BuildPicture(float progress, const FishEyeSettings& s, Vector2 pixelSize, WarpPicture& out) {
  out.background = s.color;
  out.passes.clear();
  const float w = std::max(1.0f, pixelSize.x);
  const float h = std::max(1.0f, pixelSize.y);
  const float p = std::clamp(progress, 0.0f, 1.0f);
  // Strength rises to 1 at the covered moment and falls back.
  const float a = std::sin(3.14159265358979f * p);
  const float shrink = 1.0f - (1.0f - std::clamp(s.size, 0.0f, 1.0f)) * Smooth(a);
  const float alpha = 1.0f - Smooth((a - 0.85f) / 0.15f);
  const float k = std::max(0.0f, s.zoom - 1.0f) * a;
  const float norm = k > 1e-3f ? 1.0f - std::exp(-k) : 1.0f;
  const float halfDiag = 0.5f * std::sqrt(w * w + h * h);
  const float sep = std::max(0.0f, s.colorSeparation) * 0.01f * a;
  const Vector2 c{w * 0.5f, h * 0.5f};

  // Radial map of a grid point: the centre is magnified, the corners stay at the rim, and the
  // whole picture is scaled down towards the centre by `shrink`.
  auto place = [&](Vector2 q, float scale) -> Vector2 {
    const Vector2 d = q - c;
    const float r = d.magnitude() / halfDiag;
    if (r < 1e-6f) return c;
    const float dr = k > 1e-3f ? (1.0f - std::exp(-k * r)) / norm : r;
    return c + d * (dr / r * shrink * scale);
  };
  auto grid = [&](float scale, Color tint, bool additive) {
    WarpMesh m;
    m.additive = additive;
    m.vertices.reserve(static_cast<size_t>((kColumns + 1) * (kRows + 1)));
    for (int j = 0; j <= kRows; ++j) {
      for (int i = 0; i <= kColumns; ++i) {
        const float u = static_cast<float>(i) / kColumns;
        const float v = static_cast<float>(j) / kRows;
        // i·w/n rather than u·w: whole-pixel grid lines stay whole (no one-pixel seams).
        const Vector2 pos = place({static_cast<float>(i) * w / kColumns, static_cast<float>(j) * h / kRows}, scale);
        DrawVertex vx;
        vx.x = pos.x;
        vx.y = pos.y;
        vx.u = u;
        vx.v = v;
        vx.r = Byte(tint.r);
        vx.g = Byte(tint.g);
        vx.b = Byte(tint.b);
        vx.a = Byte(tint.a);
        m.vertices.push_back(vx);
      }
    }
    for (int j = 0; j < kRows; ++j) {
      for (int i = 0; i < kColumns; ++i) {
        const int i0 = j * (kColumns + 1) + i;
        const int i1 = i0 + 1;
        const int i2 = i0 + kColumns + 1;
        const int i3 = i2 + 1;
        m.indices.insert(m.indices.end(), {i0, i1, i3, i0, i3, i2});
      }
    }
    out.passes.push_back(std::move(m));
  };
  if (alpha <= 0.0f) return;  // covered: only the cover colour
  if (sep <= 1e-4f) {
    grid(1.0f, {1, 1, 1, alpha}, false);
    return;
  }
  // A dark silhouette first, so the additive colour passes replace the cover colour instead
  // of adding to it; then red, green and blue each at its own scale.
  grid(1.0f, {0, 0, 0, alpha}, false);
  grid(1.0f + sep, {1, 0, 0, alpha}, true);
  grid(1.0f, {0, 1, 0, alpha}, true);
  grid(1.0f - sep, {0, 0, 1, alpha}, true);
}
