/*
 * Reads typed fields from a JSON tree into variables, collecting errors in the SceneBuild instead
 * of stopping. A stack of levels follows the nested objects and lists; Lookup searches the top
 * level and notes the names asked for, so CheckUnknown can report the rest. A missing field, or
 * one of the wrong kind, leaves its variable unchanged. Object references and event bindings are
 * queued in the build together with their owner and location. Begin calls that return true need
 * their matching End call.
 */
#include "FieldReader.h"

#include <cmath>
#include <limits>

#include "JsonValues.h"
#include "SceneBuild.h"
#include "SceneEvent.h"

using nlohmann::json;

FieldReader::FieldReader(const json& data, SceneBuild& build, GameObject* owner, std::string where)
    : _build(build), _owner(owner), _where(std::move(where)) {
  // The stack points into data without copying it, so data must outlive the reader.
  _stack.push_back({&data, {}, "", false});
}

const json* FieldReader::Lookup(const char* name) {
  // An empty name means the current list element, which lets the same typed readers serve both
  // fields and elements.
  if (name[0] == '\0') return _element;
  Level& top = _stack.back();
  if (!top.node || !top.node->is_object()) return nullptr;
  // Noted even when the field is absent or later proves to be of the wrong kind, so a bad field is
  // not also reported as unknown.
  top.seen.insert(name);
  auto it = top.node->find(name);
  return it == top.node->end() ? nullptr : &*it;
}

// Builds the path shown in errors: for x inside element 2 of the list points in the object body,
// it gives "body.points[2].x".
std::string FieldReader::FieldPath(const char* name) const {
  if (name[0] == '\0') return _elementPath;
  const std::string& base = _stack.back().path;
  return base.empty() ? std::string(name) : base + "." + name;
}

void FieldReader::Bad(const char* name, const std::string& expected, const json& got) {
  _build.Error(_where + ", field '" + FieldPath(name) + "'",
               "expected " + expected + ", got " + JsonValues::KindOf(got));
}

// Reports keys that no Lookup asked for, so it must run after the level's fields have been read.
// EndObject does this for nested objects; the root level needs a direct call, where ignored can
// name keys that are handled elsewhere.
void FieldReader::CheckUnknown(std::initializer_list<const char*> ignored) {
  Level& top = _stack.back();
  if (!top.node || !top.node->is_object()) return;
  for (auto it = top.node->begin(); it != top.node->end(); ++it) {
    if (top.seen.count(it.key())) continue;
    bool skip = false;
    for (const char* i : ignored) skip = skip || it.key() == i;
    if (skip) continue;
    std::string path = top.path.empty() ? it.key() : top.path + "." + it.key();
    _build.Error(_where + ", field '" + path + "'", "unknown field");
  }
}

void FieldReader::Int(const char* name, int& v) {
  const json* j = Lookup(name);
  if (!j) return;
  if (j->is_number_integer()) {
    auto x = j->get<long long>();
    // Read wide first, so 3000000000 is reported rather than wrapped into an int.
    if (x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max()) {
      _build.Error(_where + ", field '" + FieldPath(name) + "'", "integer out of range");
      return;
    }
    v = static_cast<int>(x);
  } else if (j->is_number_float() && std::floor(j->get<double>()) == j->get<double>() &&
             std::fabs(j->get<double>()) < 2147483647.0) {
    // Whole numbers written as floats are accepted, so 3.0 reads as 3 while 2.5 is an error. The
    // magnitude test above keeps this cast within int range.
    v = static_cast<int>(j->get<double>());
  } else {
    Bad(name, "an integer", *j);
  }
}

void FieldReader::Float(const char* name, float& v) {
  const json* j = Lookup(name);
  if (!j) return;
  if (!j->is_number()) return Bad(name, "a number", *j);
  v = j->get<float>();
}

void FieldReader::Bool(const char* name, bool& v) {
  const json* j = Lookup(name);
  if (!j) return;
  if (!j->is_boolean()) return Bad(name, "true or false", *j);
  v = j->get<bool>();
}

void FieldReader::String(const char* name, std::string& v) {
  const json* j = Lookup(name);
  if (!j) return;
  if (!j->is_string()) return Bad(name, "a string", *j);
  v = j->get<std::string>();
}

void FieldReader::Vec2(const char* name, Vector2& v) {
  const json* j = Lookup(name);
  if (!j) return;
  auto r = JsonValues::ToVector2(*j);
  if (!r) return Bad(name, "[x, y]", *j);
  v = *r;
}

void FieldReader::Vec3(const char* name, Vector3& v) {
  const json* j = Lookup(name);
  if (!j) return;
  auto r = JsonValues::ToVector3(*j);
  if (!r) return Bad(name, "[x, y, z]", *j);
  v = *r;
}

void FieldReader::Col(const char* name, Color& v) {
  const json* j = Lookup(name);
  if (!j) return;
  auto r = JsonValues::ToColor(*j);
  if (!r) return Bad(name, "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])", *j);
  v = *r;
}

void FieldReader::Enum(const char* name, int& v, std::span<const char* const> names) {
  const json* j = Lookup(name);
  if (!j) return;
  if (j->is_string()) {
    const std::string& s = j->get_ref<const std::string&>();
    for (size_t i = 0; i < names.size(); ++i) {
      if (s == names[i]) {
        v = static_cast<int>(i);
        return;
      }
    }
    std::string list;
    // The message lists at most 12 names, so a long enum stays readable.
    for (size_t i = 0; i < names.size() && i < 12; ++i) list += (i ? ", " : "") + std::string(names[i]);
    if (names.size() > 12) list += ", ...";
    _build.Error(_where + ", field '" + FieldPath(name) + "'", "unknown value \"" + s + "\" (one of " + list + ")");
    return;
  }
  // A number is taken as an index into names: with three names, 0 to 2 pass and 3 is an error.
  if (j->is_number_integer() && j->get<long long>() >= 0 &&
      j->get<long long>() < static_cast<long long>(names.size())) {
    v = j->get<int>();
    return;
  }
  Bad(name, "a value name", *j);
}

void FieldReader::Ref(const char* name, RefSlot& slot) {
  const json* j = Lookup(name);
  if (!j) return;
  if (!j->is_null() && !j->is_string() && !(j->is_object() && j->contains("$ref"))) {
    return Bad(name, "an object path", *j);
  }
  // The path is not resolved here; the raw value is queued with the owner and the location for
  // messages.
  _build.refs.push_back({slot, *j, _owner, _where + ", field '" + FieldPath(name) + "'"});
}

void FieldReader::Event(const char* name, SceneEvent& e) {
  const json* j = Lookup(name);
  if (!j) return;
  if (!j->is_array()) return Bad(name, "a list of {\"target\", \"method\"}", *j);
  // Scene bindings replace those already in e, but only once the value is known to be a list. A
  // malformed entry below is reported and skipped, and the others are kept.
  e.bindings().clear();
  for (size_t i = 0; i < j->size(); ++i) {
    const json& b = (*j)[i];
    std::string at = FieldPath(name) + "[" + std::to_string(i) + "]";
    if (!b.is_object() || !b.contains("method") || !b["method"].is_string() ||
        (b.contains("target") && !b["target"].is_string())) {
      _build.Error(_where + ", field '" + at + "'", "expected {\"target\": path, \"method\": name}");
      continue;
    }
    SceneEvent::Binding binding;
    binding.target = b.value("target", std::string("."));
    binding.method = b["method"].get<std::string>();
    if (b.contains("arg")) {
      const json& a = b["arg"];
      binding.hasArg = true;
      // A non-string argument is kept as its JSON text, so 5 becomes "5" and true becomes "true".
      binding.arg = a.is_string() ? a.get<std::string>() : a.dump();
    }
    e.bindings().push_back(std::move(binding));
  }
  // The queue holds a pointer to e, so e must not move or be destroyed while that entry is in use.
  _build.events.push_back({&e, _owner, _where + ", field '" + FieldPath(name) + "'"});
}

// On false nothing was pushed and count is untouched, so EndList must not be called.
bool FieldReader::BeginList(const char* name, size_t& count) {
  const json* j = Lookup(name);
  if (!j) return false;
  if (!j->is_array()) {
    Bad(name, "a list", *j);
    return false;
  }
  _stack.push_back({j, {}, FieldPath(name), true});
  count = j->size();
  return true;
}

// Needs the list itself on top of the stack, so an object opened for the previous element must be
// closed first. The index must be below the count from BeginList, as it is not checked here.
void FieldReader::BeginElement(size_t index) {
  const Level& top = _stack.back();
  _element = &(*top.node)[index];
  _elementPath = top.path + "[" + std::to_string(index) + "]";
}

void FieldReader::EndElement() { _element = nullptr; }

void FieldReader::EndList() { _stack.pop_back(); }

// With an empty name this opens the current list element as an object, the way to read a list of
// objects.
bool FieldReader::BeginObject(const char* name) {
  const json* j = Lookup(name);
  if (!j) return false;
  if (!j->is_object()) {
    Bad(name, "an object", *j);
    return false;
  }
  _stack.push_back({j, {}, FieldPath(name), false});
  return true;
}

void FieldReader::EndObject() {
  // Must come before the pop, since the seen names and the path live in the level being closed.
  CheckUnknown({});
  _stack.pop_back();
}
