/*
 * Ticks the enabled skeleton animations once per AfterUpdate, with the time step each one asks
 * for.
 */
#include "anim/SkeletonAnimationSystem.h"

#include <memory>
#include <vector>

#include "anim/SkeletonAnimation.h"
#include "core/GameObject.h"
#include "core/Engine.h"
#include "core/Handle.h"
#include "core/Time.h"

SkeletonAnimationSystem* SkeletonAnimationSystem::Install(Engine& engine) {
  if (auto* s = engine.GetSystem<SkeletonAnimationSystem>()) return s;
  return engine.AddSystem(std::make_unique<SkeletonAnimationSystem>());
}

void SkeletonAnimationSystem::AfterUpdate() {
  // Callbacks may enable, disable or create skeletons: walk a checked copy of the list.
  std::vector<Handle<SkeletonAnimation>> live;
  live.reserve(SkeletonAnimation::Live().size());
  for (SkeletonAnimation* s : SkeletonAnimation::Live()) live.emplace_back(s);
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  for (auto& h : live) {
    SkeletonAnimation* s = h.get();
    // A handle is null once its component is destroyed, and one disabled by an earlier callback is
    // skipped. Skeletons enabled during this walk are not in the copy and wait for the next pass.
    if (!s || !s->isActiveAndEnabled()) continue;
    s->Tick(s->usesUnscaledTime() ? unscaled : scaled);
  }
}
