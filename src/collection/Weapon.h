#pragma once
#include <string>

#include "core/FieldVisitor.h"
#include "vocab/UnlockTypes.h"
#include "vocab/WeaponType.h"

// One weapon of the weapon catalogue. All saved state is keyed by TypeWeapon.
struct Weapon {
  std::string WeaponName;                       // a label for the authors; never read
  UnlockTypes TypeOpen = UnlockTypes::Free;     // how the weapon is obtained
  WeaponType TypeWeapon = WeaponType::Default;  // which weapon this entry is
  int Id = 0;                                   // not read for weapons
  int Price = 0;                                // Coin: coins; Ads: rewarded ads; Level: level index; otherwise unused

  void DeclareFields(FieldVisitor& v) {
    v.Field("WeaponName", WeaponName);
    v.Field("TypeOpen", TypeOpen);
    v.Field("TypeWeapon", TypeWeapon);
    v.Field("Id", Id);
    v.Field("Price", Price);
  }
};
