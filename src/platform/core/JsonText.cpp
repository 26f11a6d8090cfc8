/*
 * Turns text into a JSON document in two stages: the library parses it, then Depth measures the
 * result and Parse refuses one that nests too far. Both failures come back as nullopt plus a
 * reason.
 */
#include "core/JsonText.h"

#include <utility>
#include <vector>

std::optional<nlohmann::json> JsonText::Parse(const std::string& text, std::string& error, bool allowComments) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text, nullptr, true, allowComments);
  } catch (const nlohmann::json::exception& e) {
    error = "not valid JSON: " + Message(e);
    return std::nullopt;
  }
  if (Depth(doc) > kMaxDepth) {
    error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return std::nullopt;
  }
  return doc;
}

int JsonText::Depth(const nlohmann::json& doc) {
  int deepest = 0;
  // An explicit stack replaces recursion, so deep input can't exhaust the call stack. For [[1],2]
  // the outer array is taken at 0 and the inner at 1, giving 2.
  std::vector<std::pair<const nlohmann::json*, int>> pending{{&doc, 0}};
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    if (!node->is_structured()) continue;
    deepest = std::max(deepest, depth + 1);
    for (const auto& child : *node) {
      if (child.is_structured()) pending.emplace_back(&child, depth + 1);
    }
  }
  return deepest;
}

std::string JsonText::Message(const nlohmann::json::exception& e) {
  std::string text = e.what();
  if (!text.empty() && text.front() == '[') {
    const auto end = text.find("] ");
    if (end != std::string::npos) text.erase(0, end + 2);
  }
  return text;
}
