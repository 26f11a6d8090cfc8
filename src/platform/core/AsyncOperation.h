#pragma once
#include <string>

// The progress of an asynchronous scene load. isDone turns true in the frame boundary where
// the scene becomes active (or where loading failed: then error is set and the old scene stays).
struct AsyncOperation {
  bool isDone = false;
  float progress = 0.0f;  // 0..1
  std::string error;
};
