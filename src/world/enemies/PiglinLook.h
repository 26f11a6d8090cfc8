#pragma once
#include <string>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class Animator;
class SkeletonAnimation;

// Shows the piglin's animator state on its skeleton: whenever the animator enters a state, the
// skeleton loops the animation of the same name ("idle", "run", "attack"), so the club swing
// on screen keeps time with the animator clip whose event strikes.
//
// Scene fields: "_animator" (its own when not set), "_skeleton".
class PiglinLook : public Component {
  COMPONENT(PiglinLook)

 public:
  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  Handle<Animator> _animator;
  Handle<SkeletonAnimation> _skeleton;
  std::string _shown;
};
