/*
 * Takes a gift box from closed to paid. `OnInitGift` puts it in its free state and makes a used
 * box ready again; `OnChange2WatchAds` turns the claim into one that needs an ad. `OnGetReward`
 * opens a free box directly and another one after the ad is earned, and the `IEReward` coroutine
 * then draws and pays the reward. `_hasReward` blocks a second opening, `_waitingAd` a second ad
 * request.
 */
#include "meta/PrizeItem.h"

#include <string>

#include "anim/Animator.h"
#include "anim/SkeletonGraphic.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Random.h"
#include "core/Time.h"
#include "vocab/HeroType.h"
#include "vocab/SaveKeys.h"
#include "collection/ICollectionHost.h"
#include "meta/RewardAds.h"
#include "meta/SoundManager.h"
#include "widgets/UIButton.h"
#include "meta/Fx.h"
#include "services/Analytics.h"
#include "ui/UIText.h"

REGISTER_COMPONENT(PrizeItem);

void PrizeItem::DeclareFields(FieldVisitor& v) {
  v.Field("_animGift", _animGift);
  v.Field("_txtCoinReward", _txtCoinReward);
  v.Field("_skelSkin", _skelSkin);
  v.Field("_btnClaim", _btnClaim);
  v.Field("_fxConfety", _fxConfety);
  v.Method("OnGetReward", [this] { OnGetReward(); });
}

void PrizeItem::Start() {
  _timeMotion = Random::Range(3.0f, 7.0f);
  if (_btnClaim) {
    Handle<PrizeItem> self(this);
    _btnClaim->onClick().AddListener([self] {
      if (self) self->OnGetReward();
    });
  }
}

void PrizeItem::Update() {
  // An opened box no longer gets "motion", which could otherwise disturb its "open" animation.
  if (_hasReward) return;
  _countMotion += Time::deltaTime();
  if (_countMotion >= _timeMotion) {
    _countMotion = 0.0f;
    if (Animator* anim = _animGift.get()) anim->SetTrigger("motion");
    _timeMotion = Random::Range(3.0f, 7.0f);
  }
}

// The button's children are addressed by position: 1 carries the label, 0 and 2 are shown only in
// the ad state. Reordering them in the scene changes what the methods below switch. Returns null
// without a button.
GameObject* PrizeItem::ButtonChild(size_t i) const {
  if (!_btnClaim) return nullptr;
  return _btnClaim->gameObject().GetChild(i);
}

void PrizeItem::SetLabel(const char* text) {
  GameObject* label = ButtonChild(1);
  if (!label) return;
  UIText* t = label->GetComponent<UIText>();
  if (!t) t = label->GetComponentInChildren<UIText>(true);
  if (t) t->SetText(text);
}

void PrizeItem::OnInitGift() {
  // A reward coroutine or button tween left from the previous round would otherwise go on and
  // change the box after this reset.
  StopAllCoroutines();
  _btnTween.Kill();
  if (_animGift) _animGift->gameObject().SetActive(true);
  if (_txtCoinReward && _txtCoinReward->gameObject().parent()) _txtCoinReward->gameObject().parent()->SetActive(false);
  if (_skelSkin) _skelSkin->gameObject().SetActive(false);
  if (_btnClaim) {
    _btnClaim->gameObject().SetActive(true);
    // A tween killed halfway leaves the button at a partial scale, so full size is restored by
    // hand.
    _btnClaim->transform().SetLocalScale({1, 1, 1});
  }
  if (GameObject* c = ButtonChild(0)) c->SetActive(false);
  SetLabel("Claim");
  if (GameObject* c = ButtonChild(2)) c->SetActive(false);
  _isFree = true;
  _hasReward = false;
  _waitingAd = false;
}

void PrizeItem::OnChange2WatchAds() {
  if (_hasReward) return;
  // Takes effect before the animation, so a press while the button is still shrinking already asks
  // for an ad.
  _isFree = false;
  if (!_btnClaim) return;
  Transform& t = _btnClaim->transform();
  Handle<PrizeItem> self(this);
  _btnTween.Kill();
  // The label and icons are swapped at scale 0, where the change cannot be seen, and a second
  // tween then brings the button back. The whole change takes one second.
  _btnTween = Tween::Scale(t, 0.0f, 0.5f).SetEase(Ease::InBack).SetLink(*this).OnComplete([self] {
    if (!self || !self->_btnClaim) return;
    if (GameObject* c = self->ButtonChild(0)) c->SetActive(true);
    self->SetLabel("Get");
    if (GameObject* c = self->ButtonChild(2)) c->SetActive(true);
    self->_btnTween = Tween::Scale(self->_btnClaim->transform(), 1.0f, 0.5f).SetEase(Ease::OutBack).SetLink(*self.get());
  });
}

void PrizeItem::OnGetReward() {
  if (_hasReward || _waitingAd) return;
  if (_isFree) {
    OpenBox();
    return;
  }
  _waitingAd = true;
  Handle<PrizeItem> self(this);
  RewardAds::Show(
      [self] {
        if (!self) return;
        self->_waitingAd = false;
        // The opening runs as a coroutine, so it starts only while this component is active, and
        // not if the box was opened in the meantime.
        if (self->isActiveAndEnabled() && !self->_hasReward) self->OpenBox();
      },
      RewardType::Get_Prize,
      [self] {
        if (self) self->_waitingAd = false;
      });
}

void PrizeItem::OpenBox() {
  // Set before the coroutine starts, so presses during its 0.8 s wait are refused.
  _hasReward = true;
  if (_btnClaim) _btnClaim->gameObject().SetActive(false);
  if (Animator* anim = _animGift.get()) anim->SetTrigger("open");
  if (SoundManager* s = SoundManager::Instance()) s->OnPlaySound(SoundType::LootBox_Open);
  StartCoroutine(IEReward());
}

Routine PrizeItem::IEReward() {
  // Decides whether the reward callback runs: it does for a free box, not for one opened by an ad.
  const bool wasFree = _isFree;
  co_await WaitForSeconds(0.8f);
  if (_animGift) _animGift->gameObject().SetActive(false);
  Fx::Play(_fxConfety.get());
  const int r = Random::Range(0, 100);
  // The draw gives 0 to 99, so 90 to 99 is a one in ten chance of a hero; the rest pays coins.
  if (r >= 90) {
    if (_skelSkin) _skelSkin->gameObject().SetActive(true);
    // Gives the unowned hero with the lowest value, not a random one. With 3 and 4 owned it is 5,
    // shown with "Skins/Skin7".
    for (int value = 3; value <= 49; ++value) {
      const HeroType hero = static_cast<HeroType>(value);
      if (SaveKeys::HeroOpened(hero).Get() != 0) continue;
      if (SkeletonGraphic* skel = _skelSkin.get()) {
        skel->SetSkin("Skins/Skin" + std::to_string(value + 2));
        // Slots keep their old attachments after a skin change until they are set back to the
        // setup pose.
        if (skel->skeleton()) skel->skeleton()->SetSlotsToSetupPose();
        skel->Refresh();
      }
      SaveKeys::HeroOpened(hero).Set(1);
      if (wasFree && _evtGetReward) _evtGetReward();
      Analytics::LogEarnVirtualCurrency("skin", 1, "best_prize");
      co_return;
    }
    // Every hero is owned already: the box pays nothing.
    co_return;
  }
  if (_txtCoinReward && _txtCoinReward->gameObject().parent()) _txtCoinReward->gameObject().parent()->SetActive(true);
  // The upper bound is exclusive, so the box pays 200 to 499 coins.
  const int coins = Random::Range(200, 500);
  if (_txtCoinReward) _txtCoinReward->SetText(std::to_string(coins));
  if (ICollectionHost* host = ICollectionHost::Instance()) host->ChangeCoin(coins);
  if (SoundManager* s = SoundManager::Instance()) s->OnPlaySound(SoundType::Coin_Collect);
  if (wasFree && _evtGetReward) _evtGetReward();
  Analytics::LogEarnVirtualCurrency("coin", coins, "best_prize");
}
