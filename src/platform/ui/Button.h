#pragma once
#include "core/Color.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/SceneEvent.h"
#include "ui/UIPointerHandler.h"

class UIGraphic;

// A clickable element: a tap released over it calls onClick (bindings from the scene, then
// listeners added in code), when it is interactable and no canvas group above forbids it.
// Its target graphic (the UIGraphic on the same object unless set) is tinted by state:
// pressedColor while held, disabledColor while not interactable.
// Subclasses extend the pointer handlers and call the base handler first; those overriding
// Awake, OnEnable, OnDisable or Update call the base too (it keeps the tint and the state).
class Button : public Component, public UIPointerHandler {
  COMPONENT(Button)
 public:
  bool interactable() const { return _interactable; }
  void SetInteractable(bool v);
  // The own flag and the canvas groups above.
  bool IsInteractable() const override;
  SceneEvent& onClick() { return _onClick; }
  bool isPressed() const { return _pressCount > 0; }
  bool isHovered() const { return _hoverCount > 0; }

  void OnPointerEnter(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Applies the state tint to the target graphic.
  void RefreshTint();

 private:
  bool _interactable = true;
  SceneEvent _onClick;
  Handle<UIGraphic> _targetGraphic;
  Color _pressedColor{0.88f, 0.88f, 0.88f, 1.0f};
  Color _disabledColor{0.62f, 0.62f, 0.62f, 0.8f};
  int _pressCount = 0;  // pointers holding it down
  int _hoverCount = 0;  // pointers over it
};
