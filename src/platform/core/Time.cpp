/*
 * Advances the scaled and unscaled clocks once per frame and the fixed clock once per physics
 * step.
 */
#include "Time.h"

void Time::BeginFrame(double unscaledDelta) {
  // A negative delta counts as zero, so it cannot turn the clocks back.
  if (unscaledDelta < 0.0) unscaledDelta = 0.0;
  _unscaledDeltaTime = static_cast<float>(unscaledDelta);
  _deltaTime = static_cast<float>(unscaledDelta * _timeScale);
  _unscaledTime += unscaledDelta;
  _time += unscaledDelta * _timeScale;
  ++_frameCount;
}

void Time::EndFixedStep() {
  _inFixedStep = false;
  _fixedTime += _fixedDeltaTime;
}

void Time::Reset() {
  _deltaTime = 0.0f;
  _unscaledDeltaTime = 0.0f;
  _fixedDeltaTime = 0.02f;
  _time = 0.0;
  _unscaledTime = 0.0;
  _fixedTime = 0.0;
  _timeScale = 1.0f;
  _maximumDeltaTime = 0.1f;
  _frameCount = 0;
  _inFixedStep = false;
}
