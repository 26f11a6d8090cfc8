#pragma once
#include "meta/GuitarMusician.h"

// The second guitarist: one rewarded ad, saved under "green-unlock"; band part 5.
class GreenUpgrade : public GuitarMusician {
  COMPONENT(GreenUpgrade)

 protected:
  SavedInt Key() const override { return SaveKeys::GreenUnlock(); }
  Look Constants() const override {
    return {"Green", "Guitar_player2/Guitar_unlock2", "Guitar_player2/Guitar_idle", 6, 10, 5};
  }
};
