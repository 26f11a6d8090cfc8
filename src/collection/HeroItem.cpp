/*
 * Shows one hero in a list row and carries out its unlock. OnSetSkin stores a copy of the entry
 * and OnUpdateSkin derives the price text, ad mark and frame from the save. A tap reaches
 * OnOpenHero, which reports an owned hero to the list through the callback and otherwise acts by
 * unlock type: pay, watch an ad or go to another screen. Rows are reused for other heroes, so ad
 * callbacks keep their own copy of the entry and compare it with the row before touching it.
 * Unlocking does not select; that takes a further tap.
 */
#include "collection/HeroItem.h"

#include "anim/SkeletonAnimation.h"
#include "anim/TrackEntry.h"
#include "collection/CollectionRecord.h"
#include "collection/ICollectionHost.h"
#include "collection/Ownership.h"
#include "collection/ShopWidgets.h"
#include "collection/SkinNames.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Random.h"
#include "core/Time.h"
#include "vocab/EnumText.h"
#include "vocab/SaveKeys.h"
#include "services/Analytics.h"
#include "store/StoreBatch.h"
#include "ui/UIText.h"

REGISTER_COMPONENT(HeroItem);

namespace {
constexpr Color kWhite = ShopWidgets::Rgb(255, 255, 255);
constexpr Color kYellow = ShopWidgets::Rgb(255, 235, 4);
}  // namespace

HeroItem::HeroItem() : _anims(std::begin(SkinNames::kPreviewVariations), std::end(SkinNames::kPreviewVariations)) {}

void HeroItem::DeclareFields(FieldVisitor& v) {
  v.Field("_skeleton", _skeleton);
  v.Field("_txtPrice", _txtPrice);
  v.Field("_icAds", _icAds);
  v.Field("_objFrame", _objFrame);
  v.Field("_txtName", _txtName);
  v.Method("OnOpenHero", [this] { OnOpenHero(); });
}

void HeroItem::Awake() {
  // Each row draws its own wait of 3 to 7 seconds, so the rows do not all play their variations in
  // step.
  _timeFree = Random::Range(3.0f, 7.0f);
  if (_txtPrice) _txtPrice->SetFontSize(70);
}

void HeroItem::Update() {
  _countTime += Time::deltaTime();
  // The wait is reset before the skeleton is checked, so a row without one tries again after
  // another wait and not on each frame.
  if (_countTime < _timeFree) return;
  _countTime = 0;
  _timeFree = Random::Range(3.0f, 7.0f);
  SkeletonAnimation* skel = _skeleton.get();
  if (!skel || _anims.empty()) return;
  TrackEntry* entry = skel->SetAnimation(_anims[Random::Range(0, static_cast<int>(_anims.size()))], false);
  if (!entry) return;
  Handle<SkeletonAnimation> target(skel);
  // The variation plays once; its end starts the looping idle. The handle covers a skeleton
  // destroyed in the meantime.
  entry->Complete = [target](TrackEntry&) {
    if (SkeletonAnimation* s = target.get()) s->SetAnimation(SkinNames::kPreviewIdle, true);
  };
}

void HeroItem::OnSetID(std::function<void(int)> callback, int id) {
  _evtSelect = std::move(callback);
  _myID = id;
}

void HeroItem::OnSetSkin(const SkinCharacter& entry) {
  _mySkin = entry;
  ShopWidgets::Dress(_skeleton.get(), SkinNames::MenuHeroSkin(static_cast<int>(entry.TypeHero)));
  if (_txtName) _txtName->SetText(entry.HeroName);
  // Hidden first because OnUpdateSkin only ever turns the frame on; without this a reused row
  // would keep the frame of the hero it showed before.
  ShopWidgets::Show(_objFrame, false);
  OnUpdateSkin();
}

void HeroItem::OnUpdateSkin() {
  // IsOpen is a cached answer that later taps rely on, so it has to be refreshed whenever _mySkin
  // changes.
  IsOpen = Ownership::IsHeroOwned(_mySkin);
  if (IsOpen) {
    ShopWidgets::Show(_icAds, false);
    if (SaveKeys::HeroSelected().Get() == static_cast<int>(_mySkin.TypeHero)) {
      ShopWidgets::SetText(_txtPrice, "SELECTED", kYellow);
      ShopWidgets::Show(_objFrame, true);
    } else {
      ShopWidgets::SetText(_txtPrice, "SELECT", kWhite);
    }
    return;
  }
  ShopWidgets::Show(_icAds, false);
  const int price = _mySkin.Price;
  switch (_mySkin.TypeOpen) {
    case UnlockTypes::Coin: ShopWidgets::SetText(_txtPrice, std::to_string(price) + " <sprite=3>", kWhite); break;
    case UnlockTypes::Ads:
      // Ads watched over ads needed: 2 saved with a Price of 5 reads "2/5".
      ShopWidgets::SetText(
          _txtPrice, std::to_string(SaveKeys::HeroAds(_mySkin.TypeHero).Get()) + "/" + std::to_string(price), kWhite);
      ShopWidgets::Show(_icAds, true);
      break;
    case UnlockTypes::Spin: ShopWidgets::SetText(_txtPrice, "Find in Spin", kWhite); break;
    case UnlockTypes::Daily_Reward: ShopWidgets::SetText(_txtPrice, "Find in Reward", kWhite); break;
    case UnlockTypes::Level: {
      const ICollectionHost* host = ICollectionHost::Instance();
      // For Level heroes Price is the level to reach, not a cost. Once it is reached the hero
      // still takes one ad, hence the "/ 1". With no host the row reads as locked.
      if (!host || !Ownership::LevelReached(host->LevelIndex(), price)) {
        ShopWidgets::SetText(_txtPrice, "Unlock at lv." + std::to_string(price), kWhite);
      } else {
        ShopWidgets::SetText(_txtPrice, std::to_string(SaveKeys::HeroAds(_mySkin.TypeHero).Get()) + " / 1", kWhite);
        ShopWidgets::Show(_icAds, true);
      }
      break;
    }
    // The remaining unlock types show no text, and OnOpenHero does nothing for them.
    default: ShopWidgets::SetText(_txtPrice, "", kWhite); break;
  }
}

void HeroItem::OnOpenHero() {
  // The callback leads to HeroCtrl::OnClickHero, which calls back here only for rows that are not
  // open, so the two do not loop.
  if (IsOpen) {
    if (_evtSelect) _evtSelect(_myID);
    return;
  }
  ICollectionHost* host = ICollectionHost::Instance();
  if (!host) return;
  Handle<HeroItem> self(this);
  // A copy, because the row may show another hero by the time an ad ends.
  const SkinCharacter entry = _mySkin;
  switch (entry.TypeOpen) {
    case UnlockTypes::Coin:
      if (!Ownership::CanPay(host->Coins(), entry.Price)) {
        host->ShowAndHideGuide("Not Enough Coin <sprite=3>");
        return;
      }
      {
        // The coins and the opened flag are saved in one commit.
        StoreBatch batch;
        OnUnlockHero();
        host->ChangeCoin(-entry.Price);
      }
      // Logged after the batch's scope has closed, and only for a purchase that went through.
      Analytics::LogEvent("spend_virtual_currency",
                          {{"virtual_currency_name", "coin"}, {"value", entry.Price}, {"item_name", "buy_skin"}});
      break;
    case UnlockTypes::Ads:
      host->ShowRewarded(
          [self, entry] {
            // Covers the new count and a possible unlock, so the ad that completes the count and
            // the opened flag belong to one batch.
            StoreBatch batch;
            const int counter = SaveKeys::HeroAds(entry.TypeHero).Get() + 1;
            SaveKeys::HeroAds(entry.TypeHero).Set(counter);
            HeroItem* row = self.get();
            // The player may have changed tab during the ad. The count is already saved for the
            // right hero; with a Price of 3 and 2 ads saved, this one makes 3 and the unlock is
            // recorded without touching the row.
            if (!row || row->_mySkin.TypeHero != entry.TypeHero) {
              if (counter >= entry.Price) CollectionRecord::UnlockHero(entry.TypeHero, false);
              return;
            }
            if (row->_txtPrice) row->_txtPrice->SetText(std::to_string(counter) + " / " + std::to_string(entry.Price));
            if (Ownership::AdsDone(counter, entry.Price)) {
              row->OnUnlockHero();
              ShopWidgets::Show(row->_icAds, false);
            }
          },
          RewardType::Unlock_Hero);
      break;
    case UnlockTypes::Spin: host->DirectToSpin(); break;
    case UnlockTypes::Daily_Reward: host->DirectToReward(); break;
    case UnlockTypes::Level:
      if (!Ownership::LevelReached(host->LevelIndex(), entry.Price)) {
        host->ShowAndHideGuide("Unlock at Level " + std::to_string(entry.Price));
        return;
      }
      host->ShowRewarded(
          [self, entry] {
            HeroItem* row = self.get();
            // One ad is enough here, so no count is kept; if the row is gone or shows another
            // hero, only the save is written.
            if (!row || row->_mySkin.TypeHero != entry.TypeHero) {
              CollectionRecord::UnlockHero(entry.TypeHero, false);
              return;
            }
            row->OnUnlockHero();
            ShopWidgets::Show(row->_icAds, false);
          },
          RewardType::Unlock_Hero);
      break;
    default: break;
  }
}

void HeroItem::OnUnlockHero() {
  IsOpen = true;
  // Passes false, so the saved selection stays with the previous hero and the row reads "SELECT".
  CollectionRecord::UnlockHero(_mySkin.TypeHero, false);
  ShopWidgets::SetText(_txtPrice, "SELECT", kWhite);
  Analytics::LogEvent("unlock_hero", {{"hero", EnumName(_mySkin.TypeHero)}});
}

void HeroItem::OnSelectHero(bool select) {
  // Keeps a hero that is not owned from being saved as selected and leaves its price text alone.
  if (!IsOpen) return;
  ShopWidgets::Show(_objFrame, select);
  // Deselecting changes only the look. The save is written by the row being selected, so the order
  // in which the list calls its rows does not matter.
  if (!select) {
    ShopWidgets::SetText(_txtPrice, "SELECT", kWhite);
    return;
  }
  SaveKeys::HeroSelected().Set(static_cast<int>(_mySkin.TypeHero));
  ShopWidgets::SetText(_txtPrice, "SELECTED", kYellow);
  Analytics::LogEvent("hero_selected", {{"hero", EnumName(_mySkin.TypeHero)}});
}

// These three read the widgets themselves, not the row's state; a widget that is not set gives an
// empty text or false.
std::string HeroItem::priceText() const { return _txtPrice ? _txtPrice->text() : ""; }
bool HeroItem::adMarkShown() const { return _icAds && _icAds->activeSelf(); }
bool HeroItem::frameShown() const { return _objFrame && _objFrame->activeSelf(); }
