/*
 * Copies the menu's effective visibility to a list of objects; without a menu they are hidden.
 */
#include "meta/HomeStage.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"

REGISTER_COMPONENT(HomeStage);

void HomeStage::DeclareFields(FieldVisitor& v) {
  v.Field("_menu", _menu);
  v.Field("_follow", _follow);
}

void HomeStage::Start() { Apply(); }

void HomeStage::LateUpdate() { Apply(); }

void HomeStage::Apply() {
  const bool shown = _menu && _menu->activeInHierarchy();
  for (const Handle<GameObject>& obj : _follow) {
    // Acts only on a difference, avoiding needless switching every frame.
    if (obj && obj->activeSelf() != shown) obj->SetActive(shown);
  }
}
