#pragma once
#include <string_view>

#include "anim/AnimatorClip.h"
#include "core/FieldVisitor.h"

class Component;

// Reads or writes one declared top-level field of a component by name, whatever its type
// (float, int, bool, colour, 2D or 3D vector), as an AnimatorValue; `element` picks one number
// of a colour or vector (-1: all that the value holds).
class AnimatorFieldAccess final : public FieldVisitor {
 public:
  // The field exists with a type an animator can drive.
  static bool Has(Component& c, std::string_view field, int element = -1);
  static bool Get(Component& c, std::string_view field, int element, AnimatorValue& out);
  static bool Set(Component& c, std::string_view field, int element, const AnimatorValue& value);

  void Int(const char* name, int& v) override;
  void Float(const char* name, float& v) override;
  void Bool(const char* name, bool& v) override;
  void String(const char*, std::string&) override {}
  void Vec2(const char* name, Vector2& v) override;
  void Vec3(const char* name, Vector3& v) override;
  void Col(const char* name, Color& v) override;
  void Enum(const char*, int&, std::span<const char* const>) override {}
  void Ref(const char*, RefSlot&) override {}
  void Event(const char*, SceneEvent&) override {}
  bool BeginList(const char*, size_t&) override { return false; }
  void BeginElement(size_t) override {}
  void EndElement() override {}
  void EndList() override {}
  bool BeginObject(const char*) override { return false; }
  void EndObject() override {}

 private:
  enum class Mode { Find, Get, Set };
  AnimatorFieldAccess(std::string_view field, Mode mode, int element, AnimatorValue* value)
      : _field(field), _mode(mode), _element(element), _value(value) {}
  // Reads or writes `n` floats in place.
  void Numbers(const char* name, float* data, int n);

  std::string_view _field;
  Mode _mode;
  int _element;
  AnimatorValue* _value;
  bool _found = false;
};
