#pragma once
#include <string>
#include <vector>

#include "collection/Unlock.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/RandomSource.h"

class Animator;
class ColliderButton;
class SkeletonAnimation;

// A stick figure of the home screen, the base of the band's musicians: it rests in
// "Menu Movement/Idle1" and every 0 to 5 s plays one of "Menu Movement/Idle2" to "Idle7" once,
// until it is fully unlocked; its world-space upgrade button (hidden at first) runs
// OnClickUpgrade. A skeleton without those animations keeps its own look. The figure draws
// from its own random stream, so its idles never shift the draws of the rest of the game.
//
// Scene fields: "_skeleton", "_animUpgrade" (flag "hint"), "_unlocks" (list of {Type, Price},
// for the subclasses), "_btnUpgrade". Scene operations: "OnClickUpgrade", "ShowHint",
// "HideHint".
class StickmanMenu : public Component {
  COMPONENT(StickmanMenu)
 public:
  void DeclareFields(FieldVisitor& v) override;

  // Runs when the upgrade button is tapped; nothing here.
  virtual void OnClickUpgrade() {}
  // Shows the upgrade button.
  virtual void ShowHint();
  // Hint flag off and the upgrade button hidden with its "hide".
  void HideHint();

  int StepUpgrade() const { return _stepUpgrade; }
  bool HasUnlock() const { return _hasUnlock; }
  const std::vector<Unlock>& Unlocks() const { return _unlocks; }

 protected:
  void Start() override;
  void Update() override;
  void SetHintBool(bool on);
  // The figure's own random draws (seeded from its object's path).
  float Draw(float min, float max) { return _random.Range(min, max); }
  int Draw(int min, int maxExclusive) { return _random.Range(min, maxExclusive); }

  Handle<SkeletonAnimation> _skeleton;
  Handle<Animator> _animUpgrade;
  std::vector<Unlock> _unlocks;
  Handle<ColliderButton> _btnUpgrade;
  float _countIdle = 0.0f;
  float _timeIdle = 0.0f;
  bool _idleDone = false;
  bool _hasUnlock = false;
  int _stepUpgrade = 0;
  bool _cleaTrack = false;

 private:
  bool PlayMenu(const std::string& name, bool loop);

  RandomSource _random;
};
