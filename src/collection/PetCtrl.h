#pragma once
#include <string>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class Button;
class GameObject;
class PetElement;
class UIImage;
class UIText;

// The pet panel: the player brings one pet figure at a time into focus (the picker calls
// OnPetSelected) and its one button unlocks or selects it. Each figure carries its own unlock
// type and price (a PetElement) and the panel keeps the number-form pet keys
// ("pet-opened-10", "watch-ads-pet-10"); it shares "pet-selected" with the pet shop. Unlocking
// here does not select; a second tap does.
//
// Scene fields: "_btnSelect" (the button; its image takes the backgrounds), "_txtSelect",
// "_sprSelected", "_sprCanSelect", "_sprOpenCoin", "_sprOpenAds" (sprite names), "_icAds" (the
// ad mark). Scene operations: "OnSelectPet", "OnBackToMenu", "OnShow" (opens the panel behind
// the loading curtain: the home menu's pets button).
class PetCtrl : public Component {
  COMPONENT(PetCtrl)
 public:
  void DeclareFields(FieldVisitor& v) override;

  void OnPetSelected(GameObject& figure);
  void OnSelectPet();
  void OnBackToMenu();
  void OnShow();

  const PetElement* element() const { return _element.get(); }
  bool hasOpen() const { return _hasOpen; }
  int petSelected() const { return _petSelected; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Look(const std::string& sprite, const std::string& text, bool adMark);

  Handle<Button> _btnSelect;
  Handle<UIText> _txtSelect;
  std::string _sprSelected;
  std::string _sprCanSelect;
  std::string _sprOpenCoin;
  std::string _sprOpenAds;
  Handle<GameObject> _icAds;
  bool _hasOpen = false;
  int _petSelected = 0;
  Handle<PetElement> _element;
};
