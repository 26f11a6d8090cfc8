#pragma once
#include "audio/synth/SoundRecipe.h"

// Attack, decay, sustain, release over a note held for `gateSeconds`. The level starts at 0,
// rises linearly, eases down to the sustain level, and after the gate eases to exactly 0, so a
// note never starts or ends with a click.
class Envelope {
 public:
  Envelope(const EnvelopeSpec& spec, double gateSeconds);

  // Level at `t` seconds after the note started (0 past the end).
  float At(double t) const;
  // Gate plus release: when the level reaches 0.
  double totalSeconds() const { return _gate + _release; }

 private:
  float HeldLevel(double t) const;

  double _attack = 0.005;
  double _decay = 0.1;
  double _sustain = 0.7;
  double _release = 0.1;
  double _gate = 0.0;
  float _gateLevel = 0.0f;
};
