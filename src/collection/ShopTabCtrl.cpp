/*
 * Runs the shared shop flow of tabs, tiles, a detail panel and purchases, leaving what an item is
 * to the derived class. Start builds the tiles and opens tab 0; OnClickQuerySkin has them filled
 * and clicks the first, which leads to ShowDetail, as in PetShopCtrl. The buy handlers check
 * Current and then take coins or show an ad, and OnOpenHero records the unlock and refreshes the
 * panel. _hasCache tells whether the panel holds an item, and _cacheID is its tile index.
 */
#include "collection/ShopTabCtrl.h"

#include <cstdlib>

#include "anim/SkeletonAnimation.h"
#include "collection/ICollectionHost.h"
#include "collection/Ownership.h"
#include "collection/ShopWidgets.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "render/ParticleSystem.h"
#include "services/Analytics.h"
#include "store/StoreBatch.h"
#include "ui/Button.h"
#include "ui/UIImage.h"
#include "ui/UIRect.h"
#include "ui/UIText.h"

namespace {
UnlockTypes TabType(int n) {
  switch (n) {
    case 0: return UnlockTypes::Coin;
    case 1: return UnlockTypes::Ads;
    case 2: return UnlockTypes::Level;
    default: return UnlockTypes::Other;
  }
}

std::string AdsText(int count, int price) { return std::to_string(count) + "/" + std::to_string(price); }
}  // namespace

void ShopTabCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_btnQuerySkin", _btnQuerySkin);
  v.Field("_columns", _columns);
  v.Field("_cell", _cell);
  v.Field("_sprSkinSelect", _sprSkinSelect);
  v.Field("_sprSkinNormal", _sprSkinNormal);
  v.Field("_mainSkin", _mainSkin);
  v.Field("_txtName", _txtName);
  v.Field("_btnBuyCoin", _btnBuyCoin);
  v.Field("_btnBuyAds", _btnBuyAds);
  v.Field("_btnBuyLevel", _btnBuyLevel);
  v.Field("_btnSelected", _btnSelected);
  v.Field("_fxFirework", _fxFirework);
  v.MethodArg("OnClickQuerySkin", [this](const std::string& arg) { OnClickQuerySkin(std::atoi(arg.c_str())); });
  v.Method("OnClickBuyCoin", [this] { OnClickBuyCoin(); });
  v.Method("OnClickBuyAds", [this] { OnClickBuyAds(); });
  v.Method("OnClickBuyLevel", [this] { OnClickBuyLevel(); });
}

void ShopTabCtrl::Start() {
  Handle<ShopTabCtrl> self(this);
  // Takes a member function pointer so the three buy buttons share one guarded listener; an unset
  // button is skipped.
  auto wire = [self](const Handle<Button>& button, void (ShopTabCtrl::*handler)()) {
    if (!button) return;
    button->onClick().AddListener([self, handler] {
      if (self) (self.get()->*handler)();
    });
  };
  wire(_btnBuyCoin, &ShopTabCtrl::OnClickBuyCoin);
  wire(_btnBuyAds, &ShopTabCtrl::OnClickBuyAds);
  wire(_btnBuyLevel, &ShopTabCtrl::OnClickBuyLevel);

  if (GameObject* prefab = TileTemplate()) {
    GameObject* parent = prefab->parent();
    const UIRect* place = prefab->GetComponent<UIRect>();
    const Vector2 origin = place ? place->anchoredPosition() : Vector2{};
    for (int i = 0; i < EntryCount(); ++i) {
      GameObject* copy = GameObject::Instantiate(*prefab, parent);
      ShopWidgets::PlaceInGrid(copy, origin, i, _columns, _cell);
      copy->SetName("Tile" + std::to_string(i));
      AddTile(*copy, i);
      // Hidden until ShowMatches gives the tile an entry.
      copy->SetActive(false);
    }
    prefab->SetActive(false);
  }
  for (size_t i = 0; i < _btnQuerySkin.size(); ++i) {
    if (!_btnQuerySkin[i]) continue;
    const int n = static_cast<int>(i);
    _btnQuerySkin[i]->onClick().AddListener([self, n] {
      if (self) self->OnClickQuerySkin(n);
    });
  }
  // Has to come after the tiles exist, because it fills them and clicks the first.
  OnClickQuerySkin(0);
}

void ShopTabCtrl::OnClickQuerySkin(int n) {
  for (size_t i = 0; i < _btnQuerySkin.size(); ++i) {
    Button* tab = _btnQuerySkin[i].get();
    if (!tab) continue;
    const bool chosen = static_cast<int>(i) == n;
    if (UIImage* bg = tab->gameObject().GetComponent<UIImage>())
      bg->SetSprite(chosen ? _sprSkinSelect : _sprSkinNormal);
    if (!MarksTabs()) continue;
    if (GameObject* mark = tab->gameObject().GetChild(1)) mark->SetActive(chosen);
  }
  // An index out of range still repaints the tab buttons but leaves the list and the panel as they
  // were.
  if (n < 0 || n >= TabCount()) return;
  _tab = n;
  // ClickTile(0) needs a filled tile, so an empty tab clears the panel instead.
  if (ShowMatches(TabType(n)) == 0) {
    ShowEmptyDetail();
    return;
  }
  ClickTile(0);
}

void ShopTabCtrl::ShowEmptyDetail() {
  // Clearing the flag makes the buy handlers return early, although the derived class may still
  // hold its last entry.
  _hasCache = false;
  SelectTile(-1);
  if (_mainSkin) _mainSkin->gameObject().SetActive(false);
  if (_txtName) _txtName->SetText("");
  ShopWidgets::Show(_btnSelected, false);
  ShowBuyButtons(false, false, false, false);
}

void ShopTabCtrl::ShowBuyButtons(bool coin, bool ads, bool level, bool other) {
  ShopWidgets::Show(_btnBuyCoin, coin);
  ShopWidgets::Show(_btnBuyAds, ads);
  ShopWidgets::Show(_btnBuyLevel, level);
  ShopWidgets::Show(_btnBuyOther, other);
}

// Tests _hasCache first, since Current can still return the last entry after the panel was
// emptied.
bool ShopTabCtrl::Showing(int item) const { return _hasCache && Current().item == item; }

// The derived class must have stored its entry before this call: Current, OwnedHere and
// DressDetail describe whatever it holds then.
void ShopTabCtrl::ShowDetail(int id) {
  _cacheID = id;
  _hasCache = true;
  SelectTile(id);
  if (_mainSkin) {
    _mainSkin->gameObject().SetActive(true);
    DressDetail(*_mainSkin);
  }
  const Offer offer = Current();
  if (_txtName) _txtName->SetText(offer.name);
  if (OwnedHere()) {
    ShopWidgets::Show(_btnSelected, true);
    ShowBuyButtons(false, false, false, false);
    SaveSelection();
    return;
  }
  ShopWidgets::Show(_btnSelected, false);
  const UnlockTypes t = offer.type;
  // The type picks at most one button; Spin and Daily_Reward share _btnBuyOther and differ only in
  // its label.
  ShowBuyButtons(t == UnlockTypes::Coin, t == UnlockTypes::Ads, t == UnlockTypes::Level,
                 t == UnlockTypes::Spin || t == UnlockTypes::Daily_Reward);
  switch (t) {
    case UnlockTypes::Coin: ShopWidgets::SetLabel(_btnBuyCoin, std::to_string(offer.price)); break;
    case UnlockTypes::Ads: ShopWidgets::SetLabel(_btnBuyAds, AdsText(AdsCounter(offer.item).Get(), offer.price)); break;
    case UnlockTypes::Spin: ShopWidgets::SetLabel(_btnBuyOther, "Find in Spin"); break;
    case UnlockTypes::Daily_Reward: ShopWidgets::SetLabel(_btnBuyOther, "Find in Reward"); break;
    case UnlockTypes::Level: {
      const ICollectionHost* host = ICollectionHost::Instance();
      // Without a host the level counts as not reached, so the button shows the level needed, such
      // as "Unlock lv.10" for a price of 10.
      const bool reached = host && Ownership::LevelReached(host->LevelIndex(), offer.price);
      if (_btnBuyLevel) ShopWidgets::Show(_btnBuyLevel->gameObject().GetChild(1), reached);
      ShopWidgets::SetLabel(_btnBuyLevel, reached ? "Get" : "Unlock lv." + std::to_string(offer.price));
      break;
    }
    default: break;
  }
}

void ShopTabCtrl::OnClickBuyCoin() {
  ICollectionHost* host = ICollectionHost::Instance();
  if (!_hasCache || !host) return;
  const Offer offer = Current();
  // A second click after the purchase stops at OwnedHere, before coins are taken again.
  if (offer.type != UnlockTypes::Coin || OwnedHere()) return;
  if (!Ownership::CanPay(host->Coins(), offer.price)) {
    host->ShowAndHideGuide("Not Enough Coin !");
    return;
  }
  // The coins, the opened flag and the selection are saved in one commit.
  StoreBatch batch;
  host->ChangeCoin(-offer.price);
  OnOpenHero();
  Analytics::LogEvent("spend_virtual_currency",
                      {{"virtual_currency_name", "coin"}, {"value", offer.price}, {"item_name", SpendItemName()}});
}

void ShopTabCtrl::OnClickBuyAds() {
  ICollectionHost* host = ICollectionHost::Instance();
  if (!_hasCache || !host) return;
  const Offer offer = Current();
  if (offer.type != UnlockTypes::Ads) return;
  Handle<ShopTabCtrl> self(this);
  host->ShowRewarded(
      [self, offer] {
        ShopTabCtrl* shop = self.get();
        if (!shop) return;
        // With a price of 3, the first two ads store 1 and 2 and the label reads "1/3", then
        // "2/3". The third makes n = 3, which isn't below the price, so the item is unlocked.
        const int n = shop->AdsCounter(offer.item).Get() + 1;
        if (n < offer.price) {
          shop->AdsCounter(offer.item).Set(n);
          if (shop->Showing(offer.item)) ShopWidgets::SetLabel(shop->_btnBuyAds, AdsText(n, offer.price));
        } else if (shop->Showing(offer.item)) {
          // OnOpenHero works on the item in the panel, so it runs only while that is still the
          // item the ad was for. Otherwise the unlock is recorded by item number and the panel
          // stays untouched.
          shop->OnOpenHero();
        } else {
          shop->RecordUnlockAway(offer.item);
        }
      },
      RewardType::Unlock_Hero);
}

void ShopTabCtrl::OnClickBuyLevel() {
  ICollectionHost* host = ICollectionHost::Instance();
  if (!_hasCache || !host) return;
  const Offer offer = Current();
  if (offer.type != UnlockTypes::Level) return;
  // The level is checked before the ad, so a player below it isn't made to watch one.
  if (!Ownership::LevelReached(host->LevelIndex(), offer.price)) {
    host->ShowAndHideGuide("Unlock hero at lv." + std::to_string(offer.price) + " !");
    return;
  }
  Handle<ShopTabCtrl> self(this);
  const int item = offer.item;
  host->ShowRewarded(
      [self, item] {
        ShopTabCtrl* shop = self.get();
        if (!shop) return;
        if (shop->Showing(item))
          shop->OnOpenHero();
        else
          shop->RecordUnlockAway(item);
      },
      RewardType::Claim_Skin);
}

void ShopTabCtrl::OnOpenHero() {
  if (!_hasCache) return;
  if (ParticleSystem* fx = _fxFirework.get()) fx->Play();
  PlayUnlock();
  ShopWidgets::Show(_btnSelected, true);
  ShowBuyButtons(false, false, false, false);
  {
    // Called from the ad callbacks, this batch stands alone; from OnClickBuyCoin it opens inside
    // the one already covering the coin change.
    StoreBatch batch;
    RecordUnlock();
  }
  // _cacheID is the tile ShowDetail was last given, so the lock disappears on the tile just
  // bought.
  UnlockTile(_cacheID);
  LogUnlock();
}
