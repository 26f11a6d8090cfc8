#pragma once
#include <nlohmann/json.hpp>
#include <set>
#include <string>

// Reads the fields of one JSON object of a data file, checking types and ranges. The first
// problem found is kept in the shared `error` as "<field path>: <message>"; later reads then
// return their fallbacks, so a caller can read everything and check the error once.
// Finish() reports fields that were never read: in hand-written data they are usually typos.
class JsonFields {
 public:
  // `object` must outlive the reader; a value that is not an object is reported as an error.
  JsonFields(const nlohmann::json& object, std::string path, std::string& error);

  bool Has(const char* key) const;
  // The raw value, marked as read; null when absent.
  const nlohmann::json* Get(const char* key);

  float Number(const char* key, float fallback, float min, float max);
  float RequiredNumber(const char* key, float min, float max);
  int Integer(const char* key, int fallback, int min, int max);
  bool Bool(const char* key, bool fallback);
  std::string String(const char* key, const std::string& fallback);
  std::string RequiredString(const char* key);

  // "<path>.<key>" (or "<key>" at the root).
  std::string PathOf(const std::string& key) const;
  const std::string& path() const { return _path; }
  void Fail(const std::string& path, const std::string& message);
  bool failed() const { return !_error.empty(); }
  void Finish();

 private:
  const nlohmann::json& _object;
  std::string _path;
  std::string& _error;
  std::set<std::string> _read;
};
