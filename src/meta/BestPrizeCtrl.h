#pragma once
#include <vector>

#include "anim/Tween.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class PrizeItem;

// The best-prize panel: a row of gift boxes, all closed and free each time the panel opens
// (they pop in one after the other); once a free box has paid, the rest ask for an ad.
//
// Scene fields: "_lisPrize" (the boxes). Scene operations: "OnClickClose".
class BestPrizeCtrl : public Component {
  COMPONENT(BestPrizeCtrl)
 public:
  void DeclareFields(FieldVisitor& v) override;
  void OnClickClose();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void OnSwitchToAds();

  std::vector<Handle<PrizeItem>> _lisPrize;
  std::vector<Tween> _tweens;
};
