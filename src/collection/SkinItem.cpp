/*
 * A shop tile that holds a copy of one catalogue entry and shows its look, name and lock. The shop
 * first gives it a callback and an index, then an entry, which may be replaced whenever the list
 * changes. A click passes the current entry and the index back through the callback.
 */
#include "collection/SkinItem.h"

#include "anim/SkeletonAnimation.h"
#include "collection/Ownership.h"
#include "collection/ShopWidgets.h"
#include "collection/SkinNames.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "ui/UIText.h"

REGISTER_COMPONENT(SkinItem);

void SkinItem::DeclareFields(FieldVisitor& v) {
  v.Field("_boderLight", _boderLight);
  v.Field("_maskLock", _maskLock);
  v.Field("_skelHero", _skelHero);
  v.Field("_txtName", _txtName);
  v.Method("OnClickSkin", [this] { OnClickSkin(); });
}

void SkinItem::OnClickSkin() {
  if (_evtSelect) _evtSelect(_mySkin, _myID);
}

void SkinItem::OnSetID(std::function<void(const SkinCharacter&, int)> callback, int id) {
  _evtSelect = std::move(callback);
  _myID = id;
}

void SkinItem::OnSelect(bool select) { ShopWidgets::Show(_boderLight, select); }

void SkinItem::OnSetSkin(const SkinCharacter& entry) {
  // Kept by value, so a later click does not depend on the caller's entry still existing.
  _mySkin = entry;
  ShopWidgets::Dress(_skelHero.get(), SkinNames::MenuHeroSkin(static_cast<int>(entry.TypeHero)));
  if (_txtName) _txtName->SetText(entry.HeroName);
  ShopWidgets::Show(_maskLock, !Ownership::IsHeroOwned(entry));
}

void SkinItem::OnUnlock() { ShopWidgets::Show(_maskLock, false); }

// The overlay itself is the lock state; no separate flag is kept. A tile without an overlay counts
// as unlocked.
bool SkinItem::locked() const { return _maskLock && _maskLock->activeSelf(); }
