#pragma once
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "ui/UIPointerHandler.h"

class GameObject;
class PetCtrl;
class UIText;

// The pet panel's carousel: the pet figures (the children of "_figures", each with a
// PetElement) stand in a row and one at a time is brought into focus, large and in the middle,
// its neighbours smaller at the sides, the others hidden. The arrows and a horizontal swipe on
// the stage (this object) step to the next or previous figure, wrapping round; each step hands
// the figure in focus to the pet panel and shows its name. It opens on the selected pet.
//
// Scene fields: "_figures", "_pets" (the PetCtrl), "_txtName" (optional), "_spacing" (canvas
// units between figures), "_sideScale" (the neighbours' scale), "_swipe" (screen pixels a swipe
// must travel). Scene operations: "OnNext", "OnPrev".
class PetPicker : public Component, public UIPointerHandler {
  COMPONENT(PetPicker)
 public:
  void DeclareFields(FieldVisitor& v) override;

  void OnNext();
  void OnPrev();
  // Brings figure i into focus (taken modulo the number of figures).
  void Focus(int i, bool animate = true);
  int focused() const { return _focus; }
  int count() const;
  GameObject* figure(int i) const;

  void OnPointerUp(const PointerEventData& e) override;

 protected:
  void Start() override;

 private:
  void Lay(bool animate);

  Handle<GameObject> _figures;
  Handle<PetCtrl> _pets;
  Handle<UIText> _txtName;
  float _spacing = 420.0f;
  float _sideScale = 0.55f;
  float _swipe = 60.0f;
  int _focus = 0;
};
