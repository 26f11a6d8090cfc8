#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "vocab/PetTypes.h"
#include "vocab/UnlockTypes.h"

// A pet figure of the pet panel: which pet it is and how the panel unlocks it, independent of
// the pet catalogue. The panel keeps its saved state under the number-form pet keys.
class PetElement : public Component {
  COMPONENT(PetElement)

 public:
  PetTypes Pet = PetTypes::None;
  // Free and Premium figures count as owned; Coin costs NumberUnlock coins; Ads needs
  // NumberUnlock rewarded ads; Spin sends the player to the roulette.
  UnlockTypes Unlock = UnlockTypes::Free;
  int NumberUnlock = 0;

  void DeclareFields(FieldVisitor& v) override;
};
