/*
 * Builds a JSON tree while a component visits its fields. The stack holds the containers still
 * open, with the root object at the bottom, and the name stack keeps the key under which each
 * nested one belongs. Closing a container stores it in the one below, so Begin and End calls must
 * pair up before result() is complete.
 */
#include "FieldWriter.h"

#include "JsonValues.h"
#include "SceneEvent.h"

using nlohmann::json;

FieldWriter::FieldWriter(std::vector<GameObject*>* refTable) : _refTable(refTable) { _stack.push_back(json::object()); }

void FieldWriter::Put(const char* name, json value) {
  json& top = _stack.back();
  // List elements arrive with an empty name, which an array has no use for.
  if (top.is_array()) {
    top.push_back(std::move(value));
  } else {
    top[name] = std::move(value);
  }
}

void FieldWriter::Vec2(const char* name, Vector2& v) { Put(name, JsonValues::FromVector2(v)); }
void FieldWriter::Vec3(const char* name, Vector3& v) { Put(name, JsonValues::FromVector3(v)); }
void FieldWriter::Col(const char* name, Color& v) { Put(name, JsonValues::FromColor(v)); }

void FieldWriter::Enum(const char* name, int& v, std::span<const char* const> names) {
  if (v >= 0 && static_cast<size_t>(v) < names.size()) {
    Put(name, names[v]);
  } else {
    Put(name, v);
  }
}

void FieldWriter::Ref(const char* name, RefSlot& slot) {
  GameObject* target = slot.target ? slot.target() : nullptr;
  if (!target) {
    Put(name, nullptr);
  } else if (_refTable) {
    // A target referred to twice gets two entries; the first one pushed has index 0.
    _refTable->push_back(target);
    Put(name, json{{"$ref", _refTable->size() - 1}});
  } else {
    Put(name, target->path());
  }
}

void FieldWriter::Event(const char* name, SceneEvent& e) {
  json list = json::array();
  for (auto& b : e.bindings()) {
    json o{{"target", b.target}, {"method", b.method}};
    if (b.hasArg) o["arg"] = b.arg;
    list.push_back(std::move(o));
  }
  Put(name, std::move(list));
}

bool FieldWriter::BeginList(const char* name, size_t&) {
  _names.emplace_back(name);
  _stack.push_back(json::array());
  return true;
}

void FieldWriter::EndList() {
  json list = std::move(_stack.back());
  // Popping first makes Put write to the enclosing container: a list "ids" of 1 and 2 lands there
  // as "ids": [1, 2].
  _stack.pop_back();
  std::string name = std::move(_names.back());
  _names.pop_back();
  Put(name.c_str(), std::move(list));
}

bool FieldWriter::BeginObject(const char* name) {
  _names.emplace_back(name);
  _stack.push_back(json::object());
  return true;
}

void FieldWriter::EndObject() { EndList(); }
