#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"

// Settings for a UI element and everything under it: an alpha that multiplies the colours
// drawn (panels fade as a whole), whether its buttons can be used, and whether it takes pointer
// hits at all. Nested groups multiply their alphas and combine their flags.
class CanvasGroup final : public Component {
  COMPONENT(CanvasGroup)
 public:
  float alpha() const { return _alpha; }
  void SetAlpha(float a) { _alpha = a; }
  bool interactable() const { return _interactable; }
  void SetInteractable(bool v) { _interactable = v; }
  bool blocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool v) { _blocksRaycasts = v; }

  void DeclareFields(FieldVisitor& v) override;

  // The combined effect of the enabled groups on `obj` and its parents.
  static float AlphaAt(const GameObject& obj);
  static bool InteractableAt(const GameObject& obj);

 private:
  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};
