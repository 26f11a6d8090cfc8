#pragma once
#include <functional>

#include "collection/SkinCharacter.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class GameObject;
class SkeletonAnimation;
class UIText;

// One tile of the skin shop: a hero preview with its lock and its highlight. Its button runs
// OnClickSkin, which hands the entry and the tile index to the shop.
//
// Scene fields: "_boderLight" (highlight), "_maskLock" (lock overlay), "_skelHero" (preview,
// a SkeletonGraphic), "_txtName" (the hero's display name; optional).
// Scene operations: "OnClickSkin".
class SkinItem : public Component {
  COMPONENT(SkinItem)
 public:
  void DeclareFields(FieldVisitor& v) override;

  void OnClickSkin();
  void OnSetID(std::function<void(const SkinCharacter&, int)> callback, int id);
  void OnSelect(bool select);
  void OnSetSkin(const SkinCharacter& entry);
  void OnUnlock();

  const SkinCharacter& entry() const { return _mySkin; }
  bool locked() const;

 private:
  Handle<GameObject> _boderLight;
  Handle<GameObject> _maskLock;
  Handle<SkeletonAnimation> _skelHero;
  Handle<UIText> _txtName;
  SkinCharacter _mySkin;
  int _myID = 0;
  std::function<void(const SkinCharacter&, int)> _evtSelect;
};
