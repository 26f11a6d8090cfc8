/*
 * Combines the enabled groups on an object and its ancestors by walking up the parent chain, with
 * no cached result to refresh when a group changes.
 */
#include "ui/CanvasGroup.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::DeclareFields(FieldVisitor& v) {
  v.Field("alpha", _alpha);
  v.Field("interactable", _interactable);
  v.Field("blocksRaycasts", _blocksRaycasts);
}

// Both walk the components directly: they run for every button every frame.
float CanvasGroup::AlphaAt(const GameObject& obj) {
  float a = 1.0f;
  for (const GameObject* g = &obj; g; g = g->parent()) {
    for (const auto& c : g->components()) {
      const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
      // 0.5 on a panel inside a 0.8 parent gives 0.4; with no groups the result stays 1.
      if (group && group->enabled()) a *= group->_alpha;
    }
  }
  return a;
}

bool CanvasGroup::InteractableAt(const GameObject& obj) {
  for (const GameObject* g = &obj; g; g = g->parent()) {
    for (const auto& c : g->components()) {
      const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
      // One blocking group anywhere above decides the answer, so the walk can stop.
      if (group && group->enabled() && !group->_interactable) return false;
    }
  }
  return true;
}
