#pragma once
#include <nlohmann/json.hpp>
#include <vector>

#include "FieldVisitor.h"

// Writes declared fields out as scene data. References are written as object paths, or,
// when a reference table is given (for copies), as {"$ref": index into the table}.
class FieldWriter final : public FieldVisitor {
 public:
  explicit FieldWriter(std::vector<GameObject*>* refTable = nullptr);
  nlohmann::json& result() { return _stack.front(); }

  void Int(const char* name, int& v) override { Put(name, v); }
  void Float(const char* name, float& v) override { Put(name, v); }
  void Bool(const char* name, bool& v) override { Put(name, v); }
  void String(const char* name, std::string& v) override { Put(name, v); }
  void Vec2(const char* name, Vector2& v) override;
  void Vec3(const char* name, Vector3& v) override;
  void Col(const char* name, Color& v) override;
  void Enum(const char* name, int& v, std::span<const char* const> names) override;
  void Ref(const char* name, RefSlot& slot) override;
  void Event(const char* name, SceneEvent& e) override;
  bool BeginList(const char* name, size_t& count) override;
  void BeginElement(size_t) override {}
  void EndElement() override {}
  void EndList() override;
  bool BeginObject(const char* name) override;
  void EndObject() override;

 private:
  void Put(const char* name, nlohmann::json value);

  std::vector<GameObject*>* _refTable;
  std::vector<nlohmann::json> _stack;
  std::vector<std::string> _names;
};
