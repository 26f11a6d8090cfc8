/*
 * Fills one pet tile and reports its clicks. OnSetID ties the tile to a callback and an index,
 * OnSetSkin can refill it with another pet later, and a click hands back the entry held at that
 * moment together with the index.
 */
#include "collection/PetItem.h"

#include "anim/SkeletonAnimation.h"
#include "collection/Ownership.h"
#include "collection/ShopWidgets.h"
#include "collection/SkinNames.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "ui/UIText.h"

REGISTER_COMPONENT(PetItem);

void PetItem::DeclareFields(FieldVisitor& v) {
  v.Field("_boderLight", _boderLight);
  v.Field("_maskLock", _maskLock);
  v.Field("_skelHero", _skelHero);
  v.Field("_txtName", _txtName);
  v.Method("OnClickSkin", [this] { OnClickSkin(); });
}

void PetItem::OnClickSkin() {
  if (_evtSelect) _evtSelect(_mySkin, _myID);
}

void PetItem::OnSetID(std::function<void(const Pet&, int)> callback, int id) {
  _evtSelect = std::move(callback);
  _myID = id;
}

void PetItem::OnSelect(bool select) { ShopWidgets::Show(_boderLight, select); }

void PetItem::OnSetSkin(const Pet& entry) {
  _mySkin = entry;
  // The idle loop starts only after Dress reports success, so _skelHero is dereferenced on that
  // path alone.
  if (ShopWidgets::Dress(_skelHero.get(), SkinNames::PetSkin(entry.TypePet))) {
    _skelHero->SetAnimation(SkinNames::PetAnimation(entry.TypePet, SkinNames::kPetIdle), true);
  }
  if (_txtName) _txtName->SetText(entry.PetName);
  ShopWidgets::Show(_maskLock, !Ownership::IsPetOwnedInShop(entry));
}

void PetItem::OnUnlock() { ShopWidgets::Show(_maskLock, false); }

// The mask object itself holds the lock state; a tile with no mask reads as unlocked.
bool PetItem::locked() const { return _maskLock && _maskLock->activeSelf(); }
