#pragma once
#include "meta/GuitarMusician.h"

// The first guitarist: one rewarded ad, saved under "cyan-unlock"; band part 4.
class CyanUpgrade : public GuitarMusician {
  COMPONENT(CyanUpgrade)

 protected:
  SavedInt Key() const override { return SaveKeys::CyanUnlock(); }
  Look Constants() const override {
    return {"Cyan", "Guitar_player1/Guitar_unlock1", "Guitar_player1/Guitar_idle", 1, 5, 4};
  }
};
