/*
 * Builds a state machine description from a controller's JSON text and answers lookups on it.
 * Parse works in a fixed order because names are replaced by indices into lists filled earlier:
 * parameters and clips, then the states that use clips, then the default state, then the
 * transitions that use states and parameters. Problems go to the caller's error list and a faulty
 * entry is usually dropped, which can make later entries that name it fail too. Without one usable
 * state the result is null. The finished controller is handed out as const, so its indices stay
 * valid.
 */
#include "anim/AnimatorController.h"
#include "core/JsonText.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// Strips spaces but not tabs or line breaks; text made of spaces alone gives an empty string.
std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  const size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

// Turns one condition text into a parameter index, a mode and, for comparisons, a threshold:
// "speed > 0.5" gives the index of speed, Greater and 0.5, and "!open" gives IfNot. The
// controller's parameters must already be filled in. After a false return `out` may hold a partial
// result.
bool ParseCondition(const std::string& textIn, const AnimatorController& c, AnimatorCondition& out,
                    std::string& error) {
  const std::string text = Trim(textIn);
  static const struct {
    const char* op;
    AnimatorConditionMode mode;
  } kOps[] = {{"==", AnimatorConditionMode::Equals},
              {"!=", AnimatorConditionMode::NotEqual},
              {">", AnimatorConditionMode::Greater},
              {"<", AnimatorConditionMode::Less}};
  // Operators are tried first, and text containing none of them is read as a plain or negated name
  // below. There is no >= or <=: "hp >= 3" matches ">" and then fails, because "= 3" is not a
  // number.
  for (const auto& op : kOps) {
    const size_t at = text.find(op.op);
    if (at == std::string::npos) continue;
    const std::string name = Trim(text.substr(0, at));
    const std::string num = Trim(text.substr(at + std::string(op.op).size()));
    out.param = c.FindParam(name);
    if (out.param < 0) {
      error = "unknown parameter '" + name + "'";
      return false;
    }
    const AnimatorParamType type = c.params[static_cast<size_t>(out.param)].type;
    if (type != AnimatorParamType::Int && type != AnimatorParamType::Float) {
      error = "'" + name + "' is not a number parameter";
      return false;
    }
    char* end = nullptr;
    out.threshold = std::strtof(num.c_str(), &end);
    // strtof stops at the first character it cannot use, so `end` must reach the end of the text;
    // "5x" is refused. Empty text needs its own test, since there the start and the end are the
    // same place.
    if (num.empty() || end != num.c_str() + num.size()) {
      error = "expected a number after '" + std::string(op.op) + "'";
      return false;
    }
    out.mode = op.mode;
    return true;
  }
  const bool negated = !text.empty() && text[0] == '!';
  // Trimmed again after the '!', so "! open" works too.
  const std::string name = Trim(negated ? text.substr(1) : text);
  out.param = c.FindParam(name);
  if (out.param < 0) {
    error = "unknown parameter '" + name + "'";
    return false;
  }
  const AnimatorParamType type = c.params[static_cast<size_t>(out.param)].type;
  // Triggers are the one type that cannot be negated. A bare int or float name is accepted without
  // an operator.
  if (negated && type == AnimatorParamType::Trigger) {
    error = "a trigger cannot be negated: '" + text + "'";
    return false;
  }
  out.mode = negated ? AnimatorConditionMode::IfNot : AnimatorConditionMode::If;
  return true;
}

}  // namespace

// Exact, case-sensitive match. Parse also calls this while the list is still growing, to detect
// duplicate names.
int AnimatorController::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindParam(std::string_view paramName) const {
  for (size_t i = 0; i < params.size(); ++i) {
    if (params[i].name == paramName) return static_cast<int>(i);
  }
  return -1;
}

// Null for an index out of range, such as -1, and for a state without a clip, so callers must test
// the result. The pointer leads into the clips vector and must not outlive the controller.
const AnimatorClip* AnimatorController::ClipOf(int state) const {
  if (state < 0 || static_cast<size_t>(state) >= states.size()) return nullptr;
  const int clip = states[static_cast<size_t>(state)].clip;
  if (clip < 0 || static_cast<size_t>(clip) >= clips.size()) return nullptr;
  return &clips[static_cast<size_t>(clip)];
}

// Null means that the text was not a JSON object or that no state was usable, with the reason in
// `errors`. A controller can also come back together with errors, when parts were skipped or left
// at their defaults.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(const std::string& text,
                                                                    const std::string& controllerName,
                                                                    const std::string& source,
                                                                    std::vector<std::string>& errors) {
  std::string parseError;
  const std::optional<json> parsed = JsonText::Parse(text, parseError);
  if (!parsed || !parsed->is_object()) {
    errors.push_back(source + ": " + (parsed ? std::string("not valid JSON (an object was expected)") : parseError));
    return nullptr;
  }
  const json& j = *parsed;
  auto c = std::make_shared<AnimatorController>();
  c->name = controllerName;
  static const char* kKeys[] = {"updateMode", "parameters", "default", "states", "clips", "transitions"};
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (std::find(std::begin(kKeys), std::end(kKeys), it.key()) == std::end(kKeys)) {
      errors.push_back(source + ": unknown key '" + it.key() + "'");
    }
  }
  if (j.contains("updateMode")) {
    const json& m = j["updateMode"];
    // Comparing json with a string is false for other JSON types, so a number or null ends in the
    // error branch.
    if (m == "unscaled") {
      c->unscaledTime = true;
    } else if (m != "normal") {
      errors.push_back(source + ": 'updateMode' must be \"normal\" or \"unscaled\"");
    }
  }

  if (j.contains("parameters")) {
    if (!j["parameters"].is_object()) errors.push_back(source + ": 'parameters' must be an object of name: type");
    // nlohmann's json keeps object keys sorted, so parameter indices follow the order of the names
    // and not that of the file. The same goes for the clips below.
    for (auto it = j["parameters"].begin(); j["parameters"].is_object() && it != j["parameters"].end(); ++it) {
      AnimatorParam p;
      p.name = it.key();
      const json& spec = it.value();
      // Takes both "open": "bool" and "open": {"type": "bool", "default": true}. An object without
      // a type yields null, which matches no type name and is reported. The const reference keeps
      // the temporary alive for this pass of the loop.
      const json& typeJ = spec.is_object() ? spec.value("type", json()) : spec;
      static const struct {
        const char* name;
        AnimatorParamType type;
      } kTypes[] = {{"trigger", AnimatorParamType::Trigger},
                    {"bool", AnimatorParamType::Bool},
                    {"int", AnimatorParamType::Int},
                    {"float", AnimatorParamType::Float}};
      bool known = false;
      for (const auto& t : kTypes) {
        if (typeJ == t.name) {
          p.type = t.type;
          known = true;
        }
      }
      // Leaving out a parameter also costs the transitions whose conditions name it, since
      // ParseCondition will not find it.
      if (!known) {
        errors.push_back(source + ", parameter '" + p.name + "': type must be trigger, bool, int or float");
        continue;
      }
      if (spec.is_object() && spec.contains("default")) {
        const json& d = spec["default"];
        if (d.is_boolean()) {
          p.defaultValue = d.get<bool>() ? 1.0f : 0.0f;
        } else if (d.is_number()) {
          p.defaultValue = d.get<float>();
        } else {
          errors.push_back(source + ", parameter '" + p.name + "': 'default' must be a number or true/false");
        }
      }
      c->params.push_back(std::move(p));
    }
  }

  if (j.contains("clips")) {
    if (!j["clips"].is_object()) errors.push_back(source + ": 'clips' must be an object of name: clip");
    for (auto it = j["clips"].begin(); j["clips"].is_object() && it != j["clips"].end(); ++it) {
      c->clips.push_back(AnimatorClip::Parse(it.value(), it.key(), source, errors));
    }
  }

  if (!j.contains("states") || !j["states"].is_array() || j["states"].empty()) {
    errors.push_back(source + ": 'states' must be a non-empty list of {\"name\", \"clip\"}");
    return nullptr;
  }
  // Skipped entries take no index: if the second of three states is bad, the third is stored at
  // index 1.
  for (size_t i = 0; i < j["states"].size(); ++i) {
    const json& sj = j["states"][i];
    const std::string at = source + ", states[" + std::to_string(i) + "]";
    if (!sj.is_object() || !sj.contains("name") || !sj["name"].is_string()) {
      errors.push_back(at + ": expected {\"name\", \"clip\"}");
      continue;
    }
    AnimatorState s;
    s.name = sj["name"].get<std::string>();
    // The first definition keeps the name; FindState would not reach a second one.
    if (c->FindState(s.name) >= 0) {
      errors.push_back(at + ": state '" + s.name + "' is defined twice");
      continue;
    }
    if (sj.contains("clip")) {
      const json& clipJ = sj["clip"];
      if (clipJ.is_string()) {
        // The last clip of that name wins. The list already holds the inline clips of earlier
        // states, so a later state can reuse one by giving that state's name.
        for (size_t k = 0; k < c->clips.size(); ++k) {
          if (c->clips[k].name == clipJ.get<std::string>()) s.clip = static_cast<int>(k);
        }
        // The state itself is kept, and ClipOf returns null for it.
        if (s.clip < 0) errors.push_back(at + ": no clip named '" + clipJ.get<std::string>() + "'");
      } else if (clipJ.is_object()) {
        // An inline clip is stored under its state's name. States hold an index rather than a
        // pointer because appending may move the vector's elements.
        c->clips.push_back(AnimatorClip::Parse(clipJ, s.name, source, errors));
        s.clip = static_cast<int>(c->clips.size() - 1);
      } else {
        errors.push_back(at + ": 'clip' must be a clip name or a clip");
      }
    }
    if (sj.contains("speed")) {
      if (sj["speed"].is_number() && sj["speed"].get<float>() >= 0.0f) {
        s.speed = sj["speed"].get<float>();
      } else {
        errors.push_back(at + ": 'speed' must be a number of at least 0");
      }
    }
    c->states.push_back(std::move(s));
  }
  // The list had entries but none was usable, and each has already left an error.
  if (c->states.empty()) return nullptr;

  if (j.contains("default")) {
    // A value that is not a string is treated like an unknown name.
    const int d = j["default"].is_string() ? c->FindState(j["default"].get<std::string>()) : -1;
    if (d < 0) {
      errors.push_back(source + ": 'default' names no state; the first state is used");
    } else {
      c->defaultState = d;
    }
  }

  if (j.contains("transitions")) {
    if (!j["transitions"].is_array()) errors.push_back(source + ": 'transitions' must be a list");
    for (size_t i = 0; j["transitions"].is_array() && i < j["transitions"].size(); ++i) {
      const json& tj = j["transitions"][i];
      const std::string at = source + ", transitions[" + std::to_string(i) + "]";
      if (!tj.is_object() || !tj.contains("to") || !tj["to"].is_string()) {
        errors.push_back(at + ": expected {\"from\", \"to\", \"when\"}");
        continue;
      }
      AnimatorTransition t;
      // A missing "from", or one that is not a string, counts as "any" and is stored as -1.
      // FindState returns -1 for unknown names too, so the check below looks at the text to tell
      // them apart.
      const std::string from = tj.contains("from") && tj["from"].is_string() ? tj["from"].get<std::string>() : "any";
      t.from = from == "any" ? -1 : c->FindState(from);
      t.to = c->FindState(tj["to"].get<std::string>());
      if ((from != "any" && t.from < 0) || t.to < 0) {
        errors.push_back(at + ": unknown state '" + (t.to < 0 ? tj["to"].get<std::string>() : from) + "'");
        continue;
      }
      bool ok = true;
      if (tj.contains("when")) {
        const json& when = tj["when"];
        std::vector<std::string> conds;
        if (when.is_string()) {
          conds.push_back(when.get<std::string>());
        } else if (when.is_array()) {
          for (const auto& w : when) {
            if (w.is_string()) {
              conds.push_back(w.get<std::string>());
            } else {
              ok = false;
            }
          }
        } else {
          ok = false;
        }
        if (!ok) errors.push_back(at + ": 'when' must be a condition or a list of conditions");
        // The strings of a faulty list are still parsed, so their own errors are reported in the
        // same load.
        for (const auto& text : conds) {
          AnimatorCondition cond;
          std::string error;
          if (!ParseCondition(text, *c, cond, error)) {
            errors.push_back(at + ": " + error);
            ok = false;
          }
          // Added even after a failed parse, which keeps the "needs conditions" error from
          // appearing on top; `ok` already prevents the transition from being stored.
          t.conditions.push_back(cond);
        }
      }
      if (tj.contains("exitTime")) {
        if (tj["exitTime"].is_number()) {
          t.exitTime = tj["exitTime"].get<float>();
        } else {
          errors.push_back(at + ": 'exitTime' must be a number (1 = the end of the clip)");
        }
      }
      if (tj.contains("duration")) {
        if (tj["duration"].is_number() && tj["duration"].get<float>() >= 0.0f) {
          t.duration = tj["duration"].get<float>();
        } else {
          errors.push_back(at + ": 'duration' must be seconds");
        }
      }
      // Only a literal true counts; 1 or "true" gives false without an error.
      if (tj.contains("toSelf")) t.toSelf = tj["toSelf"] == true;
      // Catches a missing or empty "when", also when a malformed 'exitTime' was refused above.
      if (t.conditions.empty() && !t.exitTime) {
        errors.push_back(at + ": a transition needs conditions or an exit time");
        ok = false;
      }
      // Transitions stay in file order. A bad condition drops the whole transition, while a bad
      // 'duration' just leaves the default.
      if (ok) c->transitions.push_back(std::move(t));
    }
  }
  return c;
}
