/*
 * Rounds a copy of the JSON tree, then prints it recursively, opening a container over several
 * lines only when its one-line form does not fit.
 */
#include "JsonText.h"

#include <cmath>

namespace {
constexpr size_t kLineWidth = 110;

// Floats written from single precision carry noise (0.800000011920929); 4 decimals is
// finer than anything drawn.
void Round(nlohmann::ordered_json& j) {
  if (j.is_number_float()) {
    double r = std::round(j.get<double>() * 10000.0) / 10000.0;
    // A tiny negative such as -0.00001 rounds to -0.0, which compares equal to 0.0, so this keeps
    // a stray minus sign out of the text.
    j = r == 0.0 ? 0.0 : r;
  } else if (j.is_structured()) {
    for (auto& v : j) Round(v);
  }
}

void Emit(const nlohmann::ordered_json& j, size_t indent, std::string& out) {
  std::string flat = j.dump();
  // Scalars and empty containers cannot be split, so they stay flat at any length. At indent 4, a
  // 106-character object still fits.
  if (!j.is_structured() || j.empty() || flat.size() + indent <= kLineWidth) {
    out += flat;
    return;
  }
  std::string pad(indent + 2, ' ');
  bool object = j.is_object();
  out += object ? "{\n" : "[\n";
  size_t i = 0;
  for (auto it = j.begin(); it != j.end(); ++it, ++i) {
    out += pad;
    if (object) out += nlohmann::ordered_json(it.key()).dump() + ": ";
    Emit(*it, indent + 2, out);
    if (i + 1 < j.size()) out += ",";
    out += "\n";
  }
  out += std::string(indent, ' ') + (object ? "}" : "]");
}
}  // namespace

std::string JsonText::Write(const nlohmann::ordered_json& j) {
  nlohmann::ordered_json rounded = j;
  Round(rounded);
  std::string out;
  Emit(rounded, 0, out);
  out += "\n";
  return out;
}
