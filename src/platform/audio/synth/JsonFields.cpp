/*
 * Reads typed, range-checked values from a JSON object while noting which keys were asked for. A
 * bad value is reported through Fail and replaced by a fallback, so reading carries on and the
 * caller has to look at the error text. Finish comes after all the reads, since it reports any key
 * that was not asked for.
 */
#include "audio/synth/JsonFields.h"

#include <cmath>
#include <sstream>

namespace {

std::string Format(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace

JsonFields::JsonFields(const nlohmann::json& object, std::string path, std::string& error)
    : _object(object), _path(std::move(path)), _error(error) {
  if (!_object.is_object()) Fail(_path.empty() ? "(top level)" : _path, "expected an object");
}

// Key "time" under path "echo" becomes "echo.time"; at the top level the key stands alone.
std::string JsonFields::PathOf(const std::string& key) const { return _path.empty() ? key : _path + "." + key; }

void JsonFields::Fail(const std::string& path, const std::string& message) {
  // The first problem is kept; later ones are dropped.
  if (_error.empty()) _error = path + ": " + message;
}

bool JsonFields::Has(const char* key) const { return _object.is_object() && _object.contains(key); }

const nlohmann::json* JsonFields::Get(const char* key) {
  // Noted even when the key is absent or its value is bad, so Finish does not also call it
  // unknown.
  _read.insert(key);
  if (!Has(key)) return nullptr;
  return &_object.at(key);
}

float JsonFields::Number(const char* key, float fallback, float min, float max) {
  const nlohmann::json* v = Get(key);
  if (!v) return fallback;
  if (!v->is_number()) {
    Fail(PathOf(key), "expected a number");
    return fallback;
  }
  const double d = v->get<double>();
  // NaN passes both range comparisons, so it needs the finite test.
  if (!std::isfinite(d) || d < min || d > max) {
    Fail(PathOf(key), "must be between " + Format(min) + " and " + Format(max) + " (got " + Format(d) + ")");
    return fallback;
  }
  return static_cast<float>(d);
}

float JsonFields::RequiredNumber(const char* key, float min, float max) {
  if (!Has(key)) {
    _read.insert(key);
    Fail(PathOf(key), "is required");
    return min;
  }
  // The key exists here, so min is returned as the fallback just for a bad value.
  return Number(key, min, min, max);
}

int JsonFields::Integer(const char* key, int fallback, int min, int max) {
  const nlohmann::json* v = Get(key);
  if (!v) return fallback;
  // Judged by how the number is written: 3.0 is refused, 3 is accepted.
  if (!v->is_number_integer()) {
    Fail(PathOf(key), "expected a whole number");
    return fallback;
  }
  // Read wide and checked before narrowing, so 5000000000 is reported as out of range instead of
  // wrapping.
  const auto i = v->get<long long>();
  if (i < min || i > max) {
    Fail(PathOf(key),
         "must be between " + std::to_string(min) + " and " + std::to_string(max) + " (got " + std::to_string(i) + ")");
    return fallback;
  }
  return static_cast<int>(i);
}

bool JsonFields::Bool(const char* key, bool fallback) {
  const nlohmann::json* v = Get(key);
  if (!v) return fallback;
  if (!v->is_boolean()) {
    Fail(PathOf(key), "expected true or false");
    return fallback;
  }
  return v->get<bool>();
}

std::string JsonFields::String(const char* key, const std::string& fallback) {
  const nlohmann::json* v = Get(key);
  if (!v) return fallback;
  if (!v->is_string()) {
    Fail(PathOf(key), "expected a string");
    return fallback;
  }
  return v->get<std::string>();
}

std::string JsonFields::RequiredString(const char* key) {
  if (!Has(key)) {
    _read.insert(key);
    Fail(PathOf(key), "is required");
    return "";
  }
  return String(key, "");
}

void JsonFields::Finish() {
  // The constructor has already reported this case.
  if (!_object.is_object()) return;
  for (const auto& item : _object.items()) {
    if (!_read.contains(item.key())) {
      Fail(PathOf(item.key()), "unknown field");
      return;
    }
  }
}
