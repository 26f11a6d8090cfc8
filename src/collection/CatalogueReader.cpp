/*
 * Checks a catalogue's JSON step by step and hands out typed field values. Open parses the text
 * and keeps the document in the reader, BeginEntry picks one entry and checks its set of fields,
 * and String, Int and Enum then read from that entry through Value. Calls must follow that order,
 * since the later steps use pointers into the stored document. A failing step returns false and
 * leaves a message; a later success does not clear it, so error() has meaning only after a false
 * return.
 */
#include "collection/CatalogueReader.h"
#include "core/JsonText.h"

#include <limits>

#include "core/JsonValues.h"

CatalogueReader::CatalogueReader(std::string source, std::string listName)
    : _source(std::move(source)), _listName(std::move(listName)) {}

bool CatalogueReader::Open(const std::string& text) {
  // Both pointers aim into _root, so they are dropped before it is replaced; after a failed Open
  // count() is 0 and no entry can be opened.
  _list = nullptr;
  _entry = nullptr;
  std::string parseError;
  std::optional<nlohmann::json> parsed = JsonText::Parse(text, parseError);
  if (!parsed) {
    _error = _source + ": " + parseError;
    return false;
  }
  _root = std::move(*parsed);
  if (!_root.is_object()) {
    _error = _source + ": expected an object holding the list \"" + _listName + "\", got " + Kind(_root);
    return false;
  }
  // Unknown keys are checked before the missing list, so a misspelled name such as "TotalSkin" is
  // reported by name, and only an empty object reaches the missing-list message.
  for (const auto& [key, value] : _root.items()) {
    if (key != _listName) {
      _error = _source + ": unknown key \"" + key + "\" (the file holds only \"" + _listName + "\")";
      return false;
    }
  }
  auto it = _root.find(_listName);
  if (it == _root.end()) {
    _error = _source + ": missing the list \"" + _listName + "\"";
    return false;
  }
  if (!it->is_array()) {
    _error = _source + ": \"" + _listName + "\" must be a list, got " + Kind(*it);
    return false;
  }
  _list = &*it;
  return true;
}

size_t CatalogueReader::count() const { return _list ? _list->size() : 0; }

bool CatalogueReader::BeginEntry(size_t index, std::initializer_list<const char*> fields) {
  // Set before the checks, because EntryPlace() puts this index in their messages.
  _index = index;
  _entry = nullptr;
  if (!_list || index >= _list->size()) {
    _error = EntryPlace() + ": no such entry";
    return false;
  }
  const nlohmann::json& entry = (*_list)[index];
  if (!entry.is_object()) {
    _error = EntryPlace() + ": expected an object, got " + Kind(entry);
    return false;
  }
  for (const auto& [key, value] : entry.items()) {
    bool known = false;
    for (const char* f : fields) known = known || key == f;
    if (!known) {
      std::string list;
      for (const char* f : fields) list += (list.empty() ? "" : ", ") + std::string(f);
      _error = EntryPlace() + ": unknown field \"" + key + "\" (fields: " + list + ")";
      return false;
    }
  }
  for (const char* f : fields) {
    if (!entry.contains(f)) {
      _error = EntryPlace() + ": missing field \"" + f + "\"";
      return false;
    }
  }
  // Set only once the checks have passed, so after a refused entry the field reads fail instead of
  // returning data from the entry before.
  _entry = &entry;
  return true;
}

const nlohmann::json* CatalogueReader::Value(const char* field) {
  if (!_entry) {
    _error = EntryPlace() + ": read before the entry was opened";
    return nullptr;
  }
  auto it = _entry->find(field);
  if (it == _entry->end()) {
    _error = EntryPlace() + ": missing field \"" + field + "\"";
    return nullptr;
  }
  return &*it;
}

bool CatalogueReader::String(const char* field, std::string& out) {
  const nlohmann::json* value = Value(field);
  if (!value) return false;
  const nlohmann::json& j = *value;
  if (!j.is_string()) return Fail(field, "expected a text, got " + Kind(j));
  out = j.get<std::string>();
  return true;
}

bool CatalogueReader::Int(const char* field, int& out) {
  const nlohmann::json* value = Value(field);
  if (!value) return false;
  const nlohmann::json& j = *value;
  // JSON 5 passes but 5.0 is refused, since the parser stores it as a floating-point number.
  if (!j.is_number_integer()) return Fail(field, "expected a whole number, got " + Kind(j));
  // Unsigned values beyond the signed range read as negative through get<long long>; check both.
  if (j.is_number_unsigned() &&
      j.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max())) {
    return Fail(field, "the number " + j.dump() + " does not fit in 32 bits");
  }
  // The value now fits long long, so this test catches what is left: -3000000000 is refused here,
  // while 3000000000 was stopped above.
  const long long v = j.get<long long>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
    return Fail(field, "the number " + j.dump() + " does not fit in 32 bits");
  }
  out = static_cast<int>(v);
  return true;
}

bool CatalogueReader::Fail(const char* field, const std::string& what) {
  _error = EntryPlace() + ", field \"" + field + "\": " + what;
  return false;
}

std::string CatalogueReader::NameList(std::span<const char* const> names) {
  std::string list;
  for (const char* n : names) list += (list.empty() ? "" : ", ") + std::string(n);
  return list;
}

// Texts, numbers and booleans are shown with their value, as in: got the text "12". Other kinds
// are named without their content.
std::string CatalogueReader::Kind(const nlohmann::json& j) {
  if (j.is_string()) return "the text " + j.dump();
  if (j.is_number() || j.is_boolean()) return JsonValues::KindOf(j) + " " + j.dump();
  return JsonValues::KindOf(j);
}

std::string CatalogueReader::EntryPlace() const {
  return _source + ": " + _listName + "[" + std::to_string(_index) + "]";
}
