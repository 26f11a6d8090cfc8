/*
 * Supplies the pet side of the tabbed shop: ShopTabCtrl runs the tabs, panel and purchases, and
 * calls back here for tiles, matches, ownership and saving. A tab change refills the tiles through
 * ShowMatches; a tile click goes from PetItem to OnClickSkin, which caches the entry and calls
 * ShowDetail. The overrides that describe, dress or record the pet in the panel read that cached
 * copy.
 */
#include "collection/PetShopCtrl.h"

#include "anim/SkeletonAnimation.h"
#include "collection/CollectionRecord.h"
#include "collection/Ownership.h"
#include "collection/PetItem.h"
#include "collection/ShopWidgets.h"
#include "collection/SkinNames.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "services/Analytics.h"
#include "vocab/EnumText.h"

REGISTER_COMPONENT(PetShopCtrl);

void PetShopCtrl::DeclareFields(FieldVisitor& v) {
  ShopTabCtrl::DeclareFields(v);
  v.Field("_prfSkin", _prfSkin);
}

void PetShopCtrl::Start() {
  // The base Start calls EntryCount, which dereferences _config, so the catalogue must be in place
  // first.
  if (!_config) _config = &ConfigPet::FromAssets();
  ShopTabCtrl::Start();
}

GameObject* PetShopCtrl::TileTemplate() const { return _prfSkin ? &_prfSkin->gameObject() : nullptr; }

int PetShopCtrl::EntryCount() const { return static_cast<int>(_config->TotalPet.size()); }

void PetShopCtrl::AddTile(GameObject& copy, int index) {
  PetItem* tile = copy.GetComponent<PetItem>();
  // The tile's callback goes through a Handle and does nothing once this shop is gone.
  Handle<PetShopCtrl> self(this);
  tile->OnSetID(
      [self](const Pet& e, int id) {
        if (self) self->OnClickSkin(e, id);
      },
      index);
  _listSkin.push_back(tile);
}

std::vector<const Pet*> PetShopCtrl::OnQuerySkin(UnlockTypes type) const {
  return _config ? _config->Query(type) : std::vector<const Pet*>{};
}

int PetShopCtrl::ShowMatches(UnlockTypes type) {
  const std::vector<const Pet*> found = OnQuerySkin(type);
  // Tiles are reused across tabs: with 8 tiles and 3 matches, tiles 0 to 2 get entries and tiles 3
  // to 7 are hidden.
  for (size_t i = 0; i < _listSkin.size(); ++i) {
    const bool shown = i < found.size();
    _listSkin[i]->gameObject().SetActive(shown);
    if (shown) _listSkin[i]->OnSetSkin(*found[i]);
  }
  // Without tiles the answer is 0 even if pets match, because the caller clicks tile 0 on a
  // non-zero result.
  return _listSkin.empty() ? 0 : static_cast<int>(found.size());
}

void PetShopCtrl::ClickTile(int index) { _listSkin[static_cast<size_t>(index)]->OnClickSkin(); }

void PetShopCtrl::SelectTile(int index) {
  for (size_t i = 0; i < _listSkin.size(); ++i) _listSkin[i]->OnSelect(static_cast<int>(i) == index);
}

void PetShopCtrl::UnlockTile(int index) {
  if (index >= 0 && index < static_cast<int>(_listSkin.size())) _listSkin[static_cast<size_t>(index)]->OnUnlock();
}

void PetShopCtrl::OnClickSkin(const Pet& entry, int id) {
  // Must precede ShowDetail, which reads the entry back through Current, OwnedHere and
  // DressDetail.
  _cacheSkin = entry;
  ShowDetail(id);
}

ShopTabCtrl::Offer PetShopCtrl::Current() const {
  return {static_cast<int>(_cacheSkin.TypePet), _cacheSkin.TypeOpen, _cacheSkin.Price, _cacheSkin.PetName};
}

// The pet shop's owned rule: the name-form flag or a Premium entry.
bool PetShopCtrl::OwnedHere() const { return Ownership::IsPetOwnedInShop(_cacheSkin); }

void PetShopCtrl::DressDetail(SkeletonAnimation& preview) {
  if (ShopWidgets::Dress(&preview, SkinNames::PetSkin(_cacheSkin.Id))) {
    preview.SetAnimation(SkinNames::PetAnimation(_cacheSkin.TypePet, SkinNames::kPetIdle), true);
  }
}

void PetShopCtrl::SaveSelection() { SaveKeys::PetSelected().Set(_cacheSkin.Id); }

SavedInt PetShopCtrl::AdsCounter(int item) const { return SaveKeys::PetAdsByName(static_cast<PetTypes>(item)); }

void PetShopCtrl::RecordUnlock() {
  CollectionRecord::UnlockPetByName(_cacheSkin.TypePet, false);
  SaveKeys::PetSelected().Set(_cacheSkin.Id);
}

void PetShopCtrl::RecordUnlockAway(int item) { CollectionRecord::UnlockPetByName(static_cast<PetTypes>(item), true); }

void PetShopCtrl::LogUnlock() { Analytics::LogEvent("unlock_pet", {{"pet", EnumName(_cacheSkin.TypePet)}}); }
