#pragma once
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "anim/AnimatorClip.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class AnimatorController;

// Which clock an animator follows: the controller file's choice, game time (stops at time
// scale 0), or real time (UI panels that animate while the game is paused).
enum class AnimatorUpdateMode { FromController, Normal, UnscaledTime };
std::span<const char* const> EnumNamesOf(AnimatorUpdateMode);

// Plays an AnimatorController (see there for the file format) on its object: the current
// state's clip drives properties of the object and its children, and its events call
// operations of the object's components (GameObject::SendMessage). Ticked by AnimatorSystem
// after the routines of each frame.
//
// Parameters and Play() may be set at any time, also while the object is inactive; they take
// effect at the next tick. When the object is deactivated the animator returns to its default
// state with its parameters at their defaults (unless keepStateOnDisable), so a panel shown
// again starts over. Unknown states and parameters, and type mismatches, are logged once per
// animator and name, and change nothing.
class Animator final : public Component {
  COMPONENT(Animator)
 public:
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  // Switches to a state now (at the next tick), at a normalized time of its clip.
  void Play(std::string_view state, float normalizedTime = 0.0f);

  // The current state's name ("" without a controller).
  std::string_view currentState() const;
  bool IsInState(std::string_view state) const { return currentState() == state; }
  // Time in the current state as a fraction of its clip (may pass 1 for looping clips).
  float normalizedTime() const;
  bool IsInTransition() const { return _blendDuration > 0.0f && _blendTime < _blendDuration; }

  float speed() const { return _speed; }
  void SetSpeed(float s) { _speed = s < 0.0f ? 0.0f : s; }
  AnimatorUpdateMode updateMode() const { return _updateMode; }
  void SetUpdateMode(AnimatorUpdateMode m) { _updateMode = m; }
  bool usesUnscaledTime() const;

  // Replaces the controller (null: none) and starts its default state.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return _controller.get(); }
  // The controller named in the scene data ("" when none).
  const std::string& controllerName() const { return _controllerName; }

  // Advances by `deltaSeconds` (already on the animator's clock; its speed still applies),
  // takes a due transition and applies the current state's values and events.
  void Tick(float deltaSeconds);
  // The frame's delta on this animator's clock.
  float FrameDelta() const;

  // Animators that are enabled and active, in the order they were enabled (AnimatorSystem).
  static const std::vector<Animator*>& Running();

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Binding {
    Handle<GameObject> object;
    Handle<Component> component;
    std::string field;
    int element = -1;
    bool ok = false;
  };

  void ResetToDefault();
  void Enter(int state, float blendSeconds, float normalizedTime);
  void Bind();
  bool Read(const AnimatorCurve& curve, const Binding& b, AnimatorValue& out) const;
  void Write(const AnimatorCurve& curve, const Binding& b, const AnimatorValue& value);
  void Apply(float clipTime);
  void FireEvents(const AnimatorClip& clip, float from, float to);
  bool TakeTransition();
  bool ConditionHolds(int param, int mode, float threshold) const;
  int Param(std::string_view name, int wantedType, const char* what) const;
  void WarnOnce(const std::string& key, const std::string& message) const;
  std::string Where() const;

  std::string _controllerName;
  float _speed = 1.0f;
  AnimatorUpdateMode _updateMode = AnimatorUpdateMode::FromController;
  bool _keepStateOnDisable = false;

  std::shared_ptr<const AnimatorController> _controller;
  std::vector<float> _values;  // parameter values (triggers and bools as 0/1)
  int _state = -1;
  float _time = 0.0f;        // clip seconds since the state began (not wrapped)
  float _eventFrom = -1.0f;  // events after this time fire on the first tick of a state
  bool _entered = false;     // the state was just entered and not yet ticked
  std::string _pendingPlay;
  float _pendingTime = 0.0f;
  bool _hasPendingPlay = false;
  std::vector<Binding> _bindings;    // one per curve of the current state's clip
  std::vector<AnimatorValue> _from;  // blend start values, per curve
  std::vector<bool> _hasFrom;
  float _blendTime = 0.0f;
  float _blendDuration = 0.0f;
  mutable std::set<std::string> _warned;
};
