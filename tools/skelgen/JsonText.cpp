#include "JsonText.h"

namespace {
constexpr size_t kLineWidth = 110;

void Emit(const nlohmann::ordered_json& j, size_t indent, std::string& out) {
  std::string flat = j.dump();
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
  std::string out;
  Emit(j, 0, out);
  out += "\n";
  return out;
}
