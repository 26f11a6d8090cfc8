#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// The one way a data file's JSON text becomes a document. Never throws: any parse error, a
// number out of range (1e999), or nesting deeper than kMaxDepth gives nullopt and a one-line
// reason (without the library's "[json.exception...]" tag) for the caller to report with the
// file's name. Loaders then walk documents of bounded depth, so their recursion is bounded too.
class JsonText {
 public:
  // Arrays and objects inside each other; deeper than any data file of the game needs.
  static constexpr int kMaxDepth = 100;

  static std::optional<nlohmann::json> Parse(const std::string& text, std::string& error, bool allowComments = false);
  // Depth of a document: 0 for a scalar, 1 for a flat array or object. Iterative.
  static int Depth(const nlohmann::json& doc);
  // The message of a library exception without its "[json.exception.x.N] " tag.
  static std::string Message(const nlohmann::json::exception& e);
};
