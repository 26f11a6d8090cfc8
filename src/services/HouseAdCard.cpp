/*
 * Polls the current ad network each frame and makes the card, its texts, the close button and the
 * banner match what that network reports. Clicks go the other way: the button listeners installed
 * in Start call Close or Click on the network, and the next Update picks up any change. The
 * component keeps no ad state beyond the serial of the last ad it filled in.
 */
#include "services/HouseAdCard.h"

#include <cmath>
#include <string>

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "vocab/SaveKeys.h"
#include "sdk/HouseAdNetwork.h"
#include "ui/Button.h"
#include "ui/UIRect.h"
#include "ui/UIText.h"

REGISTER_COMPONENT(HouseAdCard);

namespace {

// Gives nullptr when the current network is of another type, which callers treat as no ad and no
// banner.
HouseAdNetwork* House() { return dynamic_cast<HouseAdNetwork*>(AdNetwork::Current()); }

// The banner's width in the network's units, drawn three canvas units each.
constexpr float kBannerScale = 3.0f;

// Scene fields may be unassigned, so a missing text is skipped.
void Set(const Handle<UIText>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

void HouseAdCard::DeclareFields(FieldVisitor& v) {
  v.Field("_card", _card);
  v.Field("_txtKind", _txtKind);
  v.Field("_txtTitle", _txtTitle);
  v.Field("_txtBody", _txtBody);
  v.Field("_txtCountdown", _txtCountdown);
  v.Field("_txtClose", _txtClose);
  v.Field("_btnClose", _btnClose);
  v.Field("_btnAd", _btnAd);
  v.Field("_banner", _banner);
}

void HouseAdCard::Start() {
  Handle<HouseAdCard> self(this);
  if (_btnClose) {
    _btnClose->onClick().AddListener([self] {
      if (self) self->OnClickClose();
    });
  }
  if (_btnAd) {
    _btnAd->onClick().AddListener([self] {
      if (self) self->OnClickAd();
    });
  }
  // Both start hidden, and Update shows them once the network reports something to draw.
  if (_card) _card->SetActive(false);
  if (_banner) _banner->gameObject().SetActive(false);
}

void HouseAdCard::OnClickClose() {
  if (HouseAdNetwork* house = House()) house->Close();
}

void HouseAdCard::OnClickAd() {
  if (HouseAdNetwork* house = House()) house->Click();
}

void HouseAdCard::Fill(int serial, bool rewarded) {
  Set(_txtKind, rewarded ? "WATCH TO THE END FOR YOUR REWARD" : "ADVERTISEMENT");
  // Two cards about the game, in turn.
  if (serial % 2 == 1) {
    Set(_txtTitle, "NEW HEROES IN THE SHOP");
    Set(_txtBody, "Dozens of stick heroes, swords and pets are waiting. Collect coins and unlock them all!");
  } else {
    // With a saved level of 4 the title reads "LEVEL 5 IS WAITING".
    const int next = SaveKeys::Level().Get() + 1;
    Set(_txtTitle, "LEVEL " + std::to_string(next) + " IS WAITING");
    Set(_txtBody, "New traps, new tricks and a door at the end. Can you reach it?");
  }
}

void HouseAdCard::Update() {
  HouseAdNetwork* house = House();
  const HouseAdNetwork::Showing* showing = house ? house->showing() : nullptr;
  if (_card) {
    if (_card->activeSelf() != (showing != nullptr)) _card->SetActive(showing != nullptr);
  }
  if (showing) {
    const bool rewarded = showing->format == AdFormat::Rewarded;
    // The title and body are filled once per ad, when its serial changes; the countdown below is
    // refreshed every frame.
    if (showing->serial != _shownSerial) {
      _shownSerial = showing->serial;
      Fill(showing->serial, rewarded);
    }
    // Rounding up keeps the count above zero until the time has fully run out: 2.1 seconds shows
    // 3, and 0.2 shows 1.
    const int left = static_cast<int>(std::ceil(house->SecondsLeft()));
    if (rewarded) {
      Set(_txtCountdown, left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned!");
      Set(_txtClose, left > 0 ? "CLOSE (NO REWARD)" : "CLOSE");
    } else {
      Set(_txtCountdown, left > 0 ? "You can close this in " + std::to_string(left) + " s" : "");
      Set(_txtClose, "CLOSE");
    }
    if (_btnClose) {
      const bool closable = house->CanClose();
      // The active state is compared first, so SetActive runs only on a change.
      if (_btnClose->gameObject().activeSelf() != closable) _btnClose->gameObject().SetActive(closable);
    }
  }
  if (_banner) {
    const bool banner = house && house->bannerVisible();
    if (_banner->gameObject().activeSelf() != banner) _banner->gameObject().SetActive(banner);
    if (banner) {
      const Vector2 size = _banner->sizeDelta();
      // Only the width follows the network, so a width of 320 becomes 960 canvas units and the
      // height is kept.
      _banner->SetSizeDelta({house->bannerWidth() * kBannerScale, size.y});
    }
  }
}
