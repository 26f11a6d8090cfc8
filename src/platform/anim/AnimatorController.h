#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "anim/AnimatorClip.h"

enum class AnimatorParamType { Trigger, Bool, Int, Float };

struct AnimatorParam {
  std::string name;
  AnimatorParamType type = AnimatorParamType::Trigger;
  float defaultValue = 0.0f;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// "show" (a trigger is set, a bool is true, a number is not 0), "!show" (a bool is false),
// "count > 2", "count < 2", "count == 2", "count != 2".
struct AnimatorCondition {
  int param = -1;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  int from = -1;  // -1: from any state
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;  // normalized time of the source state (1 = its clip's end)
  float duration = 0.0f;          // seconds of blending from the values at the switch
  bool toSelf = false;            // an any-state transition may restart the state it leads to
};

struct AnimatorState {
  std::string name;
  int clip = -1;  // index into clips; -1 holds the values as they are
  float speed = 1.0f;
};

// A state machine described in data (assets/animators/<name>.json), shared by every Animator
// that uses it. Immutable once loaded.
//
//   {"updateMode": "unscaled",                 (optional: "normal" game time, the default)
//    "parameters": {"show": "trigger", "open": "bool", "step": {"type": "int", "default": 2}},
//    "default": "hidden",                      (optional: the first state)
//    "states": [{"name": "hidden", "clip": "hidden"}, {"name": "show", "clip": "pop", "speed": 1}],
//    "clips": {"hidden": {...}, "pop": {...}},   (see AnimatorClip)
//    "transitions": [{"from": "any", "to": "show", "when": ["show"]},
//                    {"from": "show", "to": "hidden", "when": ["!open"], "exitTime": 1, "duration": 0.1}]}
//
// Transitions are checked in order, those from any state first; the first whose conditions
// hold (and whose exit time is reached) is taken and the triggers it tested are used up.
// An any-state transition to the state already playing is not taken unless "toSelf": true;
// its triggers are used up all the same.
class AnimatorController {
 public:
  std::string name;
  bool unscaledTime = false;
  std::vector<AnimatorParam> params;
  std::vector<AnimatorState> states;
  std::vector<AnimatorClip> clips;
  std::vector<AnimatorTransition> transitions;
  int defaultState = 0;

  int FindState(std::string_view stateName) const;
  int FindParam(std::string_view paramName) const;
  const AnimatorClip* ClipOf(int state) const;

  // Reads a controller; problems go to `errors` (prefixed with `source`). Null when the text is
  // not a usable controller at all; otherwise what was valid is kept.
  static std::shared_ptr<const AnimatorController> Parse(const std::string& text, const std::string& controllerName,
                                                         const std::string& source, std::vector<std::string>& errors);
};
