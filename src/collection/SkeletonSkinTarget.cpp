/*
 * Builds one skin out of several named parts and puts it on a skeleton reached in one of two ways.
 * The constructor used sets exactly one of the two pointers, and each call branches on which it
 * is. The branches differ in who keeps the composed skin alive: the component takes it over, while
 * for a bare skeleton it stays in this object.
 */
#include "collection/SkeletonSkinTarget.h"

#include "anim/Skeleton.h"
#include "anim/SkeletonAnimation.h"
#include "anim/SkeletonData.h"
#include "anim/Skin.h"

SkeletonSkinTarget::SkeletonSkinTarget(SkeletonAnimation& animation) : _animation(&animation) {}

SkeletonSkinTarget::SkeletonSkinTarget(Skeleton& skeleton) : _skeleton(&skeleton) {}

SkeletonSkinTarget::~SkeletonSkinTarget() = default;

const Skeleton* SkeletonSkinTarget::skeleton() const {
  if (_animation) return _animation->skeleton();
  return _skeleton;
}

bool SkeletonSkinTarget::HasSkin(const std::string& name) const {
  const Skeleton* s = skeleton();
  // The skeleton pointer can be null for a component, in which case no name is found.
  return s && s->data().FindSkin(name) != nullptr;
}

void SkeletonSkinTarget::SetComposedSkin(const std::string& newSkin, const std::vector<std::string>& parts) {
  if (_animation) {
    if (!_animation->valid()) return;
    auto skin = std::make_unique<Skin>(newSkin);
    for (const std::string& part : parts) {
      if (const Skin* s = _animation->skeleton()->data().FindSkin(part)) skin->AddSkin(*s);
    }
    _animation->SetCustomSkin(std::move(skin));
    _animation->Refresh();
    return;
  }
  auto skin = std::make_unique<Skin>(newSkin);
  for (const std::string& part : parts) {
    if (const Skin* s = _skeleton->data().FindSkin(part)) skin->AddSkin(*s);
  }
  _skeleton->SetSkin(skin.get());
  _skin = std::move(skin);  // the previous one goes only once the skeleton left it
  // A bare skeleton has no component to refresh it, so the slots are reset here to take their
  // attachments from the new skin.
  _skeleton->SetSlotsToSetupPose();
}
