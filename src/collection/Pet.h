#pragma once
#include <string>

#include "core/FieldVisitor.h"
#include "vocab/PetTypes.h"
#include "vocab/UnlockTypes.h"

// One pet of the pet catalogue (the pet shop's list). All saved state is keyed by TypePet.
struct Pet {
  std::string PetName;                       // a label for the authors; never read
  UnlockTypes TypeOpen = UnlockTypes::Free;  // how the pet is obtained
  PetTypes TypePet = PetTypes::None;         // which pet this entry is
  int Id = 0;     // equals TypePet: the index into the pet skin-name table and the value saved as selected
  int Price = 0;  // Coin: coins; Ads: rewarded ads; Level: level index; otherwise unused

  void DeclareFields(FieldVisitor& v) {
    v.Field("PetName", PetName);
    v.Field("TypeOpen", TypeOpen);
    v.Field("TypePet", TypePet);
    v.Field("Id", Id);
    v.Field("Price", Price);
  }
};
