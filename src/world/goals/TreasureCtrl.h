#pragma once
#include "anim/Tween.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Routine.h"
#include "vocab/SoundType.h"
#include "physics/ContactCounter.h"
#include "world/base/IAttack.h"

class Collider2D;
class GameObject;
class ParticleSystem;
class SkeletonAnimation;

// The treasure chest whose key opens the exit door. Struck with the sword (the hit contract)
// or touched by the hero, it opens once: "opening" plays, then "opened" loops, and the camera
// routine runs: the hero is frozen (if it is one), 0.3 s later the key effect plays, 1.5 s
// later the camera follows the door and zooms to size 3.5 over 2 s, 1.5 s later the door opens,
// 0.5 s later the camera shakes with the door's burst, and 1.5 s later the camera comes back
// to the hero, zooms back to 5 and the hero may move again (5.3 s in all).
//
// Units: seconds, world units.
// Scene fields: "_doortarget" (the exit door, carrying DoorTargetCtrl), "_skelChest"
// (SkeletonAnimation), "_fxKey" (ParticleSystem); each may be absent.
// Scene operations: "OnTargetDoor" (the camera routine alone).
class TreasureCtrl : public Component, public IAttack {
  COMPONENT(TreasureCtrl)

 public:
  static constexpr float kFreezeWait = 0.3f;
  static constexpr float kKeyWait = 1.5f;
  static constexpr float kDoorZoom = 3.5f;
  static constexpr float kRestZoom = 5.0f;
  static constexpr float kZoomSeconds = 2.0f;
  static constexpr float kLookWait = 1.5f;
  static constexpr float kOpenWait = 0.5f;
  static constexpr float kShakeWait = 1.5f;

  void OnBeHit(int dame, Vector2 direct) override;
  void OnHeadHit() override {}
  void OnLegHit() override {}

  // Runs the camera routine (again) without opening anything.
  void OnTargetDoor();

  bool hasOpen() const { return _hasOpen; }
  GameObject* player() const { return _player.get(); }

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;

 private:
  void Open();
  Routine IETargetDoor();
  static void ZoomTo(float size);
  static void PlaySound(SoundType type);

  Handle<GameObject> _doortarget;
  Handle<SkeletonAnimation> _skelChest;
  Handle<ParticleSystem> _fxKey;
  Handle<GameObject> _player;
  bool _hasOpen = false;
  ContactCounter _touching;
};
