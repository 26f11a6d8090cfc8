#include "player/StickmanCtrl.h"

#include <memory>

#include "anim/TrackEntry.h"
#include "collection/TrySkinCtrl.h"
#include "core/GameObject.h"
#include "core/Random.h"
#include "core/Transform.h"
#include "flow/IGameFlow.h"
#include "vocab/Const.h"
#include "vocab/Keywords.h"
#include "vocab/SaveKeys.h"
#include "physics/Collider2D.h"
#include "physics/Collision2D.h"
#include "physics/Rigidbody2D.h"
#include "player/WallJump.h"
#include "render/Camera.h"
#include "render/FishEyeTransition.h"
#include "render/ParticleSystem.h"
#include "services/AdsManager.h"
#include "services/Analytics.h"
#include "world/goals/FinishBox.h"
#include "world/goals/ImprisionCtrl.h"
#include "world/mechanisms/DoorTargetCtrl.h"
#include "world/platforms/CoastedRollerCtrl.h"
#include "world/platforms/PushGround.h"
#include "world/platforms/ThrowGround.h"

// The contacts with level objects.

void StickmanCtrl::OnTriggerEnter2D(Collider2D& collider) {
  GameObject& other = collider.gameObject();
  if (!_touching.Enter(other)) return;
  if (_state == State::Dead || _state == State::Finish) return;

  if (other.CompareTag(Const::TAG_FINISH)) {
    OnFinishDoor(other);
  } else if (other.CompareTag(Const::TAG_FLOOR)) {
    OnKillZone();
  } else if (other.CompareTag(Const::TAG_THROW_GROUND)) {
    if (ThrowGround* pad = other.GetComponent<ThrowGround>()) pad->OnPlayAnim();
    // The shove sets Push itself, and does nothing while launched (Fly blocks a new shove).
    OnOtherPushMe(State::Push, Vector2{600.0f, 0.0f});
  } else if (other.CompareTag(Const::TAG_ARROW)) {
    const Vector3 up = other.transform().up();
    OnOtherPushMe(State::Push, Vector2{up.x, up.y} * -1000.0f);
  } else if (other.CompareTag(Const::TAG_TRAP_BOX)) {
    OnDead();
    PlaySound(SoundType::Hurt);
  } else if (other.CompareTag(Const::TAG_CHECK_POINT)) {
    _openDoor.Reset(&other.transform());
  } else if (other.CompareTag(Const::TAG_TRY_SKIN)) {
    OnTrySkin(other.GetComponent<TrySkinCtrl>());
  } else if (other.CompareTag(Const::TAG_ITEM)) {
    if (Keywords::In(other.name(), Keywords::kCoaster)) {
      OnBoardCoaster(other.GetComponent<CoastedRollerCtrl>());
    } else if (Keywords::In(other.name(), Keywords::kCoin)) {
      _countCoin += 5;
      if (IGameFlow* game = IGameFlow::Current()) game->OnCollectCoin(_countCoin);
    }
  }
}

void StickmanCtrl::OnTriggerExit2D(Collider2D& collider) {
  GameObject& other = collider.gameObject();
  if (!_touching.Exit(other)) return;
  if (other.CompareTag(Const::TAG_ITEM) && Keywords::In(other.name(), Keywords::kCoaster)) OnLeaveCoaster();
}

void StickmanCtrl::OnFinishDoor(GameObject& door) {
  DoorTargetCtrl* target = door.GetComponent<DoorTargetCtrl>();
  if (!target || !target->HasOpen) return;  // a closed door lets the hero run through
  SetMyState(State::Finish);                // the win animation, then the end of the level
  SetHorizontalVelocity(0.0f);
  PlaySound(SoundType::Portal);
  PlaySoundRun(false);
  if (FinishBox::RunnerLoses(door, gameObject())) {
    // The rival came first: "Lose" replaces the win animation, whose completion never comes.
    PlayOnce("Lose");
    StartCoroutine(IEEndLevelAfter(1.5f));
  } else if (Keywords::In(door.name(), Keywords::kImprision)) {
    StartCoroutine(IEFreeThenEnd(Handle<GameObject>(&door)));
  }
}

Routine StickmanCtrl::IEEndLevelAfter(float seconds) {
  co_await WaitForSeconds(seconds);
  ReportEndOfLevel();
}

Routine StickmanCtrl::IEFreeThenEnd(Handle<GameObject> door) {
  // Shared, so the animation's callback stays safe if this routine is stopped first.
  auto freed = std::make_shared<bool>(false);
  if (TrackEntry* entry = PlayOnce("Set_free")) {
    entry->Complete = [freed](TrackEntry&) { *freed = true; };
  } else {
    *freed = true;
  }
  // A frame loop rather than a condition lambda inside co_await: GCC 12 destroys such a
  // temporary's captures twice, which freed the shared flag under the routine.
  while (!*freed) co_await NextFrame();
  ShowAnimation(Numbered("Win", Random::Range(1, 4)));
  if (GameObject* cage = door.get()) {
    if (ImprisionCtrl* prisoner = cage->GetComponent<ImprisionCtrl>()) prisoner->OnOpenLock();
  }
  co_await WaitForSeconds(1.5f);
  ReportEndOfLevel();
}

void StickmanCtrl::OnKillZone() {
  SetMyState(State::Dead);
  StartRespawn(0.5f);
  PlaySound(SoundType::Fall);
  RequestInterstitial();
  _failCount += 1;
  if (SaveKeys::Vibrate().Get() != 0) Vibrate();
  const IGameFlow* game = IGameFlow::Current();
  Analytics::LogLevelFailed(game ? game->Level() : 0, _failCount);
}

void StickmanCtrl::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject;
  if (!other) return;
  // The body box and the two heels each begin a collision with the same object: react once.
  if (!_colliding.Enter(*other)) return;
  if (other->CompareTag(Const::TAG_PUSH_GROUND)) {
    if (_isFly) return;  // launched less than 0.2 s ago
    if (PushGround* spring = other->GetComponent<PushGround>()) spring->OnPlayAnim();
    OnSpringPush(1.5f);
  } else if (other->CompareTag(Const::TAG_GROUND)) {
    _isSlippery = Keywords::In(other->name(), Keywords::kIce);
    _isIronBars = Keywords::In(other->name(), Keywords::kIron);
    if (_state == State::Move) UpdateStateAnimation();
  } else if (other->CompareTag(Const::TAG_TNT)) {
    // Direct write: the blast throws the hero off whatever it was doing.
    _state = State::Dead;
    SetBodyCollidersEnabled(false);
    SetSensorActive(_wallCheck.get(), false);
    const float side = transform().position().x >= other->transform().position().x ? 1.0f : -1.0f;
    if (Rigidbody2D* body = _rigid2D.get()) body->AddForce(Vector2{720.0f * side, 720.0f}, ForceMode2D::Force);
    PlayOnce("Fall Die");
    StartRespawn(2.0f);
  }
}

void StickmanCtrl::OnCollisionExit2D(const Collision2D& collision) {
  if (collision.gameObject) _colliding.Exit(*collision.gameObject);
}

void StickmanCtrl::RequestInterstitial() {
  if (AdsManager* ads = AdsManager::Instance()) ads->OnShowIntertial();
}

// The device's vibration is not part of this build: skipped as absent.
void StickmanCtrl::Vibrate() {}

// ---------------------------------------------------------------------------------------------
// Death and freeze

void StickmanCtrl::OnDead() {
  // Direct write: input locked and no setter call accepted until the respawn.
  _state = State::Finish;
  if (_isPendulum) {
    _hasTap = false;
  } else {
    _maxAxis = 0.0f;
    OnUpMove();
  }
  SetVelocity(Vector2::zero());
  SetSensorActive(_wallCheck.get(), false);
  PlayOnce("Lose");
  StartRespawn(2.0f);
}

void StickmanCtrl::OnBeHit(int dame, Vector2 direct) {
  (void)dame;
  (void)direct;
  if (_state != State::Finish) OnDead();
}

void StickmanCtrl::OnBeHit() {
  // Direct write.
  _state = State::Dead;
  if (TrackEntry* lose = PlayOnce("Lose")) {
    Handle<StickmanCtrl> self(this);
    lose->Complete = [self](TrackEntry&) {
      if (StickmanCtrl* hero = self.get()) hero->StartRespawn(1.0f);
    };
  }
}

void StickmanCtrl::OnActiveMe(bool active) {
  _frozen = !active;
  if (active) {
    _state = State::Idle;  // direct write
    return;
  }
  _state = State::Finish;  // direct write
  if (_isPendulum) {
    _hasTap = false;
  } else {
    _maxAxis = 0.0f;
    OnUpMove();
  }
  SetHorizontalVelocity(0.0f);
  _hasAttack = false;
  ShowAnimation("Excited");
}

// ---------------------------------------------------------------------------------------------
// Reset and respawn

void StickmanCtrl::OnReset() {
  SetKinematic(true);
  SetBodyCollidersEnabled(true);

  // Grow back from nothing; physics takes the body again once grown.
  _growTween.Kill();
  transform().SetLocalScale(Vector3{0.0f, 0.0f, 0.0f});
  Handle<StickmanCtrl> self(this);
  _growTween = Tween::Scale(transform(), Vector3{1.0f, 1.0f, 1.0f}, kGrowSeconds).OnComplete([self] {
    if (StickmanCtrl* hero = self.get()) hero->SetKinematic(false);
  });

  // Direct write: a respawn is always accepted, Finish included.
  _state = State::Jump;
  _prevState = State::Idle;
  if (SkeletonReady()) {
    UpdateStateAnimation();
  } else {
    _refreshOnStart = true;
  }

  if (Transform* door = _openDoor.get()) transform().SetPosition(door->position());
  const Vector3 at = transform().position();
  if (Camera* cam = Camera::main()) cam->transform().SetPosition(Vector3{at.x, at.y, -10.0f});

  gameObject().SetParent(nullptr);
  transform().SetRotation(Quaternion::identity());  // upright again after dying on a swinging pendulum
  SetVelocity(Vector2::zero());
  _maxAxis = 0.0f;
  _axisMove = 0.0f;  // the next run starts from rest and ramps up again
  SetSensorActive(_wallCheck.get(), true);
  // Detached above, the hero no longer hangs from a pendulum it died on.
  _isPendulum = false;
  _objPendulum.Reset();
  _hasTap = false;

  if (_isCoaster) {
    if (CoastedRollerCtrl* coaster = _coastedCtrl.get()) coaster->OnReset();
  }
  if (_isDefaulSkin) OnRandomSkin();
  _isCoaster = false;
}

void StickmanCtrl::StartRespawn(float delay) { StartCoroutine(IERespawn(delay)); }

Routine StickmanCtrl::IERespawn(float delay) {
  co_await WaitForSeconds(delay);
  if (FishEyeTransition* fishEye = FishEyeTransition::Current()) {
    fishEye->Play(FishEyeSettings{});  // the standard lens, 1 s
  }
  OnReset();
}

// A try-skin stand: its skin for the rest of the level, at once for a free stand, after an
// earned rewarded ad otherwise (an unearned ad leaves the stand as it was). Nothing is saved.
void StickmanCtrl::OnTrySkin(TrySkinCtrl* stand) {
  if (!stand || stand->SkinID.empty()) return;
  if (stand->Unlock == UnlockTypes::Free) {
    TakeTrySkin(*stand);
    return;
  }
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  Handle<StickmanCtrl> self(this);
  Handle<TrySkinCtrl> standHandle(stand);
  ads->OnShowReward(
      [self, standHandle] {
        StickmanCtrl* hero = self.get();
        TrySkinCtrl* s = standHandle.get();
        if (!hero || !s) return;
        hero->TakeTrySkin(*s);
        hero->OnStop();
      },
      RewardType::Try_Skin);
}

void StickmanCtrl::TakeTrySkin(TrySkinCtrl& stand) {
  const std::string skin = stand.SkinID;
  OnChangeSkin(skin);
  if (ParticleSystem* fx = stand.FxBuff.get()) {
    fx->transform().SetPosition(transform().position() + Vector3{0.0f, 1.0f, 0.0f});
    fx->Play();
  }
  stand.OnChangeSkin();
  _isDefaulSkin = false;
  PlaySound(SoundType::ChangeSkin);
  const IGameFlow* game = IGameFlow::Current();
  Analytics::LogEvent("try_skin", {{"level", game ? game->Level() : 0}, {"hero", skin}});
}
