#pragma once
#include <vector>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class Button;
class GameObject;
class PickSkinCtrl;

// The shop frame: one button per category (skins, weapons, pets) and its panel; one panel is
// shown at a time. Opening the frame shows the first category; closing it puts the home
// screen's hero carousel back on the selected hero.
//
// Scene fields: "_btnCategories", "_pnCategories" (same order and length), "_pickSkin"
// (optional). Scene operations: "OnClickCategory" (arg: the index).
class ShopCtrl : public Component {
  COMPONENT(ShopCtrl)
 public:
  void DeclareFields(FieldVisitor& v) override;
  void OnClickCategory(int n);
  int category() const { return _category; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Handle<Button>> _btnCategories;
  std::vector<Handle<GameObject>> _pnCategories;
  Handle<PickSkinCtrl> _pickSkin;
  int _category = 0;
};
