#pragma once
#include <string>

#include <nlohmann/json.hpp>

// Writes JSON for people: small objects and arrays stay on one line, larger ones open up
// with one member per line, so a data file reads well and diffs by key. Numbers are
// rounded to 4 decimals.
class JsonText {
 public:
  static std::string Write(const nlohmann::ordered_json& j);
};
