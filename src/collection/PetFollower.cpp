/*
 * Moves the pet by its distance to the hero, measured afresh in each Update. At kFollowDistance or
 * more it chases; nearer, it alternates between idling and strolling as RandomMoveround decides.
 * _randomState marks that a near-hero choice is in force, and the chase clears it so that each
 * arrival draws anew. SetWitcher supplies the hero and the pet's name, from which PlayAnim builds
 * animation names; without a hero Update does nothing.
 */
#include "collection/PetFollower.h"

#include <cmath>

#include "anim/SkeletonAnimation.h"
#include "collection/SkinNames.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Random.h"
#include "core/StateDump.h"
#include "core/Time.h"

REGISTER_COMPONENT(PetFollower);

namespace {
// Returns the goal itself when it is within one step, so the pet never overshoots; the zero test
// also avoids a division by zero. At kSpeed 5 a frame of 0.02 s allows a step of 0.1.
Vector3 StepToward(Vector3 from, Vector3 to, float maxStep) {
  const Vector3 d{to.x - from.x, to.y - from.y, to.z - from.z};
  const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (len <= maxStep || len == 0.0f) return to;
  const float k = maxStep / len;
  return {from.x + d.x * k, from.y + d.y * k, from.z + d.z * k};
}

float PlanarDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

void PetFollower::DeclareFields(FieldVisitor& v) {
  v.Field("_petName", _petName);
  v.Field("_cacheAnim", _cacheAnim);
  v.Field("_moveAround", _moveAround);
}

SkeletonAnimation* PetFollower::FindSkeleton() const {
  GameObject* child = gameObject().GetChild(0);
  return child ? child->GetComponent<SkeletonAnimation>() : nullptr;
}

void PetFollower::SetWitcher(GameObject* target, int pet) {
  _witcher.Reset(target);
  // SetWitcher may be called before Start, so it finds the skeleton itself.
  if (!_skeletonElement) _skeletonElement.Reset(FindSkeleton());
  const bool named = pet >= 1 && pet <= 10;
  if (named) _petName = SkinNames::PetEntry(pet);
  if (SkeletonAnimation* skel = _skeletonElement.get()) {
    // A value that names no pet wears no skin: nothing of a pet shows.
    const std::string skin = named ? SkinNames::PetSkin(pet) : "";
    if (skin.empty() || !skel->SetSkin(skin)) {
      skel->gameObject().SetActive(false);
    } else {
      skel->gameObject().SetActive(true);
      skel->Refresh();
    }
  }
  // Forgets the last suffix: without this a new pet with the same suffix would not get its own
  // animation started.
  _cacheAnim.clear();
}

void PetFollower::Start() {
  _skeletonElement.Reset(FindSkeleton());
  // The dump section can outlive the follower; it then reports null.
  Handle<PetFollower> self(this);
  StateDump::AddSection("pet", [self]() -> nlohmann::json {
    const PetFollower* pet = self.get();
    if (!pet) return nullptr;
    const Vector3 p = pet->transform().position();
    return {{"pet", pet->_petName}, {"anim", pet->_cacheAnim}, {"x", p.x}, {"y", p.y}};
  });
}

void PetFollower::PlayAnim(const std::string& suffix) {
  // Update calls this each frame; restarting the same loop would freeze it at its beginning.
  if (suffix == _cacheAnim) return;
  _cacheAnim = suffix;
  if (_petName.empty()) return;
  if (SkeletonAnimation* skel = _skeletonElement.get()) skel->SetAnimation(_petName + "/" + suffix, true);
}

void PetFollower::Face(float dx) {
  if (SkeletonAnimation* skel = _skeletonElement.get()) {
    // Small offsets to the left do not mirror the pet: dx = -0.05 keeps scale 1, dx = -0.1 flips
    // it.
    skel->transform().SetLocalScale({dx <= -0.1f ? -1.0f : 1.0f, 1.0f, 1.0f});
  }
}

void PetFollower::RandomMoveround() {
  _timeCount = 0;
  // A draw of 31 strolls, a draw of 30 idles.
  _moveAround = Random::Range(0, 100) > 30;
  if (!_moveAround) return;
  const GameObject* hero = _witcher.get();
  if (!hero) return;
  const Vector3 h = hero->transform().position();
  // The point is fixed at the draw and does not move with the hero. For a hero at x = 10 it lies
  // between 8.1 and 11.9.
  _positionAround.x = h.x + Random::Range(-1.9f, 1.9f);
  _positionAround.y = h.y + Random::Range(-1.0f, 1.0f);
}

void PetFollower::Update() {
  const GameObject* hero = _witcher.get();
  if (!hero) return;
  const Vector3 target = hero->transform().position();
  Vector3 pos = transform().position();
  const float d = PlanarDistance(pos, target);
  const float dt = Time::deltaTime();
  if (d > kJumpDistance) {
    // d keeps the old distance, so the chase branch still runs this frame; near-hero behaviour can
    // start on the next one.
    pos = target;
    transform().SetPosition(pos);
  }
  if (d >= kFollowDistance) {
    PlayAnim(SkinNames::kPetAction);
    transform().SetPosition(StepToward(pos, target, kSpeed * dt));
    Face(target.x - pos.x);
    _randomState = false;
    return;
  }
  if (!_randomState) {
    _randomState = true;
    RandomMoveround();
    _timeIdle = Random::Range(2.0f, 5.0f);
  }
  _timeCount += dt;
  if (!_moveAround) {
    PlayAnim(SkinNames::kPetIdle);
    // Clearing _randomState makes the next near-hero frame choose again between idling and
    // strolling.
    if (_timeCount >= _timeIdle) {
      _randomState = false;
      _timeCount = 0;
    }
    return;
  }
  // Keeps the pet's own z, so a stroll stays in its plane.
  const Vector3 aim{_positionAround.x, _positionAround.y, pos.z};
  const Vector3 next = StepToward(pos, aim, kSpeed * dt);
  transform().SetPosition(next);
  Face(_positionAround.x - pos.x);
  // Close enough counts as arrival. The new draw may choose idling, which then lasts for the
  // _timeIdle drawn when this near-hero spell began.
  if (PlanarDistance(next, _positionAround) < 0.2f) RandomMoveround();
  PlayAnim(SkinNames::kPetAction);
}
