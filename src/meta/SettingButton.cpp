/*
 * Wires the Button on its own object to Open when it starts; with no Button there, the panel can
 * still be opened through the "Open" scene method.
 */
#include "meta/SettingButton.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "ui/Button.h"

REGISTER_COMPONENT(SettingButton);

void SettingButton::DeclareFields(FieldVisitor& v) {
  v.Field("_panel", _panel);
  v.Method("Open", [this] { Open(); });
}

void SettingButton::Start() {
  Button* button = gameObject().GetComponent<Button>();
  if (!button) return;
  Handle<SettingButton> self(this);
  button->onClick().AddListener([self] {
    if (self) self->Open();
  });
}

void SettingButton::Open() {
  if (_panel) _panel->SetActive(true);
}
