/*
 * Reads keyframed clips from JSON and samples them at a given time. Parse reports problems as text
 * in the caller's list and goes on, so a bad curve or event is left out while its neighbours
 * survive. What it keeps meets the rules that Evaluate builds on: at least one key per curve, keys
 * in time order, and the same number of elements in each key of a curve. ClipTime wraps or holds
 * the state's running seconds, and its result is the time that Evaluate expects.
 */
#include "anim/AnimatorClip.h"

#include <algorithm>
#include <cmath>

#include "core/JsonValues.h"
#include "core/Mathf.h"

using nlohmann::json;

namespace {

// A key's ease by name; false when unknown.
bool ParseKeyEase(const std::string& name, AnimatorKey& key) {
  // Step is a flag beside the ease rather than an ease of its own, so it is handled before the
  // name lookups and key.ease keeps its default.
  if (name == "step") {
    key.step = true;
    return true;
  }
  static const struct {
    const char* alias;
    Ease ease;
  } kAliases[] = {
      {"in", Ease::InQuad}, {"out", Ease::OutQuad}, {"inOut", Ease::InOutQuad}, {"smooth", Ease::InOutSine}};
  for (const auto& a : kAliases) {
    if (name == a.alias) {
      key.ease = a.ease;
      return true;
    }
  }
  if (auto e = ParseEase(name)) {
    key.ease = *e;
    return true;
  }
  return false;
}

// Takes the element count from the JSON shape: true becomes 1 with count 1, [0.8, 0.8] gives count
// 2, a colour string gives 4. A list of one number is refused. After a false return `out` may be
// partly filled, as with [1, "x"], so the caller has to discard it.
bool ParseValue(const json& j, AnimatorValue& out) {
  if (j.is_boolean()) {
    out.v[0] = j.get<bool>() ? 1.0f : 0.0f;
    out.count = 1;
    return true;
  }
  if (j.is_number()) {
    out.v[0] = j.get<float>();
    out.count = 1;
    return true;
  }
  if (j.is_string()) {
    auto c = JsonValues::ToColor(j);
    if (!c) return false;
    out.v = {c->r, c->g, c->b, c->a};
    out.count = 4;
    return true;
  }
  if (j.is_array() && j.size() >= 2 && j.size() <= 4) {
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) return false;
      out.v[i] = j[i].get<float>();
    }
    out.count = static_cast<int>(j.size());
    return true;
  }
  return false;
}

// Vector and colour letters share indices, so "scale.r" means the same as "scale.x".
int ElementIndex(const std::string& s) {
  if (s == "x" || s == "r") return 0;
  if (s == "y" || s == "g") return 1;
  if (s == "z" || s == "b") return 2;
  if (s == "w" || s == "a") return 3;
  return -1;
}

// Splits "scale.x", "UIImage.color.a", "alpha" into the curve's target. False when unknown.
bool ParseProperty(const std::string& text, AnimatorCurve& c) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t dot = text.find('.', start);
    parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  // Rejects texts such as "scale." or ".x", whose missing piece the split keeps as an empty
  // string.
  for (const auto& p : parts) {
    if (p.empty()) return false;
  }
  c.propertyName = text;
  const std::string& head = parts[0];
  // Accepts a path that ends at part `at`, leaving element at -1, or one with a single further
  // part that names an element. "UIImage.color.a" with at = 2 gives element 3; a fourth part
  // fails.
  auto takeElement = [&](size_t at) {
    if (parts.size() == at) return true;
    if (parts.size() != at + 1) return false;
    c.element = ElementIndex(parts[at]);
    return c.element >= 0;
  };
  if (head == "position" || head == "scale" || head == "rotation") {
    c.property = head == "position" ? AnimatorProperty::Position
                 : head == "scale"  ? AnimatorProperty::Scale
                                    : AnimatorProperty::Rotation;
    // Transform values have three elements, so "position.w" (index 3) is refused, while the -1 of
    // a whole value passes.
    return takeElement(1) && c.element <= 2;
  }
  if (head == "active") {
    c.property = AnimatorProperty::Active;
    return parts.size() == 1;
  }
  if (head == "color" || head == "alpha") {
    c.property = AnimatorProperty::Field;
    c.field = head;
    return head == "alpha" ? parts.size() == 1 : takeElement(1);
  }
  // "Type.field(.element)" or "Type.enabled".
  if (parts.size() < 2) return false;
  c.component = head;
  if (parts[1] == "enabled" && parts.size() == 2) {
    c.property = AnimatorProperty::Enabled;
    return true;
  }
  c.property = AnimatorProperty::Field;
  c.field = parts[1];
  return takeElement(2);
}

}  // namespace

// Starts from b, so the count comes from b, and a must have at least that many elements in use. t
// is not clamped, which lets an ease that overshoots 1 carry the value past b.
AnimatorValue AnimatorValue::Lerp(const AnimatorValue& a, const AnimatorValue& b, float t) {
  AnimatorValue out = b;
  for (int i = 0; i < b.count; ++i) out.v[i] = a.v[i] + (b.v[i] - a.v[i]) * t;
  return out;
}

// Outside the keyed range the first or last value is held, so a curve with one key is constant.
AnimatorValue AnimatorCurve::Evaluate(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Keys are few; a linear scan keeps this simple.
  size_t i = 0;
  while (i + 1 < keys.size() && keys[i + 1].time <= time) ++i;
  // The early returns leave time strictly between the first and last key, so the scan stops before
  // the last one and i + 1 is valid. Where keys share a time the later one starts the segment:
  // with keys at 0, 0.2, 0.2 and 0.5, time 0.2 gives i = 2, which makes a jump.
  const AnimatorKey& a = keys[i];
  const AnimatorKey& b = keys[i + 1];
  if (discrete() || a.step) return a.value;
  const float span = b.time - a.time;
  // Between keys at 0.1 and 0.3, time 0.2 gives u = 0.5, which the earlier key's ease then
  // reshapes.
  const float u = span > 0.0f ? (time - a.time) / span : 1.0f;
  return AnimatorValue::Lerp(a.value, b.value, EaseEvaluate(a.ease, u));
}

// With length 0.3, a state time of 0.75 gives about 0.15 when looping and 0.3 otherwise. A looping
// clip that reaches its length exactly is back at 0. The first test also keeps fmod from dividing
// by zero.
float AnimatorClip::ClipTime(float stateTime) const {
  if (length <= 0.0f) return 0.0f;
  if (!loop) return std::min(stateTime, length);
  // fmod keeps the sign of its first argument, so negative times are raised to 0 beforehand.
  const float t = std::fmod(std::max(stateTime, 0.0f), length);
  return t;
}

// Returns a clip even on failure: input that is not an object yields an empty clip that still
// carries its name, so it can be found by that name.
AnimatorClip AnimatorClip::Parse(const json& j, const std::string& name, const std::string& where,
                                 std::vector<std::string>& errors) {
  AnimatorClip clip;
  clip.name = name;
  const std::string at = where + ", clip '" + name + "'";
  if (!j.is_object()) {
    errors.push_back(at + ": expected an object");
    return clip;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() != "length" && it.key() != "loop" && it.key() != "curves" && it.key() != "events") {
      errors.push_back(at + ": unknown key '" + it.key() + "'");
    }
  }
  if (j.contains("loop")) {
    if (j["loop"].is_boolean()) {
      clip.loop = j["loop"].get<bool>();
    } else {
      errors.push_back(at + ": 'loop' must be true or false");
    }
  }
  // Latest time among the curves and events that are kept; rejected ones do not stretch the clip.
  float last = 0.0f;
  if (j.contains("curves")) {
    const json& curves = j["curves"];
    if (!curves.is_array()) errors.push_back(at + ": 'curves' must be a list");
    for (size_t ci = 0; curves.is_array() && ci < curves.size(); ++ci) {
      const json& cj = curves[ci];
      const std::string cat = at + ", curves[" + std::to_string(ci) + "]";
      AnimatorCurve curve;
      if (!cj.is_object() || !cj.contains("property") || !cj["property"].is_string() ||
          (cj.contains("path") && !cj["path"].is_string())) {
        errors.push_back(cat + ": expected {\"path\", \"property\", \"keys\"}");
        continue;
      }
      curve.path = cj.value("path", std::string());
      if (!ParseProperty(cj["property"].get<std::string>(), curve)) {
        errors.push_back(cat + ": unknown property '" + cj["property"].get<std::string>() + "'");
        continue;
      }
      if (!cj.contains("keys") || !cj["keys"].is_array() || cj["keys"].empty()) {
        errors.push_back(cat + ": 'keys' must be a list of [time, value]");
        continue;
      }
      bool ok = true;
      for (size_t ki = 0; ki < cj["keys"].size(); ++ki) {
        const json& kj = cj["keys"][ki];
        AnimatorKey key;
        const json* t = nullptr;
        const json* v = nullptr;
        const json* e = nullptr;
        if (kj.is_array() && (kj.size() == 2 || kj.size() == 3)) {
          t = &kj[0];
          v = &kj[1];
          if (kj.size() == 3) e = &kj[2];
        } else if (kj.is_object() && kj.contains("time") && kj.contains("value")) {
          t = &kj["time"];
          v = &kj["value"];
          if (kj.contains("ease")) e = &kj["ease"];
        }
        const std::string kat = cat + ", keys[" + std::to_string(ki) + "]";
        // t and v are set together, so testing t also guards the use of *v.
        if (!t || !t->is_number() || !ParseValue(*v, key.value)) {
          errors.push_back(kat + ": expected [time, value(, ease)]");
          ok = false;
          break;
        }
        // Clamping comes before the order check, so keys at -1 and -2 both land on 0 and pass as
        // equal.
        key.time = std::max(0.0f, t->get<float>());
        // A bad ease costs just the shaping, and the key stays. The other key faults drop the
        // whole curve.
        if (e && !(e->is_string() && ParseKeyEase(e->get<std::string>(), key))) {
          errors.push_back(kat + ": unknown ease " + e->dump() + "; linear used");
        }
        // Lerp works element by element, so a colour string (4 numbers) cannot follow [1, 1, 1] (3
        // numbers).
        if (!curve.keys.empty() && key.value.count != curve.keys.front().value.count) {
          errors.push_back(kat + ": value has a different number of elements than the first key");
          ok = false;
          break;
        }
        // Equal times pass, which allows a jump; a step back would break the scan in Evaluate.
        if (!curve.keys.empty() && key.time < curve.keys.back().time) {
          errors.push_back(kat + ": keys must be in time order");
          ok = false;
          break;
        }
        curve.keys.push_back(key);
      }
      if (!ok) continue;
      last = std::max(last, curve.keys.back().time);
      clip.curves.push_back(std::move(curve));
    }
  }
  if (j.contains("events")) {
    const json& events = j["events"];
    if (!events.is_array()) errors.push_back(at + ": 'events' must be a list");
    for (size_t ei = 0; events.is_array() && ei < events.size(); ++ei) {
      const json& ej = events[ei];
      if (!ej.is_object() || !ej.contains("time") || !ej["time"].is_number() || !ej.contains("method") ||
          !ej["method"].is_string()) {
        errors.push_back(at + ", events[" + std::to_string(ei) + "]: expected {\"time\", \"method\"(, \"arg\")}");
        continue;
      }
      AnimatorEvent ev;
      ev.time = std::max(0.0f, ej["time"].get<float>());
      ev.method = ej["method"].get<std::string>();
      if (ej.contains("arg")) {
        ev.hasArg = true;
        // Arguments that are not strings are passed as their JSON text, so 1 becomes "1" and true
        // becomes "true".
        ev.arg = ej["arg"].is_string() ? ej["arg"].get<std::string>() : ej["arg"].dump();
      }
      last = std::max(last, ev.time);
      clip.events.push_back(std::move(ev));
    }
    // Unlike keys, events may be listed in any order. The stable sort keeps those with equal times
    // in file order.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimatorEvent& a, const AnimatorEvent& b) { return a.time < b.time; });
  }
  clip.length = last;
  // A given length replaces the derived one and may be shorter: with length 0.2, ClipTime does not
  // pass 0.2 and a key at 0.3 is not reached. An invalid length leaves the derived one in place.
  if (j.contains("length")) {
    if (j["length"].is_number() && j["length"].get<float>() >= 0.0f) {
      clip.length = j["length"].get<float>();
    } else {
      errors.push_back(at + ": 'length' must be a number of seconds");
    }
  }
  return clip;
}
