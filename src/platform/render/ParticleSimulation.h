#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "core/Color.h"
#include "core/RandomSource.h"
#include "core/Vector2.h"
#include "core/Affine2.h"
#include "core/Rect.h"

class FieldVisitor;
class Painter;

enum class ParticleShape { Circle, Square, Star, Spark };
std::span<const char* const> EnumNamesOf(ParticleShape);

// How a particle effect emits, moves and looks. Times in seconds, lengths in world units,
// angles in degrees (0 = +x, counter-clockwise; a mirrored emitter mirrors them).
struct ParticleSettings {
  bool looping = false;
  float duration = 1.0f;      // one emission cycle
  bool playOnAwake = true;    // plays whenever the effect is enabled
  int burstCount = 20;        // emitted at the start of every cycle
  float rateOverTime = 0.0f;  // further particles per second while emitting
  int maxParticles = 500;
  Vector2 lifetime{0.6f, 1.0f};  // random in [x, y]
  Vector2 speed{2.0f, 4.0f};
  float direction = 90.0f;
  float spread = 360.0f;       // full width of the cone of directions
  float emitterRadius = 0.0f;  // particles start anywhere in this circle
  float gravity = 0.0f;        // downward acceleration, units/s²
  float drag = 0.0f;           // velocity lost per second, as a rate
  Vector2 startSize{0.15f, 0.3f};
  std::vector<float> sizeOverLife{1.0f, 0.0f};  // size multipliers, evenly spaced over life
  std::vector<Color> colorOverLife{Color::white(), Color{1, 1, 1, 0}};
  Vector2 spin{0.0f, 0.0f};  // degrees per second
  ParticleShape shape = ParticleShape::Circle;
  float sparkStretch = 0.06f;           // a spark is as long as this many seconds of its travel
  bool worldSpace = true;               // particles stay where emitted when the emitter moves
  bool unscaledTime = false;            // simulate in real time (menus while paused)
  bool keepPlayingWhenDetached = true;  // live particles outlast the effect's destruction
  int seed = 0;                         // 0: drawn from the engine's seeded Random when first played

  void DeclareFields(FieldVisitor& v);
};

struct Particle {
  Vector2 position;  // simulation space: world, or the emitter's local units
  Vector2 velocity;
  float age = 0.0f;
  float lifetime = 1.0f;
  float size = 0.2f;
  float rotation = 0.0f;
  float spin = 0.0f;
};

// The particles of one effect and how they move: owned by a ParticleSystem, or by the render
// system once the effect's object is gone. Random draws come from a seeded source of its
// own, so the same seed repeats exactly.
class ParticleSimulation {
 public:
  // `settings` must outlive the simulation until TakeOwnSettings.
  ParticleSimulation(const ParticleSettings* settings, uint32_t seed);

  // Emits `count` particles (capped by maxParticles) from an emitter placed by
  // `emitterToSpace` (simulation space from the emitter's local units).
  void Emit(int count, const Affine2& emitterToSpace);
  void Step(float dt);
  // Draws in simulation space, colours multiplied by `tint`.
  void Draw(Painter& painter, Color tint) const;
  void Clear() { _particles.clear(); }
  // Restarts the random sequence.
  void Reseed(uint32_t seed) { _random.Seed(seed); }
  size_t count() const { return _particles.size(); }
  const std::vector<Particle>& particles() const { return _particles; }
  // Bounds of the particles in simulation space; false when empty.
  bool Bounds(Rect& out) const;

  // Copies the settings in, so the simulation outlives its effect; maps positions by
  // `toWorld` when they were in the emitter's local space.
  void Detach(const Affine2& toWorld);
  const ParticleSettings& settings() const { return *_settings; }

  // Sorting of a detached simulation.
  int layer = 0;
  int order = 0;
  float depth = 0.0f;
  Color tint = Color::white();

 private:
  float Random01() { return _random.Value(); }
  float Range(Vector2 r) { return _random.Range(r.x, r.y); }

  const ParticleSettings* _settings;
  ParticleSettings _own;
  std::vector<Particle> _particles;
  RandomSource _random;
  mutable std::vector<Vector2> _points;
  mutable std::vector<Color> _colors;
};
