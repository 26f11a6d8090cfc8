#pragma once
#include <functional>
#include <string>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/RandomSource.h"

class GameObject;
class Rigidbody2D;
class SkeletonAnimation;

// A stick figure that walks to and fro on the home screen: it walks to a random point of its
// range (-5 to 6 world units from where it stands in the scene), stands there 5 to 10 s with an
// idle variation every 0 to 2 s, and walks on. OnMoveToMineCraft sends it running to its icon,
// into which it jumps; the icon then shows and the start callback (when one is set) runs, and the
// figure stays there until it is shown again. It draws from its own random stream, so its walk
// never shifts the draws of the rest of the game.
//
// Scene fields: "_mineCraftIcon", "_animWalk" (initially "Menu Movement/Walk"). The rigid body
// (kinematic: the figure sets its speed) is on its object, the skeleton on it or a child (which
// turns to face the way it walks). Scene operation: "OnMoveToMineCraft".
class OrangeCtrl : public Component {
  COMPONENT(OrangeCtrl)
 public:
  void DeclareFields(FieldVisitor& v) override;

  void OnMoveToMineCraft();
  void OnSetEvtStart(std::function<void()> callback) { _evtStartGame = std::move(callback); }

  bool isMove() const { return _isMove; }
  bool moveToIcon() const { return _moveToIcon; }
  bool startGame() const { return _startGame; }
  // The x it walks to, in the world.
  float targetX() const { return _origin + _target; }

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void SetSpeedX(float vx);
  void Play(const std::string& name, bool loop);
  void PickTarget();

  Handle<GameObject> _mineCraftIcon;
  Handle<SkeletonAnimation> _skeleton;
  Handle<Rigidbody2D> _myRigid;
  float _countIdle = 0.0f;
  float _timeIdle = 0.0f;
  float _target = 0.0f;
  bool _isMove = false;
  float _countFree = 0.0f;
  float _timeFree = 0.0f;
  bool _freeDone = false;
  bool _moveToIcon = false;
  bool _startGame = false;
  std::function<void()> _evtStartGame;
  std::string _animWalk = "Menu Movement/Walk";
  float _origin = 0.0f;
  bool _hasOrigin = false;
  RandomSource _random;
};
