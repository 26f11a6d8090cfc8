#pragma once
#include "collection/ConfigCharacters.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class Button;
class SkeletonAnimation;
class UIText;

// The reward-skin offer of the end-of-level screen, shown when the level just reached is a
// multiple of 5: the catalogue's Level hero for that level, which one rewarded ad unlocks for
// good and selects. Each time it is shown it looks the offer up again. When the catalogue has
// no hero for the level it offers nothing (no figure, no button).
//
// Scene fields: "_skeleton" (a SkeletonGraphic), "_btnWatch", "_txtName" (optional).
// Scene operations: "OnClose" (hides the panel).
class RewardSkinCtrl : public Component {
  COMPONENT(RewardSkinCtrl)
 public:
  void DeclareFields(FieldVisitor& v) override;
  void SetConfig(const ConfigCharacters& config) { _config = &config; }
  void OnClose();
  // The HeroType value on offer, or -1 when nothing is offered.
  int offered() const { return _cacheHero; }

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void OnWatch();

  const ConfigCharacters* _config = nullptr;
  Handle<SkeletonAnimation> _skeleton;
  Handle<Button> _btnWatch;
  Handle<UIText> _txtName;
  int _cacheHero = -1;
};
