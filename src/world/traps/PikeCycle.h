#pragma once
#include "anim/Tween.h"
#include "core/Handle.h"

class BoxCollider2D;
class Transform;

// The sink-and-rise cycle shared by the pike traps: the pikes stand `appear`, sink to local
// height `downHeight` over `motion` (the default ease), and only then the box goes off; they stay
// down `fade`, rise back to 0 over `motion`, and only then the box comes on; and again, forever.
// Units: seconds, world units. The owner keeps the cycle as a member and stops it when destroyed.
class PikeCycle {
 public:
  struct Timing {
    float appear = 0.0f;
    float fade = 0.0f;
    float motion = 0.0f;
  };

  // Starts with the sink. A missing strip moves nothing; a missing box switches nothing.
  void Start(Transform* strip, BoxCollider2D* box, float downHeight, Timing timing);
  void Stop() { _tween.Kill(); }

 private:
  void Sink();
  void Rise();

  Handle<Transform> _strip;
  Handle<BoxCollider2D> _box;
  float _downHeight = 0.0f;
  Timing _timing;
  // The move under way (or waiting out its delay).
  Tween _tween;
};
