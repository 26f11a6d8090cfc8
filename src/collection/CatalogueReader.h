#pragma once
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>

#include "vocab/EnumText.h"

// Reads one catalogue file: a JSON object holding one list of entries, each an object with a
// fixed set of fields. The first fault stops the reading and is kept as a message naming the
// file, the entry index and the field, e.g.
//   assets/catalogues/heroes.json: TotalSkins[3], field "TypeOpen": unknown value "Coins"
//   (one of Free, Coin, Ads, Spin, Daily_Reward, Level, Premium, Other)
class CatalogueReader {
 public:
  // source names the file in messages.
  CatalogueReader(std::string source, std::string listName);

  // Parses the text and finds the list. False (with error()) when the text is not JSON, not an
  // object, or lacks the list, or holds other keys.
  bool Open(const std::string& text);
  size_t count() const;

  // Moves to entry index; false when it is not an object, lacks one of the fields or holds a
  // key that is not among them.
  bool BeginEntry(size_t index, std::initializer_list<const char*> fields);

  // Read a field of the current entry; false (with error()) on a wrong kind of value.
  bool String(const char* field, std::string& out);
  bool Int(const char* field, int& out);
  // A value name of E (exactly as declared).
  template <EnumWithNames E>
  bool Enum(const char* field, E& out) {
    const nlohmann::json* value = Value(field);
    if (!value) return false;
    const nlohmann::json& j = *value;
    if (!j.is_string()) {
      return Fail(field, "expected a value name (one of " + NameList(EnumNamesOf(E{})) + "), got " + Kind(j));
    }
    const std::string& text = j.get_ref<const std::string&>();
    std::optional<E> parsed = FromString<E>(text);
    if (!parsed) return Fail(field, "unknown value \"" + text + "\" (one of " + NameList(EnumNamesOf(E{})) + ")");
    out = *parsed;
    return true;
  }

  // Records a fault of the current entry's field (returns false for chaining).
  bool Fail(const char* field, const std::string& what);
  const std::string& error() const { return _error; }

 private:
  // The field of the current entry, or nullptr (with error()).
  const nlohmann::json* Value(const char* field);
  static std::string NameList(std::span<const char* const> names);
  static std::string Kind(const nlohmann::json& j);
  std::string EntryPlace() const;

  std::string _source;
  std::string _listName;
  nlohmann::json _root;
  const nlohmann::json* _list = nullptr;
  const nlohmann::json* _entry = nullptr;
  size_t _index = 0;
  std::string _error;
};
