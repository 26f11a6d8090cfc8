#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"

// The retention user properties, evaluated once on the first frame: "days_played" (the play
// days counted, a new one after each whole 24 hours since the last counted one) and
// "retent_type" (whole 24-hour periods since the first launch). Keeps "ngay-dau-mo-game",
// "ngay-choi-game" and "lan-choi" in the settings store; a saved date that does not parse counts
// as never written. Time is the local clock (simulated with --clock).
class RentenEvt : public Component {
  COMPONENT(RentenEvt)
 protected:
  void Start() override;
};
