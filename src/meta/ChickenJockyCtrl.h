#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class GameObject;
class Rigidbody2D;
class SkeletonAnimation;
class UIText;

// The chicken of the home screen: it walks ("Run", 1.5 units/s) to a random x from 2.5 to 8,
// idles ("Idle") for 5 to 10 s, and walks on, facing where it goes. It carries an offer: a tap
// (`OnClickJockey`, bound to its ChickenClick) asks for a rewarded ad and, when earned, pays 200.
//
// Scene fields: "_skeleton", "_contentAds" (the offer bubble, kept readable), "_txtPrice",
// "_icWatchAds"; the body is the one on its object. Scene operation: "OnClickJockey".
class ChickenJockyCtrl : public Component {
  COMPONENT(ChickenJockyCtrl)
 public:
  static constexpr float kMinX = 2.5f;
  static constexpr float kMaxX = 8.0f;
  static constexpr float kSpeed = 1.5f;
  static constexpr int kReward = 200;

  void DeclareFields(FieldVisitor& v) override;
  void OnClickJockey();

  bool IsMoving() const { return _isMove; }
  float Target() const { return _target; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowOffer();
  void PlayAnim(const char* name);

  Handle<SkeletonAnimation> _skeleton;
  Handle<GameObject> _contentAds;
  Handle<UIText> _txtPrice;
  Handle<GameObject> _icWatchAds;
  Handle<Rigidbody2D> _myRigid;
  float _countIdle = 0.0f;
  float _timeIdle = 5.0f;
  float _target = 5.0f;
  bool _isMove = false;
  bool _waitingAd = false;
};
