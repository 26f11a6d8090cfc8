#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Color.h"
#include "Vector2.h"
#include "Vector3.h"

// Reading and writing the small value types of scene data.
//   vector: [x, y] or [x, y, z]; colour: "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
namespace JsonValues {
std::optional<Vector2> ToVector2(const nlohmann::json& j);
std::optional<Vector3> ToVector3(const nlohmann::json& j);
std::optional<Color> ToColor(const nlohmann::json& j);
nlohmann::json FromVector2(Vector2 v);
nlohmann::json FromVector3(Vector3 v);
nlohmann::json FromColor(Color c);
// A short description of a JSON value's kind for messages ("a string", "an array", ...).
std::string KindOf(const nlohmann::json& j);
}  // namespace JsonValues
