/*
 * Runs the wheel from press to payout. OnClickSpin starts IERoulet at once for a free spin, or
 * from the earned callback of an ad; the routine pushes the body, samples the angle until it
 * stands still, then pays by sector. _isSpining blocks new presses from the first press until the
 * wheel rests, while _routineRunning is set only while the routine turns the wheel; OnEnable
 * compares the two to unlock a spin that was cut off. _nextFree mirrors the saved time and decides
 * both the labels and whether a press needs an ad.
 */
#include "meta/RouletteCtrl.h"

#include <cmath>
#include <cstdio>

#include "anim/Animator.h"
#include "anim/SkeletonGraphic.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/LocalClock.h"
#include "core/Log.h"
#include "core/Random.h"
#include "vocab/EnumText.h"
#include "vocab/SaveKeys.h"
#include "meta/CheckNoticeReward.h"
#include "meta/Fx.h"
#include "collection/ICollectionHost.h"
#include "meta/RewardAds.h"
#include "meta/SoundManager.h"
#include "physics/Rigidbody2D.h"
#include "widgets/UIButton.h"
#include "services/AdsManager.h"
#include "store/StoreBatch.h"
#include "ui/UIText.h"

REGISTER_COMPONENT(RouletteCtrl);

namespace {

constexpr std::int64_t kFreeSpinSeconds = 3 * 3600;

void Show(const Handle<GameObject>& obj, bool active) {
  if (obj) obj->SetActive(active);
}

void PlaySound(SoundType type) {
  if (SoundManager* s = SoundManager::Instance()) s->OnPlaySound(type);
}

// Minutes and seconds are taken modulo 60, hours are not: 10799 gives 2, 179 % 60 = 59 and 59, so
// "02:59:59". RefreshLabels passes positive values only.
std::string Clock(std::int64_t seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return text;
}

const char* HeroLook(HeroType h) {
  switch (h) {
    case HeroType::Iron: return "Skins/Skin3";
    case HeroType::Luffy: return "Skins/Skin11";
    case HeroType::Goku: return "Skins/Skin15";
    case HeroType::Sakura: return "Skins/Skin17";
    default: return "Skins/Skin4";  // Spider, and Default when every listed hero is owned
  }
}

struct PetLook {
  const char* skin;
  const char* anim;
};

PetLook LookOfPet(PetTypes p) {
  switch (p) {
    case PetTypes::Squid: return {"squid", "Squid/Action"};
    case PetTypes::Tiger: return {"tiger", "Tiger/Action"};
    case PetTypes::Fox: return {"fox", "Fox/Action"};
    // Bee, which is also what PetAvailabel falls back to when every listed pet is owned.
    default: return {"bee", "Bee/Action"};
  }
}

}  // namespace

// The list order is the award order: HeroAvailable and PetAvailabel return the first entry not
// owned yet, so moving an entry changes which prize comes next.
RouletteCtrl::RouletteCtrl()
    : _heroReward{HeroType::Spider, HeroType::Iron, HeroType::Sakura, HeroType::Goku, HeroType::Luffy},
      _petReward{PetTypes::Bee, PetTypes::Squid, PetTypes::Tiger, PetTypes::Fox} {}

void RouletteCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_spinContainer", _spinContainer);
  v.Field("_rigidSpin", _rigidSpin);
  v.Field("_txtNextTime", _txtNextTime);
  v.Field("_txtSpin", _txtSpin);
  v.Field("_btnSpin", _btnSpin);
  v.Field("_btnExit", _btnExit);
  v.Field("_icAds", _icAds);
  v.Field("_pnRewardCoin", _pnRewardCoin);
  v.Field("_txtCoinReward", _txtCoinReward);
  v.Field("_fxConfety", _fxConfety);
  v.Field("_skelHero", _skelHero);
  v.Field("_skelPet", _skelPet);
  v.Field("_txtRewardSpecial", _txtRewardSpecial);
  v.Field("_checkNotice", _checkNotice);
  v.Field("_myAnim", _myAnim);
  // Only activates the object; OnEnable then plays the opening animation and unlocks the wheel.
  v.Method("Open", [this] { gameObject().SetActive(true); });
  v.Method("OnWatchAdsX3Coin", [this] { OnWatchAdsX3Coin(); });
  v.Method("OnCloseReward", [this] { OnCloseReward(); });
  v.Method("OnClickExit", [this] { OnClickExit(); });
}

// Each sector spans about 45 degrees around a multiple of 45. The first one wraps past zero, so it
// needs two tests: 350 and 10 both give Coin100. The later tests check only an upper bound and
// rely on the ascending order: 22 is still Coin100, 22.5 is Pet. The angle must already be reduced
// as WheelAngle does it.
RouletteCtrl::Sector RouletteCtrl::SectorOf(float a) {
  if (a > 337.0f || a <= 22.0f) return Sector::Coin100;
  if (a <= 67.0f) return Sector::Pet;
  if (a <= 112.0f) return Sector::Coin300;
  if (a <= 157.0f) return Sector::Hero;
  if (a <= 202.0f) return Sector::Coin250;
  if (a <= 247.0f) return Sector::Pet;
  if (a <= 293.0f) return Sector::Coin200;
  return Sector::Hero;
}

int RouletteCtrl::CoinsOf(Sector s) {
  switch (s) {
    case Sector::Coin100: return 100;
    case Sector::Coin200: return 200;
    case Sector::Coin250: return 250;
    case Sector::Coin300: return 300;
    default: return 0;
  }
}

float RouletteCtrl::WheelAngle() const {
  if (!_spinContainer) return 0.0f;
  // fmod keeps the sign of its input, so -30 stays -30 and becomes 330 by adding 360. A tiny
  // negative such as -0.000001 rounds to exactly 360 as a float when 360 is added, which the last
  // test folds back to 0 to keep the result under 360.
  float a = std::fmod(_spinContainer->transform().eulerAngles().z, 360.0f);
  if (a < 0.0f) a += 360.0f;
  if (a >= 360.0f) a = 0.0f;
  return a;
}

void RouletteCtrl::Start() {
  if (_btnSpin) {
    Handle<RouletteCtrl> self(this);
    _btnSpin->onClick().AddListener([self] {
      if (self) self->OnClickSpin();
    });
  }
  if (_btnExit) {
    Handle<RouletteCtrl> self(this);
    _btnExit->onClick().AddListener([self] {
      if (self) self->OnClickExit();
    });
  }
  // A missing or unreadable time makes the next spin free, at once.
  _nextFree = SaveKeys::NextFreeSpin().Get();
  if (!_nextFree) {
    _nextFree = LocalClock::Now();
    SaveKeys::NextFreeSpin().Set(*_nextFree);
  }
  RefreshLabels();
}

void RouletteCtrl::Update() { RefreshLabels(); }

// The difference is signed: a free time 30 s ahead gives 30 and shows "Next Free: 00:00:30", while
// zero, a past time or no time at all means the spin is free. The ad icon set here is also what
// OnClickSpin reads.
void RouletteCtrl::RefreshLabels() {
  const DateTime now = LocalClock::Now();
  const std::int64_t remaining = _nextFree ? _nextFree->SecondsSince(now) : 0;
  if (remaining > 0) {
    if (_txtNextTime) _txtNextTime->SetText("Next Free: " + Clock(remaining));
    if (_txtSpin) _txtSpin->SetText("WATCH AD");
    Show(_icAds, true);
  } else {
    if (_txtNextTime) _txtNextTime->SetText("");
    if (_txtSpin) _txtSpin->SetText("FREE SPIN");
    Show(_icAds, false);
  }
}

void RouletteCtrl::OnEnable() {
  if (!_myAnim) _myAnim.Reset(gameObject().GetComponent<Animator>());
  if (Animator* anim = _myAnim.get()) anim->Play("roulet-show");
  // A spin cut short by closing the panel, or an ad that never reported back, must not keep
  // the wheel locked.
  if (!_routineRunning) {
    // OnDisable clears _routineRunning but leaves this flag set, so it is released here, where the
    // exit button is enabled again too.
    _isSpining = false;
    SetExitInteractable(true);
  }
  if (AdsManager* ads = AdsManager::Instance()) ads->OnHideBanner();
}

void RouletteCtrl::OnDisable() {
  // Routines stop with the object: a spin in progress ends here without a payout.
  _routineRunning = false;
  // Counterpart of the OnHideBanner call in OnEnable: the banner is away only while the panel is
  // open.
  if (AdsManager* ads = AdsManager::Instance()) ads->OnShowBanner();
}

void RouletteCtrl::OnClickExit() {
  // Refuses only while the wheel is turning. While an ad is pending, _routineRunning is still
  // false and the panel can be closed.
  if (_isSpining && _routineRunning) return;
  gameObject().SetActive(false);
}

void RouletteCtrl::SetExitInteractable(bool on) {
  if (_btnExit) _btnExit->SetInteractable(on);
}

void RouletteCtrl::OnClickSpin() {
  if (_isSpining) return;
  _isSpining = true;
  // The free spin is due exactly when the ad icon is off.
  RefreshLabels();
  // Without an icon the saved time is compared directly. With one, its state is current because
  // RefreshLabels has just run, so the player gets what the button showed.
  const bool free = !_icAds ? !(_nextFree && _nextFree->SecondsSince(LocalClock::Now()) > 0) : !_icAds->activeSelf();
  if (free) {
    _routineRunning = true;
    StartCoroutine(IERoulet(true));
    return;
  }
  Handle<RouletteCtrl> self(this);
  // The lock taken above stays on while the ad runs, so further presses do nothing. Each outcome
  // has to release it: directly, or by starting IERoulet, which clears it once the wheel rests.
  // The handle is tested because the outcome can arrive after this component is gone.
  RewardAds::Show(
      [self] {
        if (!self || !self->isActiveAndEnabled()) {
          if (self) self->_isSpining = false;
          return;
        }
        self->_routineRunning = true;
        self->StartCoroutine(self->IERoulet(false));
      },
      RewardType::Spin,
      [self] {
        if (self) self->_isSpining = false;
      });
}

Routine RouletteCtrl::IERoulet(bool isFree) {
  PlaySound(SoundType::Spin);
  if (Rigidbody2D* body = _rigidSpin.get()) body->AddTorque(Random::Range(1000.0f, 2000.0f));
  SetExitInteractable(false);
  // One less than the current angle, so the first comparison differs and the loop waits at least
  // once; the push has no visible effect until physics has stepped. After that, two equal samples
  // 0.1 s apart count as rest. With no body the wheel does not move, and the loop ends after one
  // wait.
  float oldAngle = WheelAngle() - 1.0f;
  while (WheelAngle() != oldAngle) {
    oldAngle = WheelAngle();
    co_await WaitForSeconds(0.1f);
  }
  // The next free time and the prize are saved whole or not at all.
  StoreBatch batch;
  // The three hours count from the moment the wheel rests, not from the press. As nothing is
  // written earlier, a free spin cut short by closing the panel is not used up. The batch is
  // opened after the last wait and stays in scope through the payout below.
  if (isFree) {
    _nextFree = LocalClock::Now().AddSeconds(kFreeSpinSeconds);
    SaveKeys::NextFreeSpin().Set(*_nextFree);
    if (CheckNoticeReward* notice = _checkNotice.get()) notice->OnCheckNextTime();
  }
  _isSpining = false;
  _routineRunning = false;
  SetExitInteractable(true);
  // Must follow the change of _nextFree, so that the button switches to the ad state together with
  // the start of the countdown.
  RefreshLabels();
  const Sector sector = SectorOf(WheelAngle());
  switch (sector) {
    case Sector::Hero: OnRewardSpecial(false); break;
    case Sector::Pet: OnRewardSpecial(true); break;
    default: OnRewardCoin(CoinsOf(sector)); break;
  }
}

void RouletteCtrl::OnRewardCoin(int coin) {
  if (_txtCoinReward) _txtCoinReward->SetText(std::to_string(coin));
  Show(_pnRewardCoin, true);
  Fx::Play(_fxConfety.get());
  if (ICollectionHost* host = ICollectionHost::Instance()) host->ChangeCoin(coin);
  PlaySound(SoundType::FireWork);
  // Kept for OnWatchAdsX3Coin. The win itself is already added above, so closing the panel without
  // watching an ad loses nothing.
  _coinReward = coin;
}

void RouletteCtrl::OnRewardSpecial(bool isPet) {
  if (_skelHero) _skelHero->gameObject().SetActive(!isPet);
  if (_skelPet) {
    _skelPet->gameObject().SetActive(isPet);
    // The win panel has no field of its own; it is reached as the parent of the pet skeleton, here
    // and in OnCloseReward.
    if (GameObject* panel = _skelPet->gameObject().parent()) panel->SetActive(true);
  }
  Fx::Play(_fxConfety.get());
  if (_txtRewardSpecial)
    _txtRewardSpecial->SetText(std::string("You've got a ") + (isPet ? "new pet !" : "new skin !"));
  PlaySound(SoundType::FireWork);
  if (!isPet) {
    // Chosen once and held, because HeroAvailable looks at the saved ownership: after the Set
    // below it would already return the next hero in the list.
    const HeroType hero = HeroAvailable();
    SaveKeys::HeroOpened(hero).Set(1);
    Log::Info("Open skin : ", ToString(hero));
    if (SkeletonGraphic* skel = _skelHero.get()) {
      skel->SetSkin(HeroLook(hero));
      // Slots keep the attachments of the previous skin until they are reset to the setup pose.
      if (skel->skeleton()) skel->skeleton()->SetSlotsToSetupPose();
      skel->Refresh();
    }
  } else {
    const PetTypes pet = PetAvailabel();
    SaveKeys::PetOpenedByNumber(pet).Set(1);
    Log::Info("Open pet : ", ToString(pet));
    if (SkeletonGraphic* skel = _skelPet.get()) {
      const PetLook look = LookOfPet(pet);
      skel->SetSkin(look.skin);
      skel->SetAnimation(look.anim, true);
      if (skel->skeleton()) skel->skeleton()->SetSlotsToSetupPose();
      skel->Refresh();
    }
  }
}

void RouletteCtrl::OnWatchAdsX3Coin() {
  Handle<RouletteCtrl> self(this);
  RewardAds::Show(
      [self] {
        if (!self) return;
        // Comes on top of the amount already paid: a win of 250 adds 750 more, 1000 in total.
        if (ICollectionHost* host = ICollectionHost::Instance()) host->ChangeCoin(3 * self->_coinReward);
      },
      RewardType::X2_Coin);
}

void RouletteCtrl::OnCloseReward() {
  Show(_pnRewardCoin, false);
  if (_skelPet) {
    if (GameObject* panel = _skelPet->gameObject().parent()) panel->SetActive(false);
  }
}

HeroType RouletteCtrl::HeroAvailable() const {
  for (HeroType h : _heroReward) {
    if (SaveKeys::HeroOpened(h).Get() == 0) return h;
  }
  return HeroType::Default;
}

PetTypes RouletteCtrl::PetAvailabel() const {
  for (PetTypes p : _petReward) {
    if (SaveKeys::PetOpenedByNumber(p).Get() == 0) return p;
  }
  return PetTypes::Bee;
}
