/*
 * Drives a home screen figure's idle cycle and its upgrade button. Start seeds the figure's own
 * random stream and draws the first wait; Update counts that wait down and plays one random idle
 * through PlayMenu, whose Complete callback goes back to the resting loop and draws the next wait.
 * `_idleDone` is the latch between the two: false while an idle plays, so Update can't start a
 * second one.
 */
#include "meta/StickmanMenu.h"

#include <string_view>

#include "anim/Animator.h"
#include "anim/Skeleton.h"
#include "anim/SkeletonAnimation.h"
#include "anim/SkeletonData.h"
#include "anim/TrackEntry.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Time.h"
#include "meta/ColliderButton.h"

REGISTER_COMPONENT(StickmanMenu);

namespace {
std::uint32_t SeedOf(const std::string& path) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (char c : path) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}
}  // namespace

// The names given here are the keys of the scene data, so renaming one breaks the scenes that use
// it.
void StickmanMenu::DeclareFields(FieldVisitor& v) {
  v.Field("_skeleton", _skeleton);
  v.Field("_animUpgrade", _animUpgrade);
  v.Field("_unlocks", _unlocks);
  v.Field("_btnUpgrade", _btnUpgrade);
  v.Method("OnClickUpgrade", [this] { OnClickUpgrade(); });
  v.Method("ShowHint", [this] { ShowHint(); });
  v.Method("HideHint", [this] { HideHint(); });
}

void StickmanMenu::Start() {
  _random.Seed(SeedOf(gameObject().path()));
  _timeIdle = Draw(0.0f, 5.0f);
  _idleDone = true;
  if (ColliderButton* b = _btnUpgrade.get()) {
    Handle<StickmanMenu> self(this);
    // The handle is tested at click time, because the button can outlive this figure.
    b->SetEventClick([self] {
      if (self) self->OnClickUpgrade();
    });
    b->gameObject().SetActive(false);
  }
}

bool StickmanMenu::PlayMenu(const std::string& name, bool loop) {
  SkeletonAnimation* skel = _skeleton.get();
  if (!skel || !skel->skeleton() || !skel->skeleton()->data().FindAnimation(name)) return false;
  TrackEntry* entry = skel->SetAnimation(name, loop);
  // A looping entry gets no Complete handler, so the rest loop started by the handler below
  // doesn't restart itself at each pass.
  if (!entry || loop) return entry != nullptr;
  Handle<StickmanMenu> self(this);
  entry->Complete = [self](TrackEntry&) {
    StickmanMenu* m = self.get();
    if (!m || m->_hasUnlock) return;
    m->_timeIdle = m->Draw(0.0f, 5.0f);
    m->_countIdle = 0.0f;
    m->_idleDone = true;
    m->PlayMenu("Menu Movement/Idle1", true);
  };
  return true;
}

void StickmanMenu::Update() {
  if (_hasUnlock) return;
  _countIdle += Time::deltaTime();
  if (_countIdle < _timeIdle || !_idleDone) return;
  _idleDone = false;
  // Without the idle animations (another skeleton's figure) the figure keeps its own look.
  PlayMenu("Menu Movement/Idle" + std::to_string(Draw(2, 8)), false);
}

void StickmanMenu::ShowHint() {
  if (_btnUpgrade) _btnUpgrade->gameObject().SetActive(true);
}

void StickmanMenu::HideHint() {
  SetHintBool(false);
  if (ColliderButton* b = _btnUpgrade.get(); b && b->gameObject().activeSelf()) b->OnHide();
}

void StickmanMenu::SetHintBool(bool on) {
  if (Animator* a = _animUpgrade.get()) a->SetBool("hint", on);
}
