#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class GameObject;
class ParticleSystem;
class SkeletonAnimation;

// A fan. Running ("On" animation, the wind zone `_boxWind` active, the wind effect playing) or
// stopped ("Off", zone inactive, effect stopped). On its first frame it runs if `_isOpen`.
// The wind's push is the zone's own (an AreaEffector2D on it). `_isOpen` keeps its scene value.
//
// Scene fields: "_isOpen" (bool), "_skelFan" (SkeletonAnimation), "_fxWin" (ParticleSystem),
// "_boxWind" (object); each reference may be absent.
// Scene operations: "OnOpen", "OnStop".
class FanCtrl : public Component {
  COMPONENT(FanCtrl)

 public:
  void OnOpen();
  void OnStop();

  bool isOpen() const { return _isOpen; }
  GameObject* boxWind() const { return _boxWind.get(); }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;

 private:
  bool _isOpen = false;
  Handle<SkeletonAnimation> _skelFan;
  Handle<ParticleSystem> _fxWin;
  Handle<GameObject> _boxWind;
};
