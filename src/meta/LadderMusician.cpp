/*
 * Takes a musician up a ladder of steps counted in `_stepUpgrade`. The count also indexes
 * `_unlocks`: it is the number of steps already opened, so the entry at that index is the next one
 * to buy. `OnClickUpgrade` settles the payment and raises the count, and `OpenStep` then shows the
 * step, saves it and offers the next price. The count must be raised first, since `OpenStep` reads
 * it.
 */
#include "meta/LadderMusician.h"

#include "core/GameObject.h"
#include "core/Random.h"
#include "meta/ColliderButton.h"
#include "collection/ICollectionHost.h"
#include "meta/UpgradeCtrl.h"
#include "services/Analytics.h"
#include "store/StoreBatch.h"

void LadderMusician::Start() {
  BandMusician::Start();
  _stepUpgrade = Key().Get();
  // A saved value outside 0 to 5 is brought into range, because the count is used as a list index
  // later.
  if (_stepUpgrade < 0) _stepUpgrade = 0;
  if (_stepUpgrade > kSteps) _stepUpgrade = kSteps;
  PlayState(_stepUpgrade == 0 ? "idle" : _stepUpgrade == 1 ? "idle-1" : "idle-2");
  if (_stepUpgrade > 2) {
    OnPlayAnim();
    _hasUnlock = true;
  }
  UpdateBandPart();
}

std::string LadderMusician::IdleName() const {
  const std::string prefix = Constants().prefix;
  if (_stepUpgrade <= 3) return prefix + "_idle1";
  if (_stepUpgrade == 4) return prefix + "_idle2";
  // The upper bound is exclusive, so step 5 draws idle3, idle4 or idle5.
  return prefix + "_idle" + std::to_string(Random::Range(3, 6));
}

void LadderMusician::UpdateBandPart() {
  const Look look = Constants();
  PlayBandPart(_stepUpgrade >= 5 ? look.partAtStep5 : _stepUpgrade >= 3 ? look.partFromStep3 : 0);
}

void LadderMusician::OnClickUpgrade() {
  // The list may hold fewer entries than `kSteps`, so both limits are needed before indexing.
  if (_stepUpgrade >= kSteps || _stepUpgrade >= static_cast<int>(_unlocks.size())) return;
  const Unlock& u = _unlocks[static_cast<size_t>(_stepUpgrade)];
  if (u.IsAd()) {
    Handle<LadderMusician> self(this);
    AskAd([self] {
      if (!self || self->_stepUpgrade >= kSteps) return;
      StoreBatch batch;
      self->_stepUpgrade += 1;
      self->OpenStep();
    });
    return;
  }
  ICollectionHost* host = ICollectionHost::Instance();
  // A balance equal to the price is enough: 200 coins buy a step of 200 and leave 0.
  if (host && host->Coins() >= u.Price) {
    // The price and the step are saved whole or not at all.
    StoreBatch batch;
    host->ChangeCoin(-u.Price);
    _stepUpgrade += 1;
    OpenStep();
    return;
  }
  if (host) host->ShowAndHideGuide("Not Enough Coin <sprite=4>");
}

void LadderMusician::OpenStep() {
  const Look look = Constants();
  const std::string prefix = look.prefix;
  switch (_stepUpgrade) {
    case 1: PlayState("open-1"); break;
    case 2: PlayState("open-2"); break;
    case 3:
      OnPlayAnim(prefix + "_unlock1");
      PlayState("hint-4");
      break;
    case 4:
      OnPlayAnim(prefix + "_unlock2");
      PlayState("hint-5");
      break;
    // Reached at step 5 only, as callers raise the count by one from at most 4.
    default:
      SetHintBool(false);
      OnPlayAnim(prefix + "_unlock3");
      PlayState("idle-2");
      break;
  }
  Key().Set(_stepUpgrade);
  if (_btnUpgrade) {
    // After step 2 the count is 2, so the price shown is that of entry 2, the third step. When no
    // entry is left the button goes away.
    if (_stepUpgrade < static_cast<int>(_unlocks.size()) && _stepUpgrade < kSteps) {
      _btnUpgrade->OnSetPrice(_unlocks[static_cast<size_t>(_stepUpgrade)]);
    } else {
      _btnUpgrade->OnHide();
    }
  }
  if (_stepUpgrade > 2) {
    _hasUnlock = true;
    if (UpgradeCtrl* band = UpgradeCtrl::Instance()) band->OnUnlockBand();
  }
  UpdateBandPart();
  Analytics::LogEvent("unlock_band", {{"color", look.color}, {"step", _stepUpgrade}});
}

void LadderMusician::ShowHint() {
  BandMusician::ShowHint();
  if (_stepUpgrade < kSteps && _stepUpgrade < static_cast<int>(_unlocks.size())) {
    if (_btnUpgrade) _btnUpgrade->OnSetPrice(_unlocks[static_cast<size_t>(_stepUpgrade)]);
    SetHintBool(true);
  } else {
    _hasUnlock = true;
    if (_btnUpgrade) _btnUpgrade->gameObject().SetActive(false);
  }
}
