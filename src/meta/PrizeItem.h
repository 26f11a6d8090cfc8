#pragma once
#include <functional>

#include "anim/Tween.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Routine.h"

class Animator;
class GameObject;
class ParticleSystem;
class SkeletonGraphic;
class UIButton;
class UIText;

// One gift box of the best-prize row. Closed, it wiggles now and then ("motion" every 3 to
// 7 s). A press opens it, free or for a rewarded ad: after 0.8 s it pays 200 to 499 coins
// (90 %) or, 10 %, the first hero from 3 to 49 not owned yet (nothing when every one is owned).
// A free box that paid runs `_evtGetReward` (the row then asks for ads).
//
// Scene fields: "_animGift", "_txtCoinReward" (its parent is the coin display), "_skelSkin",
// "_btnClaim" (child 0 the ad icon, child 1 the label, child 2 an ad decoration), "_fxConfety".
class PrizeItem : public Component {
  COMPONENT(PrizeItem)
 public:
  void DeclareFields(FieldVisitor& v) override;

  // A fresh closed, free box.
  void OnInitGift();
  // An unopened box asks for an ad from now on (the button turns into "Get" with the ad icon).
  void OnChange2WatchAds();
  void OnSetEvt(std::function<void()> callback) { _evtGetReward = std::move(callback); }
  // What a press of the claim button does.
  void OnGetReward();

  bool IsFree() const { return _isFree; }
  bool HasReward() const { return _hasReward; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void OpenBox();
  Routine IEReward();
  GameObject* ButtonChild(size_t i) const;
  void SetLabel(const char* text);

  Handle<Animator> _animGift;
  Handle<UIText> _txtCoinReward;
  Handle<SkeletonGraphic> _skelSkin;
  Handle<UIButton> _btnClaim;
  Handle<GameObject> _fxConfety;
  bool _isFree = true;
  bool _hasReward = false;
  bool _waitingAd = false;
  float _countMotion = 0.0f;
  float _timeMotion = 5.0f;
  std::function<void()> _evtGetReward;
  Tween _btnTween;
};
