/*
 * Brings two sources of a press, the polled collider and the scene operation, together in `Press`,
 * which plays the sound, runs the callback and then triggers the animation. The owner sets the
 * price and the callback from outside. Hiding takes two stages, an animation and then a coroutine
 * that switches the object off.
 */
#include "meta/ColliderButton.h"

#include <string>

#include "anim/Animator.h"
#include "collection/Unlock.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "meta/SoundManager.h"
#include "meta/WorldPress.h"
#include "physics/Collider2D.h"
#include "render/Camera.h"
#include "ui/UIText.h"

REGISTER_COMPONENT(ColliderButton);

void ColliderButton::DeclareFields(FieldVisitor& v) {
  v.Field("_icAds", _icAds);
  v.Field("_txtPrice", _txtPrice);
  v.Field("_uiCam", _uiCam);
  v.Method("Press", [this] { Press(); });
  v.Method("OnHide", [this] { OnHide(); });
}

void ColliderButton::Awake() {
  _myAnim.Reset(gameObject().GetComponent<Animator>());
  _collider.Reset(gameObject().GetComponent<Collider2D>());
}

void ColliderButton::OnEnable() {
  if (Animator* anim = _myAnim.get()) anim->Play("show");
}

void ColliderButton::Update() {
  if (Collider2D* c = _collider.get(); c && WorldPress::PressedOn(_uiCam.get(), *c)) Press();
}

void ColliderButton::Press() {
  if (SoundManager* s = SoundManager::Instance()) s->OnPlaySound(SoundType::Click);
  if (_evtClick) _evtClick();
  if (Animator* anim = _myAnim.get()) anim->SetTrigger("click");
}

void ColliderButton::OnSetPrice(const Unlock& type) {
  if (type.IsAd()) {
    if (_icAds) _icAds->SetActive(true);
    if (_txtPrice) _txtPrice->SetText("WATCH AD");
  } else {
    if (_icAds) _icAds->SetActive(false);
    if (_txtPrice) _txtPrice->SetText(std::to_string(type.Price) + " <sprite=3>");
  }
}

void ColliderButton::OnHide() {
  // A coroutine needs an active object, so under a hidden parent the button is switched off at
  // once. This also keeps it from reappearing with the parent.
  if (!gameObject().activeInHierarchy()) {
    gameObject().SetActive(false);
    return;
  }
  if (Animator* anim = _myAnim.get()) anim->Play("hide");
  StartCoroutine(IEHide());
}

Routine ColliderButton::IEHide() {
  co_await WaitForSeconds(0.55f);
  gameObject().SetActive(false);
}
