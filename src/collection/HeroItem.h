#pragma once
#include <functional>
#include <string>
#include <vector>

#include "collection/SkinCharacter.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class GameObject;
class SkeletonAnimation;
class UIText;

// One row of the hero list: a hero preview, its state and one action button that unlocks the
// hero in place (coins, rewarded ads, a reached level) or selects it when owned. Unlocking here
// does not select. The preview plays an idle variation every 3 to 7 s.
//
// Scene fields: "_skeleton" (a SkeletonGraphic), "_txtPrice" (the button's text), "_icAds",
// "_objFrame" (marks the selected hero), "_txtName" (display name; optional).
// Scene operations: "OnOpenHero".
class HeroItem : public Component {
  COMPONENT(HeroItem)
 public:
  HeroItem();
  void DeclareFields(FieldVisitor& v) override;

  void OnSetID(std::function<void(int)> callback, int id);
  void OnSetSkin(const SkinCharacter& entry);
  void OnUpdateSkin();
  void OnOpenHero();
  void OnSelectHero(bool select);
  void OnUnlockHero();

  bool IsOpen = false;
  const SkinCharacter& entry() const { return _mySkin; }
  std::string priceText() const;
  bool adMarkShown() const;
  bool frameShown() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Handle<SkeletonAnimation> _skeleton;
  Handle<UIText> _txtPrice;
  Handle<GameObject> _icAds;
  Handle<GameObject> _objFrame;
  Handle<UIText> _txtName;
  std::vector<std::string> _anims;
  float _countTime = 0.0f;
  float _timeFree = 0.0f;
  SkinCharacter _mySkin;
  int _myID = 0;
  std::function<void(int)> _evtSelect;
};
