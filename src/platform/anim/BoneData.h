#pragma once
#include <string>

// The local transform of a bone relative to its parent: position in world units, rotation in
// degrees counter-clockwise, scale factors. A bone's local frame has x along the bone.
struct BonePose {
  float x = 0.0f;
  float y = 0.0f;
  float rotation = 0.0f;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
};

// One bone of the skeleton data with its setup pose, immutable once loaded.
struct BoneData {
  std::string name;
  int index = 0;
  int parent = -1;  // index of the parent bone; -1 for the root. Parents precede children.
  BonePose setup;
  float length = 0.0f;  // for tools and authors; drawing does not use it
};
