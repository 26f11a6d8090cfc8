#include "JsonValues.h"

#include <cstdio>

namespace JsonValues {

static bool AllNumbers(const nlohmann::json& j) {
  for (auto& e : j) {
    if (!e.is_number()) return false;
  }
  return true;
}

std::optional<Vector2> ToVector2(const nlohmann::json& j) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3 || !AllNumbers(j)) return std::nullopt;
  return Vector2{j[0].get<float>(), j[1].get<float>()};
}

std::optional<Vector3> ToVector3(const nlohmann::json& j) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3 || !AllNumbers(j)) return std::nullopt;
  return Vector3{j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.0f};
}

static int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Color> ToColor(const nlohmann::json& j) {
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
      int hi = HexDigit(s[1 + i * 2]);
      int lo = HexDigit(s[2 + i * 2]);
      if (hi < 0 || lo < 0) return std::nullopt;
      v[i] = static_cast<unsigned>(hi * 16 + lo);
    }
    return Color{v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4) && AllNumbers(j)) {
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
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "an integer";
    case nlohmann::json::value_t::number_float: return "a number";
    default: return "a value";
  }
}

}  // namespace JsonValues
