#pragma once
#include <string>

#include "vocab/SaveKeys.h"
#include "meta/BandMusician.h"

// A guitarist: locked, or playing after one rewarded ad (saved at once).
class GuitarMusician : public BandMusician {
 public:
  struct Look {
    const char* color;       // analytics "color"
    const char* unlockAnim;  // e.g. "Guitar_player1/Guitar_unlock1"
    const char* idlePrefix;  // e.g. "Guitar_player1/Guitar_idle"
    int idleFrom, idleTo;    // the idle number, drawn anew each time
    int part;                // band part while playing
  };

  void OnClickUpgrade() override;
  void ShowHint() override;

 protected:
  void Start() override;
  virtual SavedInt Key() const = 0;
  virtual Look Constants() const = 0;
  std::string IdleName() const override;
};
