/*
 * Polls the animator late in each frame and passes a change of state on to the skeleton, with
 * `_shown` remembering the last name passed.
 */
#include "world/enemies/PiglinLook.h"

#include "anim/Animator.h"
#include "anim/SkeletonAnimation.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"

REGISTER_COMPONENT(PiglinLook);

void PiglinLook::DeclareFields(FieldVisitor& v) {
  v.Field("_animator", _animator);
  v.Field("_skeleton", _skeleton);
}

void PiglinLook::Awake() {
  if (!_animator) _animator.Reset(gameObject().GetComponent<Animator>());
}

void PiglinLook::LateUpdate() {
  Animator* animator = _animator.get();
  SkeletonAnimation* skeleton = _skeleton.get();
  if (!animator || !skeleton) return;
  const std::string_view state = animator->currentState();
  // Setting the same animation again would restart its loop every frame.
  if (state.empty() || state == _shown) return;
  _shown = std::string(state);
  skeleton->SetAnimation(_shown, true);
}
