#pragma once
#include "core/FieldVisitor.h"
#include "vocab/UnlockTypes.h"

// One step of an unlock ladder (a band musician's), and the price its button shows:
// Type Ads means one rewarded ad; any other type means Price coins.
struct Unlock {
  UnlockTypes Type = UnlockTypes::Coin;
  int Price = 0;

  bool IsAd() const { return Type == UnlockTypes::Ads; }

  void DeclareFields(FieldVisitor& v) {
    v.Field("Type", Type);
    v.Field("Price", Price);
  }
};
