#pragma once
#include <functional>

#include "collection/Weapon.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class GameObject;
class SkeletonAnimation;
class UIText;

// One tile of the weapon shop: a weapon on the default hero, with its lock and its highlight.
// Its button runs OnClickSkin, which hands the entry and the tile index to the shop.
//
// Scene fields: "_boderLight", "_maskLock", "_skelHero" (a SkeletonGraphic), "_txtName"
// (optional). Scene operations: "OnClickSkin".
class WeaponItem : public Component {
  COMPONENT(WeaponItem)
 public:
  void DeclareFields(FieldVisitor& v) override;

  void OnClickSkin();
  void OnSetID(std::function<void(const Weapon&, int)> callback, int id);
  void OnSelect(bool select);
  void OnSetSkin(const Weapon& entry);
  void OnUnlock();

  const Weapon& entry() const { return _mySkin; }
  bool locked() const;

 private:
  Handle<GameObject> _boderLight;
  Handle<GameObject> _maskLock;
  Handle<SkeletonAnimation> _skelHero;
  Handle<UIText> _txtName;
  Weapon _mySkin;
  int _myID = 0;
  std::function<void(const Weapon&, int)> _evtSelect;
};
