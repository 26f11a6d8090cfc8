#pragma once
#include <string>

// A named event declared by the skeleton data, with default payload values.
struct AnimationEventData {
  std::string name;
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

// An event key of an animation, and what listeners receive when it fires.
// `data` points into the skeleton data and is never null in a fired event.
struct AnimationEvent {
  const AnimationEventData* data = nullptr;
  float time = 0.0f;  // seconds into the animation
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;

  const std::string& name() const { return data->name; }
};
