#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Component;

// Builds components by their type name, for scene files and copies.
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  static bool Register(const char* typeName, Factory factory);
  static std::unique_ptr<Component> Create(std::string_view typeName);
  static bool Has(std::string_view typeName);
  static std::vector<std::string> Names();
};

// In the class body: declares the type name.
#define COMPONENT(Type)                                       \
 public:                                                      \
  static constexpr const char* kTypeName = #Type;             \
  const char* TypeName() const override { return kTypeName; } \
                                                              \
 private:

// In the .cpp: registers the type with the registry.
#define REGISTER_COMPONENT(Type)                                                       \
  [[maybe_unused]] static const bool kRegistered_##Type = ComponentRegistry::Register( \
      #Type, []() -> std::unique_ptr<Component> { return std::make_unique<Type>(); })
