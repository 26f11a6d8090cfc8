#pragma once
#include <string>

#include "core/FieldVisitor.h"
#include "vocab/HeroType.h"
#include "vocab/UnlockTypes.h"

// One hero of the hero catalogue. All saved state is keyed by TypeHero.
struct SkinCharacter {
  std::string HeroName;                      // a label for the authors; never read
  UnlockTypes TypeOpen = UnlockTypes::Free;  // how the hero is obtained
  HeroType TypeHero = HeroType::Default;     // which hero this entry is
  int Id = 0;                                // not read for heroes
  int Price = 0;                             // Coin: coins; Ads: rewarded ads; Level: level index; otherwise unused

  void DeclareFields(FieldVisitor& v) {
    v.Field("HeroName", HeroName);
    v.Field("TypeOpen", TypeOpen);
    v.Field("TypeHero", TypeHero);
    v.Field("Id", Id);
    v.Field("Price", Price);
  }
};
