/*
 * Fills the shop frame's hooks with weapons. Start picks the catalogue, AddTile collects the
 * tiles, and ShowMatches deals the entries of one unlock type out to them from the front. A tile
 * click comes back through OnClickSkin, which copies the entry into _cacheSkin; the hooks for the
 * offer, ownership, preview and saving then work from that copy.
 */
#include "collection/WeaponShopCtrl.h"

#include "collection/CollectionRecord.h"
#include "collection/ShopWidgets.h"
#include "collection/SkinNames.h"
#include "collection/WeaponItem.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "services/Analytics.h"
#include "vocab/EnumText.h"

REGISTER_COMPONENT(WeaponShopCtrl);

void WeaponShopCtrl::DeclareFields(FieldVisitor& v) {
  ShopTabCtrl::DeclareFields(v);
  v.Field("_prfSkin", _prfSkin);
}

void WeaponShopCtrl::Start() {
  // EntryCount dereferences _config unchecked, so it is filled before the base class starts. A
  // catalogue given through SetConfig is kept.
  if (!_config) _config = &ConfigWeapon::FromAssets();
  ShopTabCtrl::Start();
}

GameObject* WeaponShopCtrl::TileTemplate() const { return _prfSkin ? &_prfSkin->gameObject() : nullptr; }

int WeaponShopCtrl::EntryCount() const { return static_cast<int>(_config->TotalWeapon.size()); }

void WeaponShopCtrl::AddTile(GameObject& copy, int index) {
  WeaponItem* tile = copy.GetComponent<WeaponItem>();
  Handle<WeaponShopCtrl> self(this);
  tile->OnSetID(
      [self](const Weapon& e, int id) {
        if (self) self->OnClickSkin(e, id);
      },
      index);
  _listSkin.push_back(tile);
}

std::vector<const Weapon*> WeaponShopCtrl::OnQuerySkin(UnlockTypes type) const {
  return _config ? _config->Query(type) : std::vector<const Weapon*>{};
}

int WeaponShopCtrl::ShowMatches(UnlockTypes type) {
  const std::vector<const Weapon*> found = OnQuerySkin(type);
  for (size_t i = 0; i < _listSkin.size(); ++i) {
    // Tiles are reused: with 10 tiles and 4 matches, tiles 0 to 3 are dressed and 4 to 9 hidden. A
    // tile's index is therefore its place in the current tab, not a catalogue position.
    const bool shown = i < found.size();
    _listSkin[i]->gameObject().SetActive(shown);
    if (shown) _listSkin[i]->OnSetSkin(*found[i]);
  }
  // ClickTile indexes without a check, so the count is 0 while there are no tiles to click.
  return _listSkin.empty() ? 0 : static_cast<int>(found.size());
}

void WeaponShopCtrl::ClickTile(int index) { _listSkin[static_cast<size_t>(index)]->OnClickSkin(); }

void WeaponShopCtrl::SelectTile(int index) {
  for (size_t i = 0; i < _listSkin.size(); ++i) _listSkin[i]->OnSelect(static_cast<int>(i) == index);
}

void WeaponShopCtrl::UnlockTile(int index) {
  if (index >= 0 && index < static_cast<int>(_listSkin.size())) _listSkin[static_cast<size_t>(index)]->OnUnlock();
}

void WeaponShopCtrl::OnClickSkin(const Weapon& entry, int id) {
  // Copied first, since the detail hooks read _cacheSkin and not the id passed on.
  _cacheSkin = entry;
  ShowDetail(id);
}

ShopTabCtrl::Offer WeaponShopCtrl::Current() const {
  return {static_cast<int>(_cacheSkin.TypeWeapon), _cacheSkin.TypeOpen, _cacheSkin.Price, _cacheSkin.WeaponName};
}

// The weapon shop's owned rule: an opened flag or a Premium entry.
bool WeaponShopCtrl::OwnedHere() const {
  return _cacheSkin.TypeOpen == UnlockTypes::Premium || SaveKeys::WeaponOpened(_cacheSkin.TypeWeapon).Get() != 0;
}

void WeaponShopCtrl::DressDetail(SkeletonAnimation& preview) {
  ShopWidgets::Dress(&preview, SkinNames::WeaponSkin(static_cast<int>(_cacheSkin.TypeWeapon)));
}

void WeaponShopCtrl::SaveSelection() { SaveKeys::WeaponSelected().Set(static_cast<int>(_cacheSkin.TypeWeapon)); }

SavedInt WeaponShopCtrl::AdsCounter(int item) const { return SaveKeys::WeaponAds(static_cast<WeaponType>(item)); }

void WeaponShopCtrl::RecordUnlock() { CollectionRecord::UnlockWeapon(_cacheSkin.TypeWeapon, true); }

// Takes the weapon from the item number, the same number Current puts in the offer, because
// _cacheSkin may hold another weapon by then.
void WeaponShopCtrl::RecordUnlockAway(int item) { CollectionRecord::UnlockWeapon(static_cast<WeaponType>(item), true); }

void WeaponShopCtrl::LogUnlock() {
  Analytics::LogEvent("unlock_weapon", {{"weapon", EnumName(_cacheSkin.TypeWeapon)}});
}
