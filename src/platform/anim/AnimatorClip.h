#pragma once
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "anim/Ease.h"

// A keyframe value: 1 to 4 numbers (a float, a bool as 0/1, a vector, a colour).
struct AnimatorValue {
  std::array<float, 4> v{};
  int count = 1;
  static AnimatorValue Lerp(const AnimatorValue& a, const AnimatorValue& b, float t);
};

struct AnimatorKey {
  float time = 0.0f;  // seconds from the start of the clip
  AnimatorValue value;
  Ease ease = Ease::Linear;  // of the segment to the next key
  bool step = false;         // hold this value until the next key
};

// What a curve drives on its object.
enum class AnimatorProperty {
  Position,  // Transform local position (for UI elements: the offset added to the layout)
  Scale,     // Transform local scale
  Rotation,  // Transform local Euler angles, degrees (a single number: about z)
  Active,    // the object's active flag (stepped)
  Enabled,   // a component's enabled flag (stepped): "Type.enabled"
  Field,     // a declared field of a component: "Type.field", "color", "alpha"
};

// One animated property of the object at `path` below the animator's object ("" = itself).
struct AnimatorCurve {
  std::string path;
  std::string propertyName;  // as written, for messages
  AnimatorProperty property = AnimatorProperty::Position;
  std::string component;  // Field/Enabled: the component's type name, "" for the first that fits
  std::string field;      // Field: the declared field name ("alpha": a float "alpha" or the colour's alpha)
  int element = -1;       // one element (x, y, z / r, g, b, a) or -1 for the whole value
  std::vector<AnimatorKey> keys;
  bool discrete() const { return property == AnimatorProperty::Active || property == AnimatorProperty::Enabled; }
  AnimatorValue Evaluate(float time) const;
};

// An operation called on the animator's object (GameObject::SendMessage) when the clip's time
// passes `time`.
struct AnimatorEvent {
  float time = 0.0f;
  std::string method;
  std::string arg;
  bool hasArg = false;
};

// Keyframed properties and events over a stretch of time, played by an Animator state.
//
//   {"length": 0.3, "loop": false,
//    "curves": [{"path": "", "property": "scale", "keys": [[0, [0.8, 0.8], "outBack"], [0.3, [1, 1]]]},
//               {"path": "Glow", "property": "UIImage.color.a", "keys": [[0, 0], [0.3, 1]]}],
//    "events": [{"time": 0.3, "method": "OnShown", "arg": "1"}]}
//
// A key is [time, value] or [time, value, ease], or {"time", "value", "ease"}. Values: a number,
// true/false, [x, y(, z(, w))], or a colour "#RRGGBB(AA)". The ease shapes the segment from
// that key to the next: "step" (hold), "linear" (the default), any tween ease name ("OutBack",
// "InOutSine", ...), or the short names "in", "out", "inOut" (quadratic) and "smooth". `length` defaults to the last
// key or event time. Properties: position, scale, rotation (+ ".x", ".y", ".z"), active, color,
// alpha (a component's float "alpha", else the alpha of its "color"), "Type.field" with an
// optional element (".x" .. ".z", ".r" .. ".a"), and "Type.enabled".
class AnimatorClip {
 public:
  std::string name;
  float length = 0.0f;
  bool loop = false;
  std::vector<AnimatorCurve> curves;
  std::vector<AnimatorEvent> events;

  // The clip's own time for `stateTime` seconds since the state began (wrapped or held).
  float ClipTime(float stateTime) const;
  // Reads a clip; problems are appended to `errors` (prefixed with `where`) and the parts that
  // are bad are left out.
  static AnimatorClip Parse(const nlohmann::json& j, const std::string& name, const std::string& where,
                            std::vector<std::string>& errors);
};
