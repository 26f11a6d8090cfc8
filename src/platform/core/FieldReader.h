#pragma once
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "FieldVisitor.h"

struct SceneBuild;

// Fills declared fields from a component's scene data. Mistyped values and unknown keys are
// errors in the build, named by `where` (file, object path, component) and the field.
class FieldReader final : public FieldVisitor {
 public:
  FieldReader(const nlohmann::json& data, SceneBuild& build, GameObject* owner, std::string where);
  // Reports keys of the data that no field declared (ignoring the given ones).
  void CheckUnknown(std::initializer_list<const char*> ignored);

  void Int(const char* name, int& v) override;
  void Float(const char* name, float& v) override;
  void Bool(const char* name, bool& v) override;
  void String(const char* name, std::string& v) override;
  void Vec2(const char* name, Vector2& v) override;
  void Vec3(const char* name, Vector3& v) override;
  void Col(const char* name, Color& v) override;
  void Enum(const char* name, int& v, std::span<const char* const> names) override;
  void Ref(const char* name, RefSlot& slot) override;
  void Event(const char* name, SceneEvent& e) override;
  bool BeginList(const char* name, size_t& count) override;
  void BeginElement(size_t index) override;
  void EndElement() override;
  void EndList() override;
  bool BeginObject(const char* name) override;
  void EndObject() override;

 private:
  struct Level {
    const nlohmann::json* node = nullptr;
    std::set<std::string> seen;
    std::string path;  // field path for messages: "list[2].name"
    bool isList = false;
  };
  // The value for `name` at the current level, or null when absent.
  const nlohmann::json* Lookup(const char* name);
  std::string FieldPath(const char* name) const;
  void Bad(const char* name, const std::string& expected, const nlohmann::json& got);

  SceneBuild& _build;
  GameObject* _owner;
  std::string _where;
  std::vector<Level> _stack;
  const nlohmann::json* _element = nullptr;  // inside a list: the current element
  std::string _elementPath;
};
