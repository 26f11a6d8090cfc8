#pragma once
#include "meta/LadderMusician.h"

// The pianist: five steps saved under "red-unlock"; plays band part 1 from step 3.
class RedUpgrade : public LadderMusician {
  COMPONENT(RedUpgrade)

 protected:
  SavedInt Key() const override { return SaveKeys::RedUnlock(); }
  Look Constants() const override { return {"Red", "Piano/Piano", 1, 1}; }
};
