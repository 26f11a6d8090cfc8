#pragma once
#include <cstdint>

#include "core/DateTime.h"

// "Now" for the game, as a local wall-clock DateTime.
//
// Real mode (the default) reads the system clock in the local time zone. Simulated mode starts
// at a given DateTime and moves only when the engine calls Advance with each frame's unscaled
// time, so headless runs and tests can cross midnight or wait three hours without sleeping.
// Simulated time is kept in whole nanoseconds; each Advance rounds to the nearest nanosecond,
// so 60 frames of 1/60 s always add up to at least one full second. Main thread only.
class LocalClock {
 public:
  static DateTime Now();

  static void UseSimulated(DateTime start);
  static void UseReal();
  static bool IsSimulated();

  // Moves simulated time forward by seconds (>= 0; negative or non-finite values are ignored
  // and logged once). Does nothing in real mode.
  static void Advance(double seconds);

  // A running count of seconds with its fraction, for measuring spans (only differences mean
  // anything): the simulated time advanced in simulated mode, a steady clock in real mode (so
  // changes of the system date do not bend it).
  static double RunningSeconds();

  // Nanoseconds advanced since UseSimulated; 0 in real mode.
  static std::int64_t SimulatedElapsedNanoseconds();
};
