#pragma once
#include <string>
#include <vector>

#include "collection/Unlock.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class Animator;
class ColliderButton;
class SkeletonAnimation;

// A musician of the home screen's band: a stick figure with its unlock ladder (`_unlocks`, one
// entry per step: coins or a rewarded ad), its world-space price button and its own loop in the
// band's sound. Once it plays, its band part sounds while it is on screen.
//
// Subclasses give the steps: Start (the first-frame step: price button wired to
// OnClickUpgrade and hidden), Tick (per frame), OnClickUpgrade and ShowHint.
//
// Scene fields: "_skeleton", "_animUpgrade", "_unlocks" (list of {Type, Price}), "_btnUpgrade".
class BandMusician : public Component {
 public:
  void DeclareFields(FieldVisitor& v) override;

  virtual void OnClickUpgrade() = 0;
  virtual void ShowHint();
  // Hint bool off and the price button hidden with its "hide".
  void HideHint();

  int StepUpgrade() const { return _stepUpgrade; }
  bool HasUnlock() const { return _hasUnlock; }
  const std::vector<Unlock>& Unlocks() const { return _unlocks; }
  // The band part it plays now (0: none).
  int BandPart() const { return _playingPart; }

 protected:
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void Tick() {}

  // Plays an animation once on track 0 and, when it completes, the next idle (the subclass's
  // IdleName); with an empty name, the idle itself.
  void OnPlayAnim(const std::string& name = {});
  virtual std::string IdleName() const = 0;
  void SetHintBool(bool on);
  void PlayState(const char* state);
  // Switches the musician's band part (0 stops it).
  void PlayBandPart(int part);
  // Asks for a rewarded ad for a band step; `onEarned` runs only when it is earned.
  void AskAd(std::function<void()> onEarned);

  Handle<SkeletonAnimation> _skeleton;
  Handle<Animator> _animUpgrade;
  std::vector<Unlock> _unlocks;
  Handle<ColliderButton> _btnUpgrade;
  bool _hasUnlock = false;
  int _stepUpgrade = 0;
  bool _cleaTrack = false;
  int _playingPart = 0;
  bool _waitingAd = false;
};
