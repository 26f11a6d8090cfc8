#pragma once
#include <vector>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class GameObject;

// Shows the home screen's other parts (its world with the band and the chicken, the band
// controls) exactly while the home menu is shown, whoever opens or closes the menu. Checked
// after every frame's updates, so they appear and go with the menu in the same frame.
//
// Scene fields: "_menu", "_follow" (the objects shown with it).
class HomeStage : public Component {
  COMPONENT(HomeStage)
 public:
  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Apply();

  Handle<GameObject> _menu;
  std::vector<Handle<GameObject>> _follow;
};
