/*
 * Moves the particles of one effect and turns them into triangles. Emit appends particles with
 * values drawn at random from the settings, Step ages and moves them and removes the expired, and
 * Draw samples size and colour at each particle's age and hands the painter one batch. The
 * settings are read through a pointer, so changes to them show at the next call, until Detach
 * copies them in and points at the copy.
 */
#include "ParticleSimulation.h"

#include <algorithm>
#include <cmath>

#include "core/FieldVisitor.h"
#include "render/Painter.h"
#include "render/Tessellator.h"

namespace {
constexpr float kPi = 3.14159265358979323846f;

// Interpolates linearly between evenly spaced keys; without keys the factor is 1, which leaves the
// size alone. Keys {1, 0} at t = 0.25 give 0.75.
float SampleFloat(const std::vector<float>& keys, float t) {
  if (keys.empty()) return 1.0f;
  if (keys.size() == 1) return keys[0];
  const float x = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(keys.size() - 1);
  // Stops at the last key but one so that keys[i + 1] exists: three keys at t = 1 give x = 2, i =
  // 1 and f = 1, hence keys[2].
  const size_t i = std::min(static_cast<size_t>(x), keys.size() - 2);
  const float f = x - static_cast<float>(i);
  return keys[i] + (keys[i + 1] - keys[i]) * f;
}

Color SampleColor(const std::vector<Color>& keys, float t) {
  if (keys.empty()) return Color::white();
  if (keys.size() == 1) return keys[0];
  const float x = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(keys.size() - 1);
  const size_t i = std::min(static_cast<size_t>(x), keys.size() - 2);
  return Color::Lerp(keys[i], keys[i + 1], x - static_cast<float>(i));
}
}  // namespace

std::span<const char* const> EnumNamesOf(ParticleShape) {
  static const char* const kNames[] = {"Circle", "Square", "Star", "Spark"};
  return kNames;
}

void ParticleSettings::DeclareFields(FieldVisitor& v) {
  v.Field("looping", looping);
  v.Field("duration", duration);
  v.Field("playOnAwake", playOnAwake);
  v.Field("burstCount", burstCount);
  v.Field("rateOverTime", rateOverTime);
  v.Field("maxParticles", maxParticles);
  v.Field("lifetime", lifetime);
  v.Field("speed", speed);
  v.Field("direction", direction);
  v.Field("spread", spread);
  v.Field("emitterRadius", emitterRadius);
  v.Field("gravity", gravity);
  v.Field("drag", drag);
  v.Field("startSize", startSize);
  v.Field("sizeOverLife", sizeOverLife);
  v.Field("colorOverLife", colorOverLife);
  v.Field("spin", spin);
  v.Field("particleShape", shape);
  v.Field("sparkStretch", sparkStretch);
  v.Field("worldSpace", worldSpace);
  v.Field("unscaledTime", unscaledTime);
  v.Field("keepPlayingWhenDetached", keepPlayingWhenDetached);
  v.Field("seed", seed);
}

ParticleSimulation::ParticleSimulation(const ParticleSettings* settings, uint32_t seed)
    : _settings(settings), _random(seed) {}

void ParticleSimulation::Emit(int count, const Affine2& toSpace) {
  const ParticleSettings& s = *_settings;
  // Lowering maxParticles below the live count gives no room rather than a negative one. Particles
  // that don't fit are dropped, not emitted later.
  const int room = std::max(0, s.maxParticles - static_cast<int>(_particles.size()));
  const int n = std::min(count, room);
  const Vector2 origin = toSpace.Apply({0, 0});
  for (int i = 0; i < n; ++i) {
    Particle p;
    // Half the spread lies on either side of the direction: 90 with a spread of 60 covers 60 to
    // 120 degrees.
    const float a = (s.direction + (Random01() - 0.5f) * s.spread) * kPi / 180.0f;
    // Normalised after the transform, so the emitter's scale doesn't change the speed.
    const Vector2 dir = toSpace.ApplyVector({std::cos(a), std::sin(a)}).normalized();
    Vector2 offset{};
    if (s.emitterRadius > 0.0f) {
      // The square root spreads particles evenly over the circle's area; a plain factor would
      // crowd the centre. A draw of 0.25 lands at half the radius, which encloses a quarter of the
      // area.
      const float r = s.emitterRadius * std::sqrt(Random01());
      const float t = Random01() * 2.0f * kPi;
      offset = toSpace.ApplyVector({std::cos(t) * r, std::sin(t) * r});
    }
    p.position = origin + offset;
    p.velocity = dir * Range(s.speed);
    // The lower limit keeps Draw from dividing the age by zero.
    p.lifetime = std::max(0.01f, Range(s.lifetime));
    p.size = std::max(0.0f, Range(s.startSize));
    p.rotation = Random01() * 360.0f;
    p.spin = Range(s.spin);
    _particles.push_back(p);
  }
}

void ParticleSimulation::Step(float dt) {
  if (dt <= 0.0f) return;
  const ParticleSettings& s = *_settings;
  // Exponential, so the loss doesn't depend on the frame rate: two half steps multiply to the same
  // factor as one whole step.
  const float damping = s.drag > 0.0f ? std::exp(-s.drag * dt) : 1.0f;
  for (Particle& p : _particles) {
    p.age += dt;
    p.velocity.y -= s.gravity * dt;
    p.velocity *= damping;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  // Runs after ageing, so survivors have an age below their lifetime when Draw samples them.
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

bool ParticleSimulation::Bounds(Rect& out) const {
  if (_particles.empty()) return false;
  Vector2 mn = _particles[0].position;
  Vector2 mx = mn;
  float reach = 0.0f;
  for (const Particle& p : _particles) {
    mn = {std::min(mn.x, p.position.x), std::min(mn.y, p.position.y)};
    mx = {std::max(mx.x, p.position.x), std::max(mx.y, p.position.y)};
    // One margin serves all particles, the largest found: size 0.2 at speed 5 with a stretch of
    // 0.06 reaches 0.2 + 0.3 = 0.5.
    reach = std::max(reach, p.size + p.velocity.magnitude() * _settings->sparkStretch);
  }
  out = Rect::FromMinMax(mn - Vector2{reach, reach}, mx + Vector2{reach, reach});
  return true;
}

// Afterwards the settings pointer refers to a member of this same object, so it must stay at its
// address; pass on the owning pointer, not the object.
void ParticleSimulation::Detach(const Affine2& toWorld) {
  _own = *_settings;
  if (!_own.worldSpace) {
    for (Particle& p : _particles) {
      p.position = toWorld.Apply(p.position);
      p.velocity = toWorld.ApplyVector(p.velocity);
    }
    // Matches the mapped positions, and keeps a second Detach from mapping them again.
    _own.worldSpace = true;
  }
  _settings = &_own;
}

void ParticleSimulation::Draw(Painter& painter, Color tintColor) const {
  if (_particles.empty()) return;
  const ParticleSettings& s = *_settings;
  const float upp = painter.unitsPerPixel();
  // The buffers are members to reuse their memory between frames, so one simulation can't be drawn
  // from two threads at once.
  _points.clear();
  _colors.clear();
  auto tri = [&](Vector2 a, Vector2 b, Vector2 c, Color ca, Color cb, Color cc) {
    _points.push_back(a);
    _points.push_back(b);
    _points.push_back(c);
    _colors.push_back(ca);
    _colors.push_back(cb);
    _colors.push_back(cc);
  };
  for (const Particle& p : _particles) {
    const float t = p.age / p.lifetime;
    const float size = p.size * SampleFloat(s.sizeOverLife, t);
    const Color col = SampleColor(s.colorOverLife, t) * tintColor;
    // Particles shrunk or faded to nothing add no triangles.
    if (size <= 0.0f || col.a <= 0.0f) continue;
    const float r = size * 0.5f;
    switch (s.shape) {
      case ParticleShape::Circle: {
        // r / upp is the radius in pixels; the clamp bounds the triangles spent on a particle.
        const int segs = std::clamp(Tessellator::CircleSegments(r / upp), 6, 24);
        Vector2 prev = p.position + Vector2{r, 0};
        for (int i = 1; i <= segs; ++i) {
          const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segs);
          const Vector2 q = p.position + Vector2{std::cos(a) * r, std::sin(a) * r};
          tri(p.position, prev, q, col, col, col);
          prev = q;
        }
        break;
      }
      case ParticleShape::Square: {
        const Affine2 m = Affine2::TRS(p.position, p.rotation, {r, r});
        const Vector2 a = m.Apply({-1, -1}), b = m.Apply({1, -1}), c = m.Apply({1, 1}), d = m.Apply({-1, 1});
        tri(a, b, c, col, col, col);
        tri(a, c, d, col, col, col);
        break;
      }
      case ParticleShape::Star: {
        const Affine2 m = Affine2::TRS(p.position, p.rotation, {r, r});
        Vector2 pts[10];
        for (int i = 0; i < 10; ++i) {
          // Starts straight up and advances 36 degrees a point, alternating between outer tips and
          // inner corners at 0.45 of the radius.
          const float a = kPi * 0.5f + kPi * static_cast<float>(i) / 5.0f;
          const float k = i % 2 == 0 ? 1.0f : 0.45f;
          pts[i] = m.Apply({std::cos(a) * k, std::sin(a) * k});
        }
        for (int i = 0; i < 10; ++i) tri(p.position, pts[i], pts[(i + 1) % 10], col, col, col);
        break;
      }
      case ParticleShape::Spark: {
        // A streak behind the particle, fading towards its tail.
        const float speed = p.velocity.magnitude();
        // A particle almost at rest has no usable direction, so it points along +x instead of
        // dividing by nearly zero.
        const Vector2 dir = speed > 1e-4f ? p.velocity / speed : Vector2{1, 0};
        // With a stretch of 0.06 and size 0.2, speed 5 gives 0.3, while speed 2 would give 0.12
        // and is raised to 0.2.
        const float len = std::max(size, speed * s.sparkStretch);
        // Half the width, at least half a pixel, so thin sparks stay about a pixel wide.
        const Vector2 side = Vector2{-dir.y, dir.x} * std::max(r * 0.35f, upp * 0.5f);
        const Vector2 head = p.position;
        const Vector2 tail = p.position - dir * len;
        Color clear = col;
        clear.a = 0.0f;
        tri(head + side, head - side, tail - side, col, col, clear);
        tri(head + side, tail - side, tail + side, col, clear, clear);
        // A pointed tip ahead of the head, half of r long.
        tri(head + side, head + dir * r * 0.5f, head - side, col, col, col);
        break;
      }
    }
  }
  if (!_points.empty()) painter.FillTriangles(_points, _colors);
}
