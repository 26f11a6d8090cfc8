/*
 * Switches between shop categories so that button flags and panels follow one index. Clicks, the
 * scene operation, OnEnable and Start end in OnClickCategory, which stores the index and updates
 * both lists. Disabling the frame makes the hero picker reload the saved hero.
 */
#include "collection/ShopCtrl.h"

#include <cstdlib>

#include "anim/Animator.h"
#include "collection/PickSkinCtrl.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "services/AdsManager.h"
#include "ui/Button.h"

REGISTER_COMPONENT(ShopCtrl);

void ShopCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_btnCategories", _btnCategories);
  v.Field("_pnCategories", _pnCategories);
  v.Field("_pickSkin", _pickSkin);
  // atoi turns an argument that isn't a number into 0, which selects the first category.
  v.MethodArg("OnClickCategory", [this](const std::string& arg) { OnClickCategory(std::atoi(arg.c_str())); });
}

void ShopCtrl::Start() {
  Handle<ShopCtrl> self(this);
  for (size_t i = 0; i < _btnCategories.size(); ++i) {
    if (!_btnCategories[i]) continue;
    const int n = static_cast<int>(i);
    _btnCategories[i]->onClick().AddListener([self, n] {
      if (self) self->OnClickCategory(n);
    });
  }
  // The buttons' animators wake after the frame's first OnEnable: their flags are set again.
  OnClickCategory(_category);
}

void ShopCtrl::OnEnable() {
  OnClickCategory(0);
  if (AdsManager* ads = AdsManager::Instance()) ads->OnHideBanner();
}

void ShopCtrl::OnDisable() {
  // Reads the saved hero again, as it may have changed while the frame was open.
  if (PickSkinCtrl* pick = _pickSkin.get()) pick->OnUpdateSelected();
}

void ShopCtrl::OnClickCategory(int n) {
  _category = n;
  for (size_t i = 0; i < _btnCategories.size(); ++i) {
    if (!_btnCategories[i]) continue;
    // An animator that has not woken yet gets the flag from Start.
    Animator* anim = _btnCategories[i]->gameObject().GetComponent<Animator>();
    if (anim && anim->controller()) {
      anim->SetBool("show", static_cast<int>(i) == n);
    }
  }
  for (size_t i = 0; i < _pnCategories.size(); ++i) {
    // An index outside the list hides each panel that exists.
    if (GameObject* panel = _pnCategories[i].get()) panel->SetActive(static_cast<int>(i) == n);
  }
}
