#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class SkeletonAnimation;
class SpriteRenderer;

// The caged friend, on the "Finish"-tagged exit object whose name contains "Imprision". It is
// tinted purple from its first frame. When the hero finishes there it calls OnOpenLock: the
// lock fades out over 0.5 s, then the friend cheers with "Win1", "Win2" or "Win3" (equal
// chances, from the game's random source). The tint stays.
//
// Scene fields: "_skeleton" (SkeletonAnimation of the friend), "_lockIron" (SpriteRenderer of
// the lock); each may be absent.
// Scene operations: "OnOpenLock".
class ImprisionCtrl : public Component {
  COMPONENT(ImprisionCtrl)

 public:
  static constexpr float kFadeSeconds = 0.5f;

  void OnOpenLock();

  // Set once the friend has started cheering.
  bool freed() const { return _freed; }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;

 private:
  void Cheer();

  Handle<SkeletonAnimation> _skeleton;
  Handle<SpriteRenderer> _lockIron;
  bool _opening = false;
  bool _freed = false;
};
