#pragma once
#include <memory>
#include <string>

class AnimatorController;

// Animator controllers by name, read once from assets/animators/<name>.json and shared.
// Problems in a file are logged once (with the file); a file that cannot be used reads as null.
class AnimatorLibrary {
 public:
  static std::shared_ptr<const AnimatorController> Get(const std::string& name);
  // Parses `text` as controller `name` and keeps it (tests, generated controllers); null when
  // it cannot be used. Problems are logged.
  static std::shared_ptr<const AnimatorController> Load(const std::string& name, const std::string& text,
                                                        const std::string& source);
  static void Clear();
};
