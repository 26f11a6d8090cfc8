#pragma once
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "Color.h"
#include "GameObject.h"
#include "Handle.h"
#include "Vector2.h"
#include "Vector3.h"

class SceneEvent;

// Names of an enumeration's values, indexed by value (values are consecutive from 0).
// Declare next to the enum: `std::span<const char* const> EnumNamesOf(MyEnum);`
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { EnumNamesOf(e) } -> std::convertible_to<std::span<const char* const>>;
};

// A record with its own fields: `void DeclareFields(FieldVisitor&)`.
class FieldVisitor;
template <class T>
concept FieldRecord = requires(T t, FieldVisitor& v) {
  t.DeclareFields(v);
};

// A reference to an object or component, type-erased for the visitors.
struct RefSlot {
  std::function<bool(GameObject*)> assign;  // false when the object lacks the component
  std::function<GameObject*()> target;      // the object referred to now, or null
  const char* typeName = "GameObject";
};

// Visits the declared fields of a component (or record) for reading from scene data,
// writing it out, copying, or listing its operations. Components declare fields with
// `v.Field("speed", _speed)` and scene-bound operations with `v.Method("OnClickPlay", ...)`.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  void Field(const char* name, int& v) { Int(name, v); }
  void Field(const char* name, float& v) { Float(name, v); }
  void Field(const char* name, double& v) {
    float f = static_cast<float>(v);
    Float(name, f);
    v = f;
  }
  void Field(const char* name, bool& v) { Bool(name, v); }
  void Field(const char* name, std::string& v) { String(name, v); }
  void Field(const char* name, Vector2& v) { Vec2(name, v); }
  void Field(const char* name, Vector3& v) { Vec3(name, v); }
  void Field(const char* name, Color& v) { Col(name, v); }
  void Field(const char* name, SceneEvent& e) { Event(name, e); }

  template <NamedEnum E>
  void Field(const char* name, E& e) {
    int raw = static_cast<int>(e);
    Enum(name, raw, EnumNamesOf(e));
    e = static_cast<E>(raw);
  }

  template <class T>
  void Field(const char* name, Handle<T>& h) {
    RefSlot slot;
    slot.assign = [&h](GameObject* g) -> bool {
      if (!g) {
        h.Reset();
        return true;
      }
      if constexpr (std::is_same_v<T, GameObject>) {
        h.Reset(g);
      } else if constexpr (std::is_same_v<T, Transform>) {
        h.Reset(&g->transform());
      } else {
        T* c = g->GetComponent<T>();
        if (!c) return false;
        h.Reset(c);
      }
      return true;
    };
    slot.target = [&h]() -> GameObject* {
      T* p = h.get();
      if (!p) return nullptr;
      if constexpr (std::is_same_v<T, GameObject>) {
        return p;
      } else {
        return &p->gameObject();
      }
    };
    if constexpr (std::is_same_v<T, GameObject>) {
      slot.typeName = "GameObject";
    } else if constexpr (std::is_same_v<T, Transform>) {
      slot.typeName = "Transform";
    } else if constexpr (requires { T::kTypeName; }) {
      slot.typeName = T::kTypeName;
    } else {
      slot.typeName = "Component";
    }
    Ref(name, slot);
  }

  template <FieldRecord R>
  void Field(const char* name, R& record) {
    if (BeginObject(name)) {
      record.DeclareFields(*this);
      EndObject();
    }
  }

  template <class T>
  void Field(const char* name, std::vector<T>& list) {
    size_t count = list.size();
    if (!BeginList(name, count)) return;
    if (count != list.size()) list.resize(count);
    for (size_t i = 0; i < list.size(); ++i) {
      BeginElement(i);
      Field("", list[i]);
      EndElement();
    }
    EndList();
  }

  // Operations that scene data may bind (buttons, animation events). The default ignores them.
  virtual void Method(const char* /*name*/, std::function<void()> /*fn*/) {}
  // An operation taking one argument given as text in the binding ("3", "true", "Idle").
  virtual void MethodArg(const char* /*name*/, std::function<void(const std::string&)> /*fn*/) {}

  // ---- visitor kinds implement these ----
  virtual void Int(const char* name, int& v) = 0;
  virtual void Float(const char* name, float& v) = 0;
  virtual void Bool(const char* name, bool& v) = 0;
  virtual void String(const char* name, std::string& v) = 0;
  virtual void Vec2(const char* name, Vector2& v) = 0;
  virtual void Vec3(const char* name, Vector3& v) = 0;
  virtual void Col(const char* name, Color& v) = 0;
  virtual void Enum(const char* name, int& v, std::span<const char* const> names) = 0;
  virtual void Ref(const char* name, RefSlot& slot) = 0;
  virtual void Event(const char* name, SceneEvent& e) = 0;
  // Returns false to skip the list; may change count (the caller resizes).
  virtual bool BeginList(const char* name, size_t& count) = 0;
  virtual void BeginElement(size_t index) = 0;
  virtual void EndElement() = 0;
  virtual void EndList() = 0;
  virtual bool BeginObject(const char* name) = 0;
  virtual void EndObject() = 0;
};

// A visitor that only collects operations by name (for SendMessage and bindings).
class MethodFinder final : public FieldVisitor {
 public:
  explicit MethodFinder(std::string_view name) : _name(name) {}
  std::function<void()> found;
  std::function<void(const std::string&)> foundArg;

  void Method(const char* name, std::function<void()> fn) override {
    if (!found && _name == name) found = std::move(fn);
  }
  void MethodArg(const char* name, std::function<void(const std::string&)> fn) override {
    if (!foundArg && _name == name) foundArg = std::move(fn);
  }
  void Int(const char*, int&) override {}
  void Float(const char*, float&) override {}
  void Bool(const char*, bool&) override {}
  void String(const char*, std::string&) override {}
  void Vec2(const char*, Vector2&) override {}
  void Vec3(const char*, Vector3&) override {}
  void Col(const char*, Color&) override {}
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
  std::string_view _name;
};
