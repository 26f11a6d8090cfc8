#include "anim/AnimatorSystem.h"

#include <vector>

#include "anim/Animator.h"
#include "core/Handle.h"

void AnimatorSystem::AfterUpdate() {
  // Handles: an animator's event may destroy or disable another animator.
  std::vector<Handle<Animator>> running;
  running.reserve(Animator::Running().size());
  for (Animator* a : Animator::Running()) running.emplace_back(a);
  for (auto& h : running) {
    Animator* a = h.get();
    if (a && a->isActiveAndEnabled()) a->Tick(a->FrameDelta());
  }
}
