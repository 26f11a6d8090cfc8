/*
 * Shows the hero's state through its skeleton, sounds and particle effects, and wears its skins.
 * UpdateStateAnimation picks a clip or a routine for the current state, and several clips then
 * drive the state onward: when their track entry completes, a callback sets the next state or
 * reports the end of the level. These callbacks hold a Handle to the hero, not a bare pointer,
 * because they can fire after the hero is gone. The skeleton may still be asleep, so skeleton
 * access is guarded by SkeletonReady.
 */
#include "player/StickmanCtrl.h"

#include <string>

#include "anim/AnimationEvent.h"
#include "anim/SkeletonAnimation.h"
#include "anim/TrackEntry.h"
#include "collection/SkinNames.h"
#include "core/GameObject.h"
#include "core/Random.h"
#include "core/Transform.h"
#include "vocab/Layers.h"
#include "vocab/SaveKeys.h"
#include "meta/SoundManager.h"
#include "physics/Collider2D.h"
#include "physics/Physics2D.h"
#include "player/TopCheck.h"
#include "player/WallJump.h"
#include "render/ParticleSystem.h"

namespace {
// The ceiling ray of the jump choice has no length limit; this is far beyond any level.
constexpr float kUnlimitedRay = 100000.0f;
// Every layer but "Ignore Raycast" (2).
constexpr int kDefaultRaycastLayers = ~(1 << 2);
}  // namespace

// The look: the state-to-animation table, skins, effects.

void StickmanCtrl::UpdateStateAnimation() {
  switch (_state) {
    case State::Idle:
      ShowAnimation("Idle1");
      _timeIdle = 0.0f;
      break;
    case State::Move:
      // Off the ground Move starts no clip, so the one already playing stays. On the ground the
      // order matters: a blocked hero pushes even on iron or ice, and iron wins over ice.
      if (OnGroundNow()) {
        if (_obstacleAhead) {
          ShowAnimation("Push");
        } else if (_isIronBars) {
          ShowAnimation("Careful_walk");
        } else if (_isSlippery) {
          ShowAnimation("Run_ice");
        } else {
          ShowAnimation("Run");
        }
        PlaySoundRun(true);
      }
      break;
    case State::Jump:
    case State::Fly: PlayJumpAnimation(); break;
    case State::Dead: PlayOnce("Fall Die"); break;
    case State::Finish: PlayFinishAnimation(); break;
    case State::StandDanger:
      if (TrackEntry* entry = PlayOnce("Unbalance")) {
        Handle<StickmanCtrl> self(this);
        entry->Complete = [self](TrackEntry&) {
          if (StickmanCtrl* hero = self.get()) hero->SetMyState(State::Idle);
        };
      }
      break;
    // Push has no clip here; the routine only times its end.
    case State::Push: StartCoroutine(IEPushEnd()); break;
    case State::Attack: PlayAttack(); break;
    case State::Coasted: ShowAnimation("Sit_down"); break;
    case State::WallJump:
    case State::BeHit: break;
  }
}

void StickmanCtrl::PlayJumpAnimation() {
  Vector2 origin = transform().position();
  if (TopCheck* head = _topCheck.get()) origin = head->transform().position();
  origin += Vector2{0.0f, 0.5f};
  // Any hit above, however high, forces "Jump1"; only under open sky does the random pick count.
  // Range leaves out its upper bound, so the pick is "Jump1" to "Jump3".
  const bool overhead = static_cast<bool>(
      Physics2D::Raycast(origin, Vector2::up(), kUnlimitedRay, kDefaultRaycastLayers));
  const std::string picked = Numbered("Jump", Random::Range(1, 4));
  // This return comes before the sounds and the _justFall reset, so those stay as they were too.
  if (SkeletonReady() && _skeleton->animationName() == "Jump1" && picked == "Jump2") return;
  PlayOnce(overhead ? std::string("Jump1") : picked);
  PlaySoundRun(false);
  if (SoundEffectsOn()) PlaySound(SoundType::Jump);
  _justFall = false;
}

void StickmanCtrl::PlayFinishAnimation() {
  SetHorizontalVelocity(0.0f);
  if (TrackEntry* win = PlayOnce(Numbered("Win", Random::Range(1, 3)))) {
    Handle<StickmanCtrl> self(this);
    // The level's end hangs on this clip completing. A clip played over it must report the end
    // itself, as IEFreeThenEnd does after "Set_free".
    win->Complete = [self](TrackEntry&) {
      StickmanCtrl* hero = self.get();
      if (!hero) return;
      if (hero->SkeletonReady()) hero->_skeleton->SetAnimation(Numbered("Idle", Random::Range(1, 4)), true);
      hero->ReportEndOfLevel();
    };
  }
}

void StickmanCtrl::PlayAttack() {
  SetHorizontalVelocity(0.0f);
  std::string animation;
  size_t slash = 0;
  if (OnGroundNow()) {
    // Ground attacks cycle 1, 2, 3, 1. The number also indexes _fxSlash, whose slot 0 is left for
    // the air attack; an air attack does not advance the cycle.
    _comboAtk = _comboAtk >= 3 ? 1 : _comboAtk + 1;
    animation = Numbered("Attack", _comboAtk);
    slash = static_cast<size_t>(_comboAtk);
  } else {
    animation = "Air attack";
  }
  if (slash < _fxSlash.size()) {
    if (ParticleSystem* fx = _fxSlash[slash].get()) fx->Play();
  }
  _hasAttack = true;
  Handle<StickmanCtrl> self(this);
  OnPlayAnim(animation, "Idle1", [self] {
    StickmanCtrl* hero = self.get();
    if (!hero) return;
    hero->_hasAttack = false;
    // OnPlayAnim tests the state after this callback, so Idle set here lets "Idle1" loop, while a
    // hero on the coaster goes to Coasted and skips that loop.
    hero->SetMyState(hero->_isCoaster ? State::Coasted : State::Idle);
  });
  PlaySound(SoundType::Sword_Attack);
}

// Push locks stop, jump and attack, so this gives the controls back after 0.1 s and cancels what
// is left of the shove's speed.
Routine StickmanCtrl::IEPushEnd() {
  co_await WaitForSeconds(0.1f);
  SetMyState(State::Idle);
  SetVelocity(Vector2::zero());
}

void StickmanCtrl::OnPlayAnim(const std::string& curent, const std::string& next, std::function<void()> callback) {
  TrackEntry* entry = PlayOnce(curent);
  if (!entry) return;
  Handle<StickmanCtrl> self(this);
  entry->Complete = [self, next, callback = std::move(callback)](TrackEntry&) {
    if (callback) callback();
    // Looked up only after the callback, which may have changed the state or removed the hero.
    StickmanCtrl* hero = self.get();
    if (hero && hero->_state == State::Idle && hero->SkeletonReady()) hero->_skeleton->SetAnimation(next, true);
  };
}

// The blow lands when the clip raises its event, not when the attack starts.
void StickmanCtrl::HandleEvent(TrackEntry& entry, const AnimationEvent& e) {
  (void)entry;
  if (e.name() != "Attack") return;
  Transform* point = _atkPoint.get();
  if (!point) return;
  const Vector3 from = transform().position();
  for (Collider2D* hit : Physics2D::OverlapCircleAll(point->position(), 1.0f, Layers::kAttackMask)) {
    if (!hit) continue;
    GameObject& target = hit->gameObject();
    IAttack* victim = IAttack::Of(target);
    if (!victim) continue;
    const Vector3 d = target.transform().position() - from;
    const float length = d.magnitude();
    // Unit direction from hero to target: an offset of (1.5, 2, 0) has length 2.5 and gives (0.6,
    // 0.8). Coinciding positions give zero instead of a division by zero.
    const Vector2 direct = length > 0.00001f ? Vector2{d.x / length, d.y / length} : Vector2::zero();
    victim->OnBeHit(1, direct);
  }
}

void StickmanCtrl::OnChangeSkin(const std::string& skin) {
  _skinName = skin;
  // The name is kept in _pendingSkin until the skeleton is awake; skinName() already returns it.
  if (!SkeletonReady()) {
    _pendingSkin = skin;
    return;
  }
  // The weapon chosen in the weapon shop replaces the one the skin holds.
  const std::string weapon = SkinNames::WeaponSkin(SaveKeys::WeaponSelected().Get());
  // Tries skin plus weapon first, then the skin alone, so a failed combination does not cost the
  // hero its skin.
  if (_skeleton->SetSkinByAddingSkins({"Skins/" + skin, weapon}, "character-base") ||
      _skeleton->SetSkinByAddingSkins({"Skins/" + skin}, "character-base")) {
    _skeleton->Refresh();
  }
}

// Picks 1 to 5, for example "Skins/Default skins/Skin3" once OnChangeSkin adds its prefix.
void StickmanCtrl::OnRandomSkin() { OnChangeSkin(Numbered("Default skins/Skin", Random::Range(1, 6))); }

void StickmanCtrl::InitJumpFxPool() {
  _listJumpFX.clear();
  GameObject* parent = GameObject::Create("Fx Parent");
  _fxParent.Reset(parent);
  ParticleSystem* puff = _fxJump.get();
  if (!puff) return;
  for (int i = 0; i < kJumpFxPoolSize; ++i) {
    // Copies are parented to the pool's own object, not to the hero.
    GameObject* copy = GameObject::Instantiate(puff->gameObject(), parent);
    if (!copy) continue;
    if (auto* fx = copy->GetComponent<ParticleSystem>()) _listJumpFX.emplace_back(fx);
  }
}

void StickmanCtrl::OnPlayJumpFx() {
  for (const Handle<ParticleSystem>& handle : _listJumpFX) {
    ParticleSystem* fx = handle.get();
    if (!fx || fx->isPlaying()) continue;
    fx->transform().SetPosition(transform().position());
    fx->Play();
    return;
  }
}

bool StickmanCtrl::SkeletonReady() const {
  const SkeletonAnimation* skeleton = _skeleton.get();
  return skeleton && skeleton->valid();
}

void StickmanCtrl::ShowAnimation(const std::string& name) {
  if (SkeletonReady()) _skeleton->SetAnimationName(name);
}

// Null while the skeleton is not ready, so callers test the entry before setting Complete on it.
TrackEntry* StickmanCtrl::PlayOnce(const std::string& name) {
  if (!SkeletonReady()) return nullptr;
  return _skeleton->SetAnimation(name, false);
}

// ---------------------------------------------------------------------------------------------
// Sounds

// The hero's sounds go through the game's sound manager, skipped while it is absent.
void StickmanCtrl::PlaySound(SoundType type) {
  if (SoundManager* sound = SoundManager::Instance()) sound->OnPlaySound(type);
}

void StickmanCtrl::PlaySoundRun(bool play) {
  if (SoundManager* sound = SoundManager::Instance()) sound->OnPlaySoundRun(play);
}

bool StickmanCtrl::SoundEffectsOn() const {
  const SoundManager* sound = SoundManager::Instance();
  return sound && sound->IsTurnSound();
}
