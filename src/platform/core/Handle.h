#pragma once
#include <memory>

// A checked, non-owning link to an engine object (a GameObject or a component).
// It reads as null once the object is destroyed, so a stale link is never followed.
// Objects hand out handles through their life token (see LifeToken).
using LifeToken = std::shared_ptr<const char>;

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}   // NOLINT
  Handle(T* p) { Reset(p); }  // NOLINT: handles are assigned from plain pointers everywhere

  template <class U>
  Handle(const Handle<U>& o) : _ptr(o.Raw()), _alive(o.Token()) {}  // NOLINT

  T* get() const { return _alive.expired() ? nullptr : _ptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

  void Reset(T* p = nullptr) {
    _ptr = p;
    if (p) {
      _alive = p->lifeToken();
    } else {
      _alive.reset();
    }
  }

  // Raw access for conversions between handle types; may dangle, use get().
  T* Raw() const { return _ptr; }
  const std::weak_ptr<const char>& Token() const { return _alive; }

 private:
  T* _ptr = nullptr;
  std::weak_ptr<const char> _alive;
};
