/*
 * Converts between JSON and the small vector and colour types, and names a JSON value's kind for
 * messages. The To functions check shape and element types before reading, so a mismatch gives
 * nullopt instead of a library exception.
 */
#include "JsonValues.h"

#include <cstdio>

namespace JsonValues {

// Iterating an object would visit its values, so callers test is_array first. An empty array
// passes, which is why they check the size too.
static bool AllNumbers(const nlohmann::json& j) {
  for (auto& e : j) {
    if (!e.is_number()) return false;
  }
  return true;
}

std::optional<Vector2> ToVector2(const nlohmann::json& j) {
  // Three elements are accepted and the third is dropped: [1, 2, 3] gives (1, 2).
  if (!j.is_array() || j.size() < 2 || j.size() > 3 || !AllNumbers(j)) return std::nullopt;
  return Vector2{j[0].get<float>(), j[1].get<float>()};
}

std::optional<Vector3> ToVector3(const nlohmann::json& j) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3 || !AllNumbers(j)) return std::nullopt;
  return Vector3{j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.0f};
}

std::optional<Color> ToColor(const nlohmann::json& j) {
  if (j.is_string()) return Color::FromHex(j.get_ref<const std::string&>());
  if (j.is_array() && (j.size() == 3 || j.size() == 4) && AllNumbers(j)) {
    // A missing alpha means opaque: [1, 0, 0] becomes (1, 0, 0, 1).
    return Color{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
  }
  return std::nullopt;
}

nlohmann::json FromVector2(Vector2 v) { return nlohmann::json::array({v.x, v.y}); }
nlohmann::json FromVector3(Vector3 v) { return nlohmann::json::array({v.x, v.y, v.z}); }
nlohmann::json FromColor(Color c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }

std::string KindOf(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::array: return "an array";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::boolean: return "a boolean";
    // Both integer types share one wording, so 3 is "an integer" while 3.0 is "a number".
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "an integer";
    case nlohmann::json::value_t::number_float: return "a number";
    default: return "a value";
  }
}

}  // namespace JsonValues
