#pragma once
#include <string>

#include "vocab/SaveKeys.h"
#include "meta/BandMusician.h"

// A musician unlocked in five paid steps (the pianist, the drummer): each step costs what its
// `Unlock` entry says (coins or a rewarded ad) and is saved at once; from step 3 on it plays
// (its animation chain and its band part). The first-frame look is "idle" (step 0), "idle-1"
// (step 1) or "idle-2".
class LadderMusician : public BandMusician {
 public:
  static constexpr int kSteps = 5;

  struct Look {
    const char* color;   // analytics "color"
    const char* prefix;  // animation folder, e.g. "Piano/Piano"
    int partFromStep3;   // band part while playing at steps 3 and 4
    int partAtStep5;     // band part at step 5
  };

  void OnClickUpgrade() override;
  void ShowHint() override;

 protected:
  void Start() override;
  virtual SavedInt Key() const = 0;
  virtual Look Constants() const = 0;
  std::string IdleName() const override;

 private:
  void OpenStep();
  void UpdateBandPart();
};
