#pragma once
#include <memory>
#include <string>
#include <vector>

#include "collection/ISkinTarget.h"

class Skeleton;
class SkeletonAnimation;
class Skin;

// Lets the composed-look builder (Utils::OnInitSkin) dress a real skeleton: a scene's
// SkeletonAnimation or SkeletonGraphic (the component then keeps the composed skin), or a
// bare Skeleton (this target keeps the composed skin, so the skeleton must not be drawn with
// it once the target is gone). The component or skeleton is not owned and must outlive the
// target. A component whose data could not be loaded has no skins: every part is missing.
class SkeletonSkinTarget : public ISkinTarget {
 public:
  explicit SkeletonSkinTarget(SkeletonAnimation& animation);
  explicit SkeletonSkinTarget(Skeleton& skeleton);
  ~SkeletonSkinTarget() override;

  bool HasSkin(const std::string& name) const override;
  // Wears a new skin holding the parts in order (later parts override earlier ones), resets
  // the slots to the setup pose and, for a component, poses it again so the look shows in
  // this frame. A part missing from the data is skipped (callers check HasSkin first).
  void SetComposedSkin(const std::string& newSkin, const std::vector<std::string>& parts) override;

 private:
  const Skeleton* skeleton() const;

  SkeletonAnimation* _animation = nullptr;
  Skeleton* _skeleton = nullptr;
  std::unique_ptr<Skin> _skin;  // the composed skin of a bare skeleton
};
