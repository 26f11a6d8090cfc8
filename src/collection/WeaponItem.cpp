/*
 * Shows one catalogue entry as a tile and passes its clicks on. OnSetID stores the callback and
 * index, OnSetSkin stores and draws the entry, and OnClickSkin hands entry and index to the
 * callback; a click before OnSetID does nothing.
 */
#include "collection/WeaponItem.h"

#include "anim/SkeletonAnimation.h"
#include "collection/Ownership.h"
#include "collection/ShopWidgets.h"
#include "collection/SkinNames.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "ui/UIText.h"

REGISTER_COMPONENT(WeaponItem);

void WeaponItem::DeclareFields(FieldVisitor& v) {
  v.Field("_boderLight", _boderLight);
  v.Field("_maskLock", _maskLock);
  v.Field("_skelHero", _skelHero);
  v.Field("_txtName", _txtName);
  v.Method("OnClickSkin", [this] { OnClickSkin(); });
}

void WeaponItem::OnClickSkin() {
  if (_evtSelect) _evtSelect(_mySkin, _myID);
}

void WeaponItem::OnSetID(std::function<void(const Weapon&, int)> callback, int id) {
  _evtSelect = std::move(callback);
  _myID = id;
}

void WeaponItem::OnSelect(bool select) { ShopWidgets::Show(_boderLight, select); }

void WeaponItem::OnSetSkin(const Weapon& entry) {
  _mySkin = entry;
  ShopWidgets::Dress(_skelHero.get(), SkinNames::WeaponSkin(static_cast<int>(entry.TypeWeapon)));
  if (_txtName) _txtName->SetText(entry.WeaponName);
  // The lock reflects ownership at the moment of this call; a later unlock reaches the tile
  // through OnUnlock or another OnSetSkin.
  ShopWidgets::Show(_maskLock, !Ownership::IsWeaponOwned(entry));
}

void WeaponItem::OnUnlock() { ShopWidgets::Show(_maskLock, false); }

bool WeaponItem::locked() const { return _maskLock && _maskLock->activeSelf(); }
