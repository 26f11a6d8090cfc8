#pragma once
#include <functional>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Routine.h"

class Animator;
class Camera;
class Collider2D;
class GameObject;
class UIText;
struct Unlock;

// A price button in the game world (the band's and the home character's hints): a press on
// its collider, seen through `_uiCam` (else the main camera), runs the click callback and fires
// "click". Shows a price in coins or "WATCH AD" with the ad icon.
//
// Scene fields: "_icAds", "_txtPrice", "_uiCam"; its collider and animator are on its object.
// Scene operations: "Press", "OnHide".
class ColliderButton : public Component {
  COMPONENT(ColliderButton)
 public:
  void DeclareFields(FieldVisitor& v) override;

  void OnSetPrice(const Unlock& type);
  void SetEventClick(std::function<void()> callback) { _evtClick = std::move(callback); }
  // Plays "hide" and deactivates the button 0.55 s later.
  void OnHide();
  // What a press on the collider does.
  void Press();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  Routine IEHide();

  Handle<GameObject> _icAds;
  Handle<UIText> _txtPrice;
  Handle<Animator> _myAnim;
  Handle<Camera> _uiCam;
  Handle<Collider2D> _collider;
  std::function<void()> _evtClick;
};
