#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class GameObject;

// Opens the settings panel from the home menu: a press on the button on this object activates
// "_panel" (the panel plays its own "show" when it becomes active). "_panel" may be absent.
class SettingButton : public Component {
  COMPONENT(SettingButton)
 public:
  void DeclareFields(FieldVisitor& v) override;
  void Open();

 protected:
  void Start() override;

 private:
  Handle<GameObject> _panel;
};
