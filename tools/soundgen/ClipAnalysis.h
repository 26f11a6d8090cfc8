#pragma once
#include <string>

#include "audio/synth/AudioBuffer.h"

// A printed report of a rendered clip, for tuning recipes without listening: level over time,
// a pitch estimate (autocorrelation) and brightness per window, clipping, DC, and for loops how
// well the end joins the start.
class ClipAnalysis {
 public:
  // `windowSeconds` <= 0 picks a window from the clip's length.
  static std::string Report(const AudioBuffer& clip, double windowSeconds);
};
