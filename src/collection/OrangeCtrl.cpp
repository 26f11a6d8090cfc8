/*
 * Drives the figure as a small state machine in Update, steered by _isMove, _moveToIcon and
 * _startGame. Walking ends in a stand, a stand ends in a new walk, and OnMoveToMineCraft overrides
 * either with a run that ends in the jump. After that Update does nothing until OnEnable clears
 * the flags. The skeleton and body handles are filled in Start, so code that can run earlier
 * checks them first.
 */
#include "collection/OrangeCtrl.h"

#include <cmath>

#include "anim/Skeleton.h"
#include "anim/SkeletonAnimation.h"
#include "anim/SkeletonData.h"
#include "anim/TrackEntry.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Time.h"
#include "physics/Rigidbody2D.h"

REGISTER_COMPONENT(OrangeCtrl);

namespace {
constexpr const char* kIdle = "Menu Movement/Idle1";
constexpr const char* kRun = "Menu Movement/Run";
constexpr const char* kJump = "Menu Movement/Jump_In_MineCraft";

// Hashes the scene path, so one object draws the same sequence in each run while figures at
// different paths normally differ. Unsigned overflow wraps, which the hash relies on.
std::uint32_t SeedOf(const std::string& path) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (char c : path) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}
}  // namespace

void OrangeCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_mineCraftIcon", _mineCraftIcon);
  v.Field("_animWalk", _animWalk);
  v.Method("OnMoveToMineCraft", [this] { OnMoveToMineCraft(); });
}

void OrangeCtrl::Start() {
  _myRigid = Handle<Rigidbody2D>(gameObject().GetComponent<Rigidbody2D>());
  _skeleton = Handle<SkeletonAnimation>(gameObject().GetComponentInChildren<SkeletonAnimation>());
  _freeDone = true;
  Play(_animWalk, true);
}

void OrangeCtrl::OnEnable() {
  // Taken once: a later enable would otherwise centre the range on wherever the figure last
  // stopped, and reseeding would replay the same walk.
  if (!_hasOrigin) {
    _origin = transform().position().x;
    _hasOrigin = true;
    _random.Seed(SeedOf(gameObject().path()));
  }
  if (GameObject* icon = _mineCraftIcon.get()) icon->SetActive(false);
  _moveToIcon = false;
  _startGame = false;
  _isMove = true;
  PickTarget();
  // Back from a jump into the icon: the figure stands up again.
  if (SkeletonAnimation* s = _skeleton.get(); s && s->skeleton()) {
    s->skeleton()->SetToSetupPose();
    Play(_animWalk, true);
  }
}

void OrangeCtrl::PickTarget() { _target = _random.Range(-5.0f, 6.0f); }

void OrangeCtrl::SetSpeedX(float vx) {
  // The vertical speed is passed through unchanged.
  if (Rigidbody2D* body = _myRigid.get()) body->SetVelocity({vx, body->velocity().y});
}

void OrangeCtrl::Play(const std::string& name, bool loop) {
  SkeletonAnimation* s = _skeleton.get();
  if (!s || !s->skeleton() || !s->skeleton()->data().FindAnimation(name)) return;
  if (loop && s->animationName() == name) return;  // keeps a loop running
  s->SetAnimation(name, loop);
}

void OrangeCtrl::Update() {
  if (_startGame) return;
  const float dt = Time::deltaTime();
  if (_isMove) {
    // _target is an offset from _origin while walking but a world x while running to the icon.
    // With _origin 2 and _target -5 the walk ends at x = -3.
    const float dx = (_moveToIcon ? _target : _origin + _target) - transform().position().x;
    // Faces the target: a half turn about the vertical axis mirrors the figure.
    if (SkeletonAnimation* s = _skeleton.get())
      s->transform().SetLocalEulerAngles({0.0f, dx > 0.0f ? 0.0f : 180.0f, 0.0f});
    SetSpeedX((dx >= 0.0f ? 1.0f : -1.0f) * (_moveToIcon ? 3.0f : 1.2f));
    if (std::fabs(dx) < 0.1f) {
      SetSpeedX(0.0f);
      if (_moveToIcon) {
        // Set before the jump starts, so the next Update leaves the animation alone and a second
        // tap is ignored.
        _startGame = true;
        SkeletonAnimation* s = _skeleton.get();
        TrackEntry* jump = s ? s->SetAnimation(kJump, false) : nullptr;
        // The callback may fire after the figure is destroyed, so it holds a handle instead of a
        // raw pointer.
        Handle<OrangeCtrl> self(this);
        auto land = [self] {
          OrangeCtrl* o = self.get();
          if (!o) return;
          if (GameObject* icon = o->_mineCraftIcon.get()) icon->SetActive(true);
          if (o->_evtStartGame) o->_evtStartGame();
        };
        if (jump)
          jump->Complete = [land](TrackEntry&) { land(); };
        else
          land();  // a skeleton without the jump lands at once
        return;
      }
      _isMove = false;
      _timeIdle = _random.Range(5.0f, 10.0f);
      _timeFree = _random.Range(0.0f, 2.0f);
      _countIdle = 0.0f;
      _countFree = 0.0f;
      Play(kIdle, true);
      _freeDone = true;
      return;
    }
    // Runs each moving frame; Play returns early when the loop is already on.
    Play(_moveToIcon ? kRun : _animWalk, true);
    return;
  }
  _countIdle += dt;
  _countFree += dt;
  SetSpeedX(0.0f);
  // _freeDone stays false while a variation plays, so a second one cannot cut it off.
  if (_countFree >= _timeFree && _freeDone) {
    _freeDone = false;
    SkeletonAnimation* s = _skeleton.get();
    const std::string name = "Menu Movement/Idle" + std::to_string(_random.Range(1, 8));
    TrackEntry* idle = s && s->skeleton() && s->skeleton()->data().FindAnimation(name) ? s->SetAnimation(name, false)
                                                                                       : nullptr;
    Handle<OrangeCtrl> self(this);
    auto rest = [self] {
      OrangeCtrl* o = self.get();
      // Once the figure is sent to the icon, a late end of the variation must not replace the run
      // with the idle loop.
      if (!o || o->_moveToIcon) return;
      o->_countFree = 0.0f;
      o->_timeFree = o->_random.Range(0.0f, 2.0f);
      o->_freeDone = true;
      o->Play(kIdle, true);
    };
    if (idle)
      idle->Complete = [rest](TrackEntry&) { rest(); };
    else
      rest();
  }
  // Waiting for _freeDone lets a variation finish, so a stand can last longer than _timeIdle.
  if (_countIdle >= _timeIdle && _freeDone) {
    _isMove = true;
    PickTarget();
    // A draw of 25 gives the plain walk; a draw of 40 followed by 3 gives "Menu Movement/Walk3".
    _animWalk = _random.Range(0, 100) < 26 ? "Menu Movement/Walk"
                                           : "Menu Movement/Walk" + std::to_string(_random.Range(2, 5));
  }
}

void OrangeCtrl::OnMoveToMineCraft() {
  if (_startGame) return;
  // The icon's x in the world (the walking range does not apply to it).
  _target = _mineCraftIcon ? _mineCraftIcon->transform().position().x : transform().position().x;
  _isMove = true;
  _moveToIcon = true;
}
