#pragma once
#include <string>

// What the tutorial zones and guide boxes ask of the level's host (the game controller): the
// guide text and the hero's stop callback. The host registers itself as the current one while
// it lives; pieces skip the call when there is none.
class ILevelGuide {
 public:
  virtual ~ILevelGuide() = default;

  // Shows `txt` in the guide bubble (with its sound); `type` is passed on and not used.
  virtual void OnShowGuide(const std::string& txt, int type) = 0;
  virtual void OnHideGuide() = 0;
  // Shows `txt` and hides it 1 s later.
  virtual void OnShowAndHideGuide(const std::string& txt) = 0;
  // Calls the stop callback the hero registered: the hero stops running.
  virtual void OnControllStop() = 0;

  static ILevelGuide* Current() { return _current; }
  static void SetCurrent(ILevelGuide* host) { _current = host; }
  // Clears the current host only if it is `host` (a newer host stays).
  static void ClearCurrent(const ILevelGuide* host) {
    if (_current == host) _current = nullptr;
  }

 private:
  static inline ILevelGuide* _current = nullptr;
};
