#include "collection/PetShopCtrl.h"

#include "anim/SkeletonAnimation.h"
#include "anim/TrackEntry.h"
#include "collection/CollectionRecord.h"
#include "collection/ICollectionHost.h"
#include "collection/Ownership.h"
#include "collection/ShopWidgets.h"
#include "collection/PetItem.h"
#include "collection/SkinNames.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Random.h"
#include "vocab/EnumText.h"
#include "vocab/SaveKeys.h"
#include "render/ParticleSystem.h"
#include "services/Analytics.h"
#include "store/StoreBatch.h"
#include "ui/Button.h"
#include "ui/UIRect.h"
#include "ui/UIImage.h"
#include "ui/UIText.h"

REGISTER_COMPONENT(PetShopCtrl);

namespace {
// The pet shop's owned rule: the name-form flag or a Premium entry.
bool OwnedHere(const Pet& e) { return Ownership::IsPetOwnedInShop(e); }

UnlockTypes TabType(int n) {
  switch (n) {
    case 0: return UnlockTypes::Coin;
    case 1: return UnlockTypes::Ads;
    case 2: return UnlockTypes::Level;
    default: return UnlockTypes::Free;
  }
}
}  // namespace

void PetShopCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_prfSkin", _prfSkin);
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

void PetShopCtrl::Start() {
  if (!_config) _config = &ConfigPet::FromAssets();
  Handle<PetShopCtrl> self(this);
  auto wire = [self](const Handle<Button>& button, void (PetShopCtrl::*handler)()) {
    if (!button) return;
    button->onClick().AddListener([self, handler] {
      if (self) (self.get()->*handler)();
    });
  };
  wire(_btnBuyCoin, &PetShopCtrl::OnClickBuyCoin);
  wire(_btnBuyAds, &PetShopCtrl::OnClickBuyAds);
  wire(_btnBuyLevel, &PetShopCtrl::OnClickBuyLevel);

  if (PetItem* prefab = _prfSkin.get()) {
    GameObject* parent = prefab->gameObject().parent();
    const UIRect* place = prefab->gameObject().GetComponent<UIRect>();
    const Vector2 origin = place ? place->anchoredPosition() : Vector2{};
    for (size_t i = 0; i < _config->TotalPet.size(); ++i) {
      GameObject* copy = GameObject::Instantiate(prefab->gameObject(), parent);
      ShopWidgets::PlaceInGrid(copy, origin, static_cast<int>(i), _columns, _cell);
      copy->SetName("Tile" + std::to_string(i));
      PetItem* tile = copy->GetComponent<PetItem>();
      tile->OnSetID(
          [self](const Pet& e, int id) {
            if (self) self->OnClickSkin(e, id);
          },
          static_cast<int>(i));
      copy->SetActive(false);
      _listSkin.push_back(tile);
    }
    prefab->gameObject().SetActive(false);
  }
  for (size_t i = 0; i < _btnQuerySkin.size(); ++i) {
    if (!_btnQuerySkin[i]) continue;
    const int n = static_cast<int>(i);
    _btnQuerySkin[i]->onClick().AddListener([self, n] {
      if (self) self->OnClickQuerySkin(n);
    });
  }
  OnClickQuerySkin(0);
}

std::vector<const Pet*> PetShopCtrl::OnQuerySkin(UnlockTypes type) const {
  return _config ? _config->Query(type) : std::vector<const Pet*>{};
}

void PetShopCtrl::OnClickQuerySkin(int n) {
  for (size_t i = 0; i < _btnQuerySkin.size(); ++i) {
    Button* tab = _btnQuerySkin[i].get();
    if (!tab) continue;
    const bool chosen = static_cast<int>(i) == n;
    if (UIImage* bg = tab->gameObject().GetComponent<UIImage>())
      bg->SetSprite(chosen ? _sprSkinSelect : _sprSkinNormal);
    if (GameObject* mark = tab->gameObject().GetChild(1)) mark->SetActive(chosen);
  }
  if (n < 0 || n > 2) return;
  _tab = n;
  const std::vector<const Pet*> found = OnQuerySkin(TabType(n));
  for (size_t i = 0; i < _listSkin.size(); ++i) {
    PetItem* tile = _listSkin[i];
    const bool shown = i < found.size();
    tile->gameObject().SetActive(shown);
    if (shown) tile->OnSetSkin(*found[i]);
  }
  if (found.empty() || _listSkin.empty()) {
    ShowEmptyDetail();
    return;
  }
  _listSkin[0]->OnClickSkin();
}

void PetShopCtrl::ShowEmptyDetail() {
  _hasCache = false;
  for (PetItem* tile : _listSkin) tile->OnSelect(false);
  if (_mainSkin) _mainSkin->gameObject().SetActive(false);
  if (_txtName) _txtName->SetText("");
  ShopWidgets::Show(_btnSelected, false);
  ShowBuyButtons(false, false, false);
}

void PetShopCtrl::ShowBuyButtons(bool coin, bool ads, bool level) {
  ShopWidgets::Show(_btnBuyCoin, coin);
  ShopWidgets::Show(_btnBuyAds, ads);
  ShopWidgets::Show(_btnBuyLevel, level);
}

void PetShopCtrl::OnClickSkin(const Pet& entry, int id) {
  _cacheSkin = entry;
  _cacheID = id;
  _hasCache = true;
  for (size_t i = 0; i < _listSkin.size(); ++i) _listSkin[i]->OnSelect(static_cast<int>(i) == id);
  if (_mainSkin) {
    _mainSkin->gameObject().SetActive(true);
    if (ShopWidgets::Dress(_mainSkin.get(), SkinNames::PetSkin(entry.Id))) {
      _mainSkin->SetAnimation(SkinNames::PetAnimation(entry.TypePet, SkinNames::kPetIdle), true);
    }
  }
  if (_txtName) _txtName->SetText(entry.PetName);
  if (OwnedHere(entry)) {
    ShopWidgets::Show(_btnSelected, true);
    ShowBuyButtons(false, false, false);
    SaveKeys::PetSelected().Set(entry.Id);
    return;
  }
  ShopWidgets::Show(_btnSelected, false);
  const UnlockTypes t = entry.TypeOpen;
  ShowBuyButtons(t == UnlockTypes::Coin, t == UnlockTypes::Ads, t == UnlockTypes::Level);
  switch (t) {
    case UnlockTypes::Coin: ShopWidgets::SetLabel(_btnBuyCoin, std::to_string(entry.Price)); break;
    case UnlockTypes::Ads:
      ShopWidgets::SetLabel(
          _btnBuyAds, std::to_string(SaveKeys::PetAdsByName(entry.TypePet).Get()) + "/" + std::to_string(entry.Price));
      break;
    case UnlockTypes::Level: {
      const ICollectionHost* host = ICollectionHost::Instance();
      const bool reached = host && Ownership::LevelReached(host->LevelIndex(), entry.Price);
      if (_btnBuyLevel) ShopWidgets::Show(_btnBuyLevel->gameObject().GetChild(1), reached);
      ShopWidgets::SetLabel(_btnBuyLevel, reached ? "Get" : "Unlock lv." + std::to_string(entry.Price));
      break;
    }
    default: break;
  }
}

void PetShopCtrl::OnClickBuyCoin() {
  ICollectionHost* host = ICollectionHost::Instance();
  if (!_hasCache || !host || _cacheSkin.TypeOpen != UnlockTypes::Coin || OwnedHere(_cacheSkin)) return;
  const int price = _cacheSkin.Price;
  if (!Ownership::CanPay(host->Coins(), price)) {
    host->ShowAndHideGuide("Not Enough Coin !");
    return;
  }
  // The coins, the opened flag and the selection are saved in one commit.
  StoreBatch batch;
  host->ChangeCoin(-price);
  OnOpenHero();
  Analytics::LogEvent("spend_virtual_currency",
                      {{"virtual_currency_name", "coin"}, {"value", price}, {"item_name", "buy_pet"}});
}

void PetShopCtrl::OnClickBuyAds() {
  ICollectionHost* host = ICollectionHost::Instance();
  if (!_hasCache || !host || _cacheSkin.TypeOpen != UnlockTypes::Ads) return;
  Handle<PetShopCtrl> self(this);
  const Pet entry = _cacheSkin;
  host->ShowRewarded(
      [self, entry] {
        PetShopCtrl* shop = self.get();
        if (!shop) return;
        const int n = SaveKeys::PetAdsByName(entry.TypePet).Get() + 1;
        if (n < entry.Price) {
          SaveKeys::PetAdsByName(entry.TypePet).Set(n);
          if (shop->_hasCache && shop->_cacheSkin.TypePet == entry.TypePet) {
            ShopWidgets::SetLabel(shop->_btnBuyAds, std::to_string(n) + "/" + std::to_string(entry.Price));
          }
        } else if (shop->_hasCache && shop->_cacheSkin.TypePet == entry.TypePet) {
          shop->OnOpenHero();
        } else {
          CollectionRecord::UnlockPetByName(entry.TypePet, true);
        }
      },
      RewardType::Unlock_Hero);
}

void PetShopCtrl::OnClickBuyLevel() {
  ICollectionHost* host = ICollectionHost::Instance();
  if (!_hasCache || !host || _cacheSkin.TypeOpen != UnlockTypes::Level) return;
  if (!Ownership::LevelReached(host->LevelIndex(), _cacheSkin.Price)) {
    host->ShowAndHideGuide("Unlock hero at lv." + std::to_string(_cacheSkin.Price) + " !");
    return;
  }
  Handle<PetShopCtrl> self(this);
  const PetTypes pet = _cacheSkin.TypePet;
  host->ShowRewarded(
      [self, pet] {
        PetShopCtrl* shop = self.get();
        if (shop && shop->_hasCache && shop->_cacheSkin.TypePet == pet) {
          shop->OnOpenHero();
        } else {
          CollectionRecord::UnlockPetByName(pet, true);
        }
      },
      RewardType::Claim_Skin);
}

void PetShopCtrl::OnOpenHero() {
  if (!_hasCache) return;
  if (ParticleSystem* fx = _fxFirework.get()) fx->Play();
  ShopWidgets::Show(_btnSelected, true);
  ShowBuyButtons(false, false, false);
  CollectionRecord::UnlockPetByName(_cacheSkin.TypePet, false);
  SaveKeys::PetSelected().Set(_cacheSkin.Id);
  if (_cacheID >= 0 && _cacheID < static_cast<int>(_listSkin.size())) _listSkin[_cacheID]->OnUnlock();
  Analytics::LogEvent("unlock_pet", {{"pet", EnumName(_cacheSkin.TypePet)}});
}
