/*
 * Answers questions about an entry's animation and clock, giving an empty name and zero times when
 * there is no animation.
 */
#include "anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "anim/Animation.h"

const std::string& TrackEntry::animationName() const {
  static const std::string kEmpty;
  return _animation ? _animation->name() : kEmpty;
}

float TrackEntry::AnimationDuration() const { return _animation ? _animation->duration() : 0.0f; }

float TrackEntry::AnimationTime() const {
  float dur = AnimationDuration();
  if (dur <= 0.0f) return 0.0f;
  if (_loop) {
    float t = std::fmod(_trackTime, dur);
    // fmod keeps the sign: -0.25 in a one-second loop becomes 0.75.
    return t < 0.0f ? t + dur : t;
  }
  return std::clamp(_trackTime, 0.0f, dur);
}
