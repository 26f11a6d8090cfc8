/*
 * Runs a musician that has a single unlock. `Start` resumes the playing state from the saved key;
 * `OnClickUpgrade` reaches the same state through an ad, whose callback saves the key and hides
 * the button. Subclasses supply the key, names and numbers.
 */
#include "meta/GuitarMusician.h"

#include "core/GameObject.h"
#include "core/Random.h"
#include "meta/ColliderButton.h"
#include "meta/UpgradeCtrl.h"
#include "services/Analytics.h"
#include "store/StoreBatch.h"

void GuitarMusician::Start() {
  BandMusician::Start();
  _hasUnlock = Key().Get() != 0;
  if (_hasUnlock) {
    OnPlayAnim();
    PlayBandPart(Constants().part);
  }
}

std::string GuitarMusician::IdleName() const {
  const Look look = Constants();
  // The upper bound of the integer range is exclusive, hence the + 1: numbers 1 to 5 ask for
  // Range(1, 6).
  return std::string(look.idlePrefix) + std::to_string(Random::Range(look.idleFrom, look.idleTo + 1));
}

void GuitarMusician::OnClickUpgrade() {
  if (_hasUnlock) return;
  Handle<GuitarMusician> self(this);
  AskAd([self] {
    // Tested again because the unlock may have happened while the ad ran.
    if (!self || self->_hasUnlock) return;
    const Look look = self->Constants();
    StoreBatch batch;  // its own key and the band's
    self->_hasUnlock = true;
    self->Key().Set(1);
    if (self->_btnUpgrade) self->_btnUpgrade->OnHide();
    self->SetHintBool(false);
    self->OnPlayAnim(look.unlockAnim);
    if (UpgradeCtrl* band = UpgradeCtrl::Instance()) band->OnUnlockBand();
    self->PlayBandPart(look.part);
    Analytics::LogEvent("unlock_band", {{"color", look.color}, {"step", "0"}});
  });
}

void GuitarMusician::ShowHint() {
  BandMusician::ShowHint();
  if (_hasUnlock) {
    if (_btnUpgrade) _btnUpgrade->gameObject().SetActive(false);
    SetHintBool(false);
    return;
  }
  if (_btnUpgrade && !_unlocks.empty()) _btnUpgrade->OnSetPrice(_unlocks.front());
  SetHintBool(true);
}
