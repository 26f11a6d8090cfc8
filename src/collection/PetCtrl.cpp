/*
 * Runs the panel's single button from three cached values: the focused figure, whether it is
 * owned, and the selected pet's number. OnPetSelected fills the first two and dresses the button;
 * OnSelectPet then trusts _hasOpen to decide between selecting and unlocking, so each path that
 * unlocks the focused figure must also update it. Coins unlock at once, rewarded ads through a
 * callback that may arrive after the focus has moved, and Spin only leads to the roulette.
 */
#include "collection/PetCtrl.h"

#include "collection/CollectionRecord.h"
#include "collection/ICollectionHost.h"
#include "collection/Ownership.h"
#include "collection/PetElement.h"
#include "collection/ShopWidgets.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "services/AdsManager.h"
#include "services/Analytics.h"
#include "store/StoreBatch.h"
#include "ui/Button.h"
#include "ui/UIImage.h"
#include "ui/UIText.h"
#include "vocab/EnumText.h"
#include "vocab/SaveKeys.h"

REGISTER_COMPONENT(PetCtrl);

void PetCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_btnSelect", _btnSelect);
  v.Field("_txtSelect", _txtSelect);
  v.Field("_sprSelected", _sprSelected);
  v.Field("_sprCanSelect", _sprCanSelect);
  v.Field("_sprOpenCoin", _sprOpenCoin);
  v.Field("_sprOpenAds", _sprOpenAds);
  v.Field("_icAds", _icAds);
  v.Method("OnSelectPet", [this] { OnSelectPet(); });
  v.Method("OnBackToMenu", [this] { OnBackToMenu(); });
  v.Method("OnShow", [this] { OnShow(); });
}

void PetCtrl::Start() {
  _petSelected = SaveKeys::PetSelected().Get();
  if (_btnSelect) {
    Handle<PetCtrl> self(this);
    _btnSelect->onClick().AddListener([self] {
      if (self) self->OnSelectPet();
    });
  }
  // The figure the picker focused before this first frame shows the selection as loaded now.
  if (PetElement* figure = _element.get()) OnPetSelected(figure->gameObject());
}

// The ad banner is tied to the panel being enabled, so hiding the panel by any route also hides
// the banner.
void PetCtrl::OnEnable() {
  if (AdsManager* ads = AdsManager::Instance()) ads->OnShowBanner();
}

void PetCtrl::OnDisable() {
  if (AdsManager* ads = AdsManager::Instance()) ads->OnHideBanner();
}

// Sets background, text and ad mark together, so no part of the previous figure's look remains. A
// button or text that is not set in the scene is skipped.
void PetCtrl::Look(const std::string& sprite, const std::string& text, bool adMark) {
  if (_btnSelect) {
    if (UIImage* bg = _btnSelect->gameObject().GetComponent<UIImage>()) bg->SetSprite(sprite);
  }
  if (_txtSelect) _txtSelect->SetText(text);
  ShopWidgets::Show(_icAds, adMark);
}

void PetCtrl::OnPetSelected(GameObject& figure) {
  PetElement* element = figure.GetComponent<PetElement>();
  // Stored even when null: an object without a PetElement clears the focus, and the button then
  // does nothing.
  _element = Handle<PetElement>(element);
  if (!element) return;
  const int number = static_cast<int>(element->Pet);
  _hasOpen = Ownership::IsPetOwnedInPanel(*element);
  if (!_hasOpen) {
    switch (element->Unlock) {
      case UnlockTypes::Spin: Look(_sprOpenAds, "Find in Spin", false); break;
      case UnlockTypes::Ads:
        // With 2 ads watched of 5 the button reads "2 / 5".
        Look(_sprOpenAds,
             std::to_string(SaveKeys::PetWatchAdsByNumber(element->Pet).Get()) + " / " +
                 std::to_string(element->NumberUnlock),
             true);
        break;
      case UnlockTypes::Coin: Look(_sprOpenCoin, std::to_string(element->NumberUnlock) + " <sprite=3>", false); break;
      default: break;  // the button keeps its look
    }
    return;
  }
  if (number == _petSelected)
    Look(_sprSelected, "SELECTED", false);
  else
    Look(_sprCanSelect, "SELECT", false);
}

void PetCtrl::OnSelectPet() {
  PetElement* element = _element.get();
  if (!element) return;
  // Copied out because the ad callback below needs the pet's key even when the figure no longer
  // exists.
  const PetTypes pet = element->Pet;
  const int number = static_cast<int>(pet);
  if (_hasOpen) {
    Look(_sprSelected, "SELECTED", false);
    _petSelected = number;
    SaveKeys::PetSelected().Set(number);
    Analytics::LogEvent("select_pet", {{"pet", EnumName(pet)}});
    return;
  }
  ICollectionHost* host = ICollectionHost::Instance();
  switch (element->Unlock) {
    case UnlockTypes::Coin: {
      if (!host) return;
      const int price = element->NumberUnlock;
      // A balance equal to the price is enough: 100 coins buy a pet that costs 100.
      if (!Ownership::CanPay(host->Coins(), price)) {
        host->ShowAndHideGuide("Not Enough Coin <sprite=4>");
        return;
      }
      {
        // The coins and the opened flag in one commit.
        StoreBatch batch;
        host->ChangeCoin(-price);
        CollectionRecord::UnlockPetByNumber(pet);
      }
      Look(_sprCanSelect, "SELECT", false);
      // The next tap now takes the owned branch above and selects the pet instead of paying again.
      _hasOpen = true;
      Analytics::LogEvent("unlock_pet", {{"pet", EnumName(pet)}});
      Analytics::LogEvent("spend_virtual_currency",
                          {{"virtual_currency_name", "coin"}, {"value", price}, {"item_name", "buy_pet"}});
      break;
    }
    case UnlockTypes::Spin:
      if (host) host->DirectToSpin();
      break;
    case UnlockTypes::Ads: {
      if (!host) return;
      Handle<PetCtrl> self(this);
      Handle<PetElement> figure(element);
      host->ShowRewarded(
          [self, figure, pet] {
            const PetElement* e = figure.get();
            const int needed = e ? e->NumberUnlock : 0;
            // With 3 ads needed and 1 saved, this ad stores 2 and shows "2 / 3"; the next one
            // stores 3 and goes on to the unlock.
            const int count = SaveKeys::PetWatchAdsByNumber(pet).Get() + 1;
            SaveKeys::PetWatchAdsByNumber(pet).Set(count);
            PetCtrl* panel = self.get();
            // Only the figure still in focus shows the result; the count is saved either way.
            const bool shown = panel && panel->_element.get() == e && e;
            if (count < needed) {
              if (shown && panel->_txtSelect)
                panel->_txtSelect->SetText(std::to_string(count) + " / " + std::to_string(needed));
              return;
            }
            CollectionRecord::UnlockPetByNumber(pet);
            Analytics::LogEvent("unlock_pet", {{"pet", EnumName(pet)}});
            // _hasOpen describes the focused figure. Setting it for another one would let a locked
            // pet be selected; the unlocked figure gets its state from the saved flag when it is
            // focused again.
            if (!shown) return;
            panel->_hasOpen = true;
            panel->Look(panel->_sprCanSelect, "SELECT", false);
          },
          RewardType::Unlock_Pet);
      break;
    }
    // Free and Premium figures count as owned and have left through the branch above; a locked
    // figure of another type has no action here.
    default: break;
  }
}

void PetCtrl::OnBackToMenu() {
  ICollectionHost* host = ICollectionHost::Instance();
  if (!host) return;
  // The curtain runs the callback later, when the panel may be gone, hence the handle.
  Handle<GameObject> panel(&gameObject());
  host->ShowLoading([panel] {
    if (GameObject* p = panel.get()) p->SetActive(false);
  });
}

// The counterpart of OnBackToMenu; without a host the panel keeps its current state.
void PetCtrl::OnShow() {
  ICollectionHost* host = ICollectionHost::Instance();
  if (!host) return;
  Handle<GameObject> panel(&gameObject());
  host->ShowLoading([panel] {
    if (GameObject* p = panel.get()) p->SetActive(true);
  });
}
