#pragma once
#include "meta/LadderMusician.h"

// The drummer: five steps saved under "yellow-unlock"; band part 2 from step 3, the fuller part 3 at step 5.
class YellowUpgrade : public LadderMusician {
  COMPONENT(YellowUpgrade)

 protected:
  SavedInt Key() const override { return SaveKeys::YellowUnlock(); }
  Look Constants() const override { return {"Yellow", "Drum/Drum", 2, 3}; }
};
