/*
 * Cycles the displayed hero, offers a trial for a rewarded ad and animates coins flying to a
 * counter. The step methods move _currentID, and OnUpdateSkin derives the skin, name, button and
 * saved selection from it. Ad and tween callbacks run later, so they reach the component through a
 * Handle and test it before use. OnInitPool has to run before OnShowCollect has coins to move.
 */
#include "collection/PickSkinCtrl.h"

#include <cstdlib>

#include "anim/Animator.h"
#include "anim/Ease.h"
#include "anim/SkeletonAnimation.h"
#include "anim/TrackEntry.h"
#include "anim/Tween.h"
#include "collection/ICollectionHost.h"
#include "collection/Ownership.h"
#include "collection/ShopWidgets.h"
#include "collection/SkinNames.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Random.h"
#include "vocab/EnumText.h"
#include "vocab/SaveKeys.h"
#include "render/ParticleSystem.h"
#include "services/Analytics.h"
#include "ui/Button.h"
#include "ui/UIText.h"

REGISTER_COMPONENT(PickSkinCtrl);

void PickSkinCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_skeleton", _skeleton);
  v.Field("_btnSelect", _btnSelect);
  v.Field("_fxExplosion", _fxExplosion);
  v.Field("_prfCoin", _prfCoin);
  v.Field("_animCollect", _animCollect);
  v.Field("_targetCoin", _targetCoin);
  v.Field("_txtTotalCoin", _txtTotalCoin);
  v.Field("_fxCollect", _fxCollect);
  v.Field("_txtName", _txtName);
  v.Method("OnNextSkin", [this] { OnNextSkin(); });
  v.Method("OnPrevSkin", [this] { OnPrevSkin(); });
  v.Method("OnReward1k", [this] { OnReward1k(); });
  v.Method("OnUpdateSelected", [this] { OnUpdateSelected(); });
}

int PickSkinCtrl::Count() const {
  // Falls back to 1 rather than 0, since shownHero takes a remainder by this value.
  return _config && !_config->TotalSkins.empty() ? static_cast<int>(_config->TotalSkins.size()) : 1;
}

// With 12 heroes and hero 3 selected, OnUpdateSelected stores 3 + 1200 = 1203, and 1203 % 12 is 3.
// One step back gives 1202, hero 2; a step on from hero 11 at 1211 gives 1212, hero 0.
int PickSkinCtrl::shownHero() const { return std::abs(_currentID) % Count(); }

bool PickSkinCtrl::Owned(int hero) const { return Ownership::IsHeroOwned(static_cast<HeroType>(hero), *_config); }

bool PickSkinCtrl::tryButtonShown() const { return _btnSelect && _btnSelect->gameObject().activeSelf(); }

void PickSkinCtrl::Start() {
  if (!_config) _config = &ConfigCharacters::FromAssets();
  if (_btnSelect) {
    Handle<PickSkinCtrl> self(this);
    _btnSelect->onClick().AddListener([self] {
      if (self) self->OnClickTrySkin();
    });
  }
  OnInitPool();
  OnUpdateSelected();
}

void PickSkinCtrl::OnInitPool() {
  GameObject* prefab = _prfCoin.get();
  if (!prefab) return;
  // The copies are made once and stay hidden; OnShowCollect reuses them for each celebration.
  // Without a template the pool stays empty and no coins fly.
  for (int i = 0; i < kCoins; ++i) {
    GameObject* coin = GameObject::Instantiate(*prefab, prefab->parent());
    coin->SetActive(false);
    _poolCoin.emplace_back(coin);
  }
  prefab->SetActive(false);
}

void PickSkinCtrl::OnUpdateSelected() {
  // The offset keeps the position positive while the player steps backwards.
  _currentID = _tryID = SaveKeys::HeroSelected().Get() + 100 * Count();
  OnUpdateSkin();
}

void PickSkinCtrl::OnNextSkin() {
  ++_currentID;
  OnUpdateSkin();
}

void PickSkinCtrl::OnPrevSkin() {
  --_currentID;
  OnUpdateSkin();
}

void PickSkinCtrl::OnUpdateSkin() {
  if (!_config) return;
  const int h = shownHero();
  ShopWidgets::Dress(_skeleton.get(), SkinNames::MenuHeroSkin(h));
  if (_txtName) {
    const SkinCharacter* entry = _config->Find(static_cast<HeroType>(h));
    _txtName->SetText(entry ? entry->HeroName : "");
  }
  _hasBuy = Owned(h);
  // Once _hasTry is set, a hero equal to _tryID loses the button too, even though it isn't owned.
  ShopWidgets::Show(_btnSelect, _hasTry ? (!_hasBuy && h != _tryID) : !_hasBuy);
  // Only an owned hero is saved, so stepping past locked heroes leaves the selection as it was.
  if (_hasBuy) SaveKeys::HeroSelected().Set(h);
}

void PickSkinCtrl::OnClickTrySkin() {
  ICollectionHost* host = ICollectionHost::Instance();
  if (!host) return;
  Handle<PickSkinCtrl> self(this);
  // Fixed at the click, because the player may step to another hero before the ad's callback runs.
  const int h = shownHero();
  host->ShowRewarded(
      [self, h] {
        PickSkinCtrl* pick = self.get();
        if (!pick) return;
        ShopWidgets::Show(pick->_btnSelect, false);
        pick->_hasTry = true;
        pick->_tryID = h;
        if (ICollectionHost* game = ICollectionHost::Instance()) game->SetTrySkin(h);
        Analytics::LogEvent("try_skin", {{"hero", EnumName(static_cast<HeroType>(h))}});
      },
      RewardType::Try_Skin);
}

void PickSkinCtrl::OnShowCollect(int value) {
  int total = _txtTotalCoin ? std::atoi(_txtTotalCoin->text().c_str()) : 0;
  const int part = value / kCoins;
  // The coins land at different times and add to this one number, so their callbacks share it
  // through a pointer. For 1000 coins on a label of 250, part is 100 and ten landings take the
  // label through 350 and 450 up to 1250.
  auto counted = std::make_shared<int>(total);
  Handle<PickSkinCtrl> self(this);
  for (size_t i = 0; i < _poolCoin.size(); ++i) {
    GameObject* coin = _poolCoin[i].get();
    if (!coin) continue;
    coin->SetActive(true);
    coin->transform().SetLocalPosition({0, 0, 0});
    coin->transform().SetLocalScale({0, 0, 1});
    Tween::Scale(coin->transform(), Vector3{1, 1, 1}, 0.2f).SetLink(*coin);
    const Vector3 spread{100.0f * Random::Range(-1.0f, 1.0f), 100.0f * Random::Range(-1.0f, 1.0f), 0.0f};
    // Later coins tend to wait less: coin 0 waits 0.7 to 1.2 seconds, while coin 9 gets -0.2 to
    // 0.3, and a negative result is raised to 0.
    const float delay = std::max(0.0f, Random::Range(0.7f, 1.2f) - 0.1f * static_cast<float>(i));
    Handle<GameObject> handle(coin);
    Tween::LocalMove(coin->transform(), spread, 0.2f).SetLink(*coin).OnComplete([self, handle, delay, part, counted] {
      PickSkinCtrl* pick = self.get();
      GameObject* c = handle.get();
      if (!pick || !c) return;
      // On the canvas the flight ends on the counter's centre, wherever it is laid out; out
      // of a canvas, on its position.
      Vector3 offset = c->transform().localPosition();
      const bool onCanvas = pick->_targetCoin && ShopWidgets::OffsetOnto(*c, *pick->_targetCoin, offset);
      const Vector3 world = pick->_targetCoin ? pick->_targetCoin->transform().position() : c->transform().position();
      (onCanvas ? Tween::LocalMove(c->transform(), offset, 0.5f) : Tween::Move(c->transform(), world, 0.5f))
          .SetEase(Ease::InBack)
          .SetDelay(delay)
          .SetLink(*c)
          .OnComplete([self, handle, part, counted] {
            PickSkinCtrl* p = self.get();
            // The coin is hidden before the component is tested, so it leaves the screen even when
            // the component is gone.
            if (GameObject* landed = handle.get()) landed->SetActive(false);
            if (!p) return;
            *counted += part;
            if (p->_txtTotalCoin) p->_txtTotalCoin->SetText(std::to_string(*counted));
            if (Animator* anim = p->_animCollect.get()) anim->SetTrigger("collect");
            if (ParticleSystem* fx = p->_fxCollect.get()) fx->Play();
            if (ICollectionHost* host = ICollectionHost::Instance()) host->PlayGameSound(SoundType::CountCoin);
          });
    });
  }
  // A celebration ends the trial: the button comes back if the hero shown isn't owned.
  _hasTry = false;
  _hasBuy = Owned(shownHero());
  ShopWidgets::Show(_btnSelect, !_hasBuy);
}

void PickSkinCtrl::OnShowWin(int coin) {
  for (const Handle<ParticleSystem>& fx : _fxExplosion) {
    if (fx) fx->Play();
  }
  OnPlayAnim("Win" + std::to_string(Random::Range(1, 4)), SkinNames::kPreviewIdle);
  OnShowCollect(coin);
}

void PickSkinCtrl::OnPlayAnim(const std::string& current, const std::string& next) {
  SkeletonAnimation* skel = _skeleton.get();
  if (!skel) return;
  TrackEntry* entry = skel->SetAnimation(current, true);
  if (!entry) return;
  // The pose loops and Complete fires at the end of each loop; the third one switches to next. The
  // count is a member, so each new pose starts it from zero.
  _animCompletions = 0;
  Handle<PickSkinCtrl> self(this);
  Handle<SkeletonAnimation> target(skel);
  entry->Complete = [self, target, next](TrackEntry&) {
    PickSkinCtrl* pick = self.get();
    if (!pick || ++pick->_animCompletions != 3) return;
    if (SkeletonAnimation* s = target.get()) s->SetAnimation(next, true);
  };
}

void PickSkinCtrl::OnReward1k() {
  ICollectionHost* host = ICollectionHost::Instance();
  if (!host) return;
  Handle<PickSkinCtrl> self(this);
  host->ShowRewarded(
      [self] {
        // The coins are granted before the Handle is tested, so they arrive even if this component
        // is gone. OnShowCollect then moves the label, not the balance.
        if (ICollectionHost* game = ICollectionHost::Instance()) game->ChangeCoin(1000);
        if (PickSkinCtrl* pick = self.get()) pick->OnShowCollect(1000);
        Analytics::LogEvent("earn_virtual_currency",
                            {{"virtual_currency_name", "coin"}, {"value", 1000}, {"source", "reward_home"}});
      },
      RewardType::X2_Coin);
}
