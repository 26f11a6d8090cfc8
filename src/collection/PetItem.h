#pragma once
#include <functional>

#include "collection/Pet.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class GameObject;
class SkeletonAnimation;
class UIText;

// One tile of the pet shop: the pet, with its lock (the shop's name-form flag) and highlight.
// Its button runs OnClickSkin, which hands the entry and the tile index to the shop.
//
// Scene fields: "_boderLight", "_maskLock", "_skelHero" (a SkeletonGraphic of the pet
// skeleton), "_txtName" (optional). Scene operations: "OnClickSkin".
class PetItem : public Component {
  COMPONENT(PetItem)
 public:
  void DeclareFields(FieldVisitor& v) override;

  void OnClickSkin();
  void OnSetID(std::function<void(const Pet&, int)> callback, int id);
  void OnSelect(bool select);
  void OnSetSkin(const Pet& entry);
  void OnUnlock();

  const Pet& entry() const { return _mySkin; }
  bool locked() const;

 private:
  Handle<GameObject> _boderLight;
  Handle<GameObject> _maskLock;
  Handle<SkeletonAnimation> _skelHero;
  Handle<UIText> _txtName;
  Pet _mySkin;
  int _myID = 0;
  std::function<void(const Pet&, int)> _evtSelect;
};
