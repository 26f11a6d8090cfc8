/*
 * Alternates between two states held in `_isMove`: walking toward `_target` by setting the body's
 * horizontal velocity, and standing until `_countIdle` reaches `_timeIdle`. Each change of state
 * draws the next random value and starts the matching animation. The ad offer runs beside this and
 * shares no state with the walk.
 */
#include "meta/ChickenJockyCtrl.h"

#include <cmath>

#include "anim/SkeletonAnimation.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Random.h"
#include "core/Time.h"
#include "collection/ICollectionHost.h"
#include "meta/RewardAds.h"
#include "meta/SoundManager.h"
#include "physics/Rigidbody2D.h"
#include "services/Analytics.h"
#include "ui/UIText.h"

REGISTER_COMPONENT(ChickenJockyCtrl);

void ChickenJockyCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_skeleton", _skeleton);
  v.Field("_contentAds", _contentAds);
  v.Field("_txtPrice", _txtPrice);
  v.Field("_icWatchAds", _icWatchAds);
  v.Method("OnClickJockey", [this] { OnClickJockey(); });
}

void ChickenJockyCtrl::Start() {
  _myRigid.Reset(gameObject().GetComponent<Rigidbody2D>());
  _timeIdle = Random::Range(5.0f, 10.0f);
  _isMove = true;
  _target = Random::Range(kMinX, kMaxX);
  PlayAnim("Run");
  ShowOffer();
}

void ChickenJockyCtrl::ShowOffer() {
  if (_icWatchAds) _icWatchAds->SetActive(true);
  if (_txtPrice) _txtPrice->SetText("200<sprite=3>");
  if (_contentAds) _contentAds->SetActive(true);
}

void ChickenJockyCtrl::PlayAnim(const char* name) {
  if (SkeletonAnimation* s = _skeleton.get()) s->SetAnimation(name, true);
}

void ChickenJockyCtrl::Update() {
  Rigidbody2D* body = _myRigid.get();
  // Replaces only the horizontal part, so the vertical speed that physics has given the body is
  // kept.
  auto setVx = [body](float vx) {
    if (body) body->SetVelocity({vx, body->velocity().y});
  };
  if (_isMove) {
    const float dx = _target - transform().position().x;
    // From x 5 to a target of 3, dx is -2: the skeleton turns 180 degrees about y and the body
    // gets -1.5.
    const float a = dx > 0.0f ? 0.0f : 180.0f;
    if (_skeleton) _skeleton->transform().SetEulerAngles({0.0f, a, 0.0f});
    setVx(dx >= 0.0f ? kSpeed : -kSpeed);
    // Arrival is a window around the target, because a frame's step seldom ends exactly on it.
    if (std::fabs(dx) < 0.1f) {
      setVx(0.0f);
      _isMove = false;
      _timeIdle = Random::Range(5.0f, 10.0f);
      _countIdle = 0.0f;
      PlayAnim("Idle");
    }
    return;
  }
  _countIdle += Time::deltaTime();
  setVx(0.0f);
  if (_countIdle >= _timeIdle) {
    _isMove = true;
    _target = Random::Range(kMinX, kMaxX);
    PlayAnim("Run");
  }
}

void ChickenJockyCtrl::OnClickJockey() {
  if (_waitingAd) return;
  _waitingAd = true;
  // The ad's answer can come after this object is gone, so both callbacks test a handle. Each
  // clears `_waitingAd`; otherwise later taps would be ignored.
  Handle<ChickenJockyCtrl> self(this);
  RewardAds::Show(
      [self] {
        if (!self) return;
        self->_waitingAd = false;
        if (ICollectionHost* host = ICollectionHost::Instance()) host->ChangeCoin(kReward);
        if (SoundManager* s = SoundManager::Instance()) s->OnPlaySound(SoundType::Coin_Collect);
        Analytics::LogEarnVirtualCurrency("coin", kReward, "reward_home");
        self->ShowOffer();
      },
      RewardType::Chicken_Jocky,
      [self] {
        if (self) self->_waitingAd = false;
      });
}
