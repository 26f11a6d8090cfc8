#pragma once
#include <functional>
#include <string>

#include "meta/StickmanMenu.h"

// A musician of the home screen's band, a home-screen stick figure (StickmanMenu) with its
// unlock ladder (`_unlocks`, one entry per step: coins or a rewarded ad), its world-space price
// button and its own loop in the band's sound. Once it plays, its band part sounds while it is
// on screen.
//
// Subclasses give the steps: Start (the figure's first-frame step first: price button wired to
// OnClickUpgrade and hidden), Tick (per frame), OnClickUpgrade and ShowHint.
//
// Scene fields: those of StickmanMenu.
class BandMusician : public StickmanMenu {
 public:
  void OnClickUpgrade() override = 0;

  // The band part it plays now (0: none).
  int BandPart() const { return _playingPart; }

 protected:
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void Tick() {}

  // Plays an animation once on track 0 and, when it completes, the next idle (the subclass's
  // IdleName); with an empty name, the idle itself.
  void OnPlayAnim(const std::string& name = {});
  virtual std::string IdleName() const = 0;
  void PlayState(const char* state);
  // Switches the musician's band part (0 stops it).
  void PlayBandPart(int part);
  // Asks for a rewarded ad for a band step; `onEarned` runs only when it is earned.
  void AskAd(std::function<void()> onEarned);

  int _playingPart = 0;
  bool _waitingAd = false;
};
