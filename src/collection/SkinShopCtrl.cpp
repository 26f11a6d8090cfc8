/*
 * Supplies the hero-specific steps of the shared shop frame. A tab's query fills the tiles from
 * the front, a tile click copies its entry into _cacheSkin, and the frame then reads that copy
 * through the hooks for price, ownership, look and saving. Callbacks hold a Handle to the shop and
 * check it before use, so they do nothing once the shop is gone.
 */
#include "collection/SkinShopCtrl.h"

#include "anim/SkeletonAnimation.h"
#include "anim/TrackEntry.h"
#include "collection/CollectionRecord.h"
#include "collection/ICollectionHost.h"
#include "collection/ShopWidgets.h"
#include "collection/SkinItem.h"
#include "collection/SkinNames.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Random.h"
#include "services/Analytics.h"
#include "ui/Button.h"
#include "vocab/EnumText.h"

REGISTER_COMPONENT(SkinShopCtrl);

void SkinShopCtrl::DeclareFields(FieldVisitor& v) {
  ShopTabCtrl::DeclareFields(v);
  v.Field("_prfSkin", _prfSkin);
  v.Field("_btnBuyOther", _btnBuyOther);
  v.Method("OnClickOther", [this] { OnClickOther(); });
}

void SkinShopCtrl::Start() {
  // A catalogue given earlier through SetConfig is kept. EntryCount dereferences _config
  // unchecked, so this must come before the shared Start.
  if (!_config) _config = &ConfigCharacters::FromAssets();
  if (_btnBuyOther) {
    Handle<SkinShopCtrl> self(this);
    _btnBuyOther->onClick().AddListener([self] {
      if (self) self->OnClickOther();
    });
  }
  ShopTabCtrl::Start();
}

GameObject* SkinShopCtrl::TileTemplate() const { return _prfSkin ? &_prfSkin->gameObject() : nullptr; }

int SkinShopCtrl::EntryCount() const { return static_cast<int>(_config->TotalSkins.size()); }

void SkinShopCtrl::AddTile(GameObject& copy, int index) {
  SkinItem* tile = copy.GetComponent<SkinItem>();
  Handle<SkinShopCtrl> self(this);
  // The index is the tile's fixed place in _listSkin; the entry it shows changes with the tab.
  tile->OnSetID(
      [self](const SkinCharacter& e, int id) {
        if (self) self->OnClickSkin(e, id);
      },
      index);
  _listSkin.push_back(tile);
}

std::vector<const SkinCharacter*> SkinShopCtrl::OnQuerySkin(UnlockTypes type) const {
  return _config ? _config->Query(type) : std::vector<const SkinCharacter*>{};
}

int SkinShopCtrl::ShowMatches(UnlockTypes type) {
  const std::vector<const SkinCharacter*> found = OnQuerySkin(type);
  // Tiles are reused by position in the query result, not in the catalogue. With 10 tiles and 4
  // matches, tiles 0 to 3 are filled and 4 to 9 hidden.
  for (size_t i = 0; i < _listSkin.size(); ++i) {
    const bool shown = i < found.size();
    _listSkin[i]->gameObject().SetActive(shown);
    if (shown) _listSkin[i]->OnSetSkin(*found[i]);
  }
  // Without tiles the result is 0 whatever the query found: ClickTile indexes _listSkin unchecked,
  // so a caller must not be led to a tile that does not exist.
  return _listSkin.empty() ? 0 : static_cast<int>(found.size());
}

void SkinShopCtrl::ClickTile(int index) { _listSkin[static_cast<size_t>(index)]->OnClickSkin(); }

void SkinShopCtrl::SelectTile(int index) {
  // Visits each tile, so the old highlight goes in the same pass; -1 equals no index and clears
  // them all.
  for (size_t i = 0; i < _listSkin.size(); ++i) _listSkin[i]->OnSelect(static_cast<int>(i) == index);
}

void SkinShopCtrl::UnlockTile(int index) {
  if (index >= 0 && index < static_cast<int>(_listSkin.size())) _listSkin[static_cast<size_t>(index)]->OnUnlock();
}

void SkinShopCtrl::OnClickSkin(const SkinCharacter& entry, int id) {
  // Stored before ShowDetail, because the hooks behind the panel read _cacheSkin and not the tile.
  _cacheSkin = entry;
  ShowDetail(id);
}

ShopTabCtrl::Offer SkinShopCtrl::Current() const {
  return {static_cast<int>(_cacheSkin.TypeHero), _cacheSkin.TypeOpen, _cacheSkin.Price, _cacheSkin.HeroName};
}

// The skin shop's owned rule: an opened flag or a Premium entry.
bool SkinShopCtrl::OwnedHere() const {
  return _cacheSkin.TypeOpen == UnlockTypes::Premium || SaveKeys::HeroOpened(_cacheSkin.TypeHero).Get() != 0;
}

void SkinShopCtrl::DressDetail(SkeletonAnimation& preview) {
  ShopWidgets::Dress(&preview, SkinNames::MenuHeroSkin(static_cast<int>(_cacheSkin.TypeHero)));
}

void SkinShopCtrl::SaveSelection() { SaveKeys::HeroSelected().Set(static_cast<int>(_cacheSkin.TypeHero)); }

SavedInt SkinShopCtrl::AdsCounter(int item) const { return SaveKeys::HeroAds(static_cast<HeroType>(item)); }

void SkinShopCtrl::RecordUnlock() { CollectionRecord::UnlockHero(_cacheSkin.TypeHero, true); }

void SkinShopCtrl::RecordUnlockAway(int item) { CollectionRecord::UnlockHero(static_cast<HeroType>(item), true); }

// Range leaves out its upper bound, so this picks Win1, Win2 or Win3.
void SkinShopCtrl::PlayUnlock() { OnPlayAnim("Win" + std::to_string(Random::Range(1, 4)), SkinNames::kPreviewIdle); }

void SkinShopCtrl::LogUnlock() { Analytics::LogEvent("unlock_skin", {{"hero", EnumName(_cacheSkin.TypeHero)}}); }

void SkinShopCtrl::OnClickOther() {
  ICollectionHost* host = ICollectionHost::Instance();
  if (!_hasCache || !host) return;
  // Other unlock types have no destination here, and the click does nothing.
  if (_cacheSkin.TypeOpen == UnlockTypes::Daily_Reward)
    host->DirectToReward();
  else if (_cacheSkin.TypeOpen == UnlockTypes::Spin)
    host->DirectToSpin();
}

void SkinShopCtrl::OnPlayAnim(const std::string& current, const std::string& next) {
  SkeletonAnimation* skel = _mainSkin.get();
  if (!skel) return;
  // Looped, so that Complete fires at the end of each pass and the passes can be counted.
  TrackEntry* entry = skel->SetAnimation(current, true);
  if (!entry) return;
  // The counter belongs to the shop rather than to the track entry, so each new animation has to
  // start it again from 0.
  _animCompletions = 0;
  Handle<SkinShopCtrl> self(this);
  Handle<SkeletonAnimation> target(skel);
  entry->Complete = [self, target, next](TrackEntry&) {
    SkinShopCtrl* shop = self.get();
    // Passes 1 and 2 return early and the third switches to `next`. Testing for exactly 3 means a
    // later completion cannot start `next` over again.
    if (!shop || ++shop->_animCompletions != 3) return;
    if (SkeletonAnimation* s = target.get()) s->SetAnimation(next, true);
  };
}
