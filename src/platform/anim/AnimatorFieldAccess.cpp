/*
 * Moves numbers between an AnimatorValue and one named field of a component. Has, Get and Set each
 * build a short-lived visitor and pass it to the component's DeclareFields, which calls back with
 * its fields. The typed callbacks turn a field into floats and hand them to Numbers, which does
 * the matching and copying, then store the floats back.
 */
#include "anim/AnimatorFieldAccess.h"

#include <cmath>

#include "core/Component.h"

void AnimatorFieldAccess::Numbers(const char* name, float* data, int n) {
  if (_found || _field != name) return;
  // With element 2, a 2D vector (n = 2) is passed over and a 3D vector (n = 3) matches.
  if (_element >= n) return;  // .a of a vector, .z of a 2D vector: not this field
  _found = true;
  // Has passes a null _value, so Find must leave before the copying below.
  if (_mode == Mode::Find) return;
  if (_mode == Mode::Get) {
    if (_element >= 0) {
      _value->v[0] = data[_element];
      _value->count = 1;
    } else {
      for (int i = 0; i < n; ++i) _value->v[static_cast<size_t>(i)] = data[i];
      _value->count = n;
    }
    return;
  }
  if (_element >= 0) {
    data[_element] = _value->v[0];
  } else {
    // A shorter value sets the leading numbers (scale [x, y] leaves z alone).
    const int m = std::min(n, _value->count);
    for (int i = 0; i < m; ++i) data[i] = _value->v[static_cast<size_t>(i)];
  }
}

void AnimatorFieldAccess::Float(const char* name, float& v) { Numbers(name, &v, 1); }

void AnimatorFieldAccess::Int(const char* name, int& v) {
  float f = static_cast<float>(v);
  Numbers(name, &f, 1);
  // Only the matched field is written back: a large int would lose digits on its way through
  // float.
  if (_mode == Mode::Set && _found && _field == name) v = static_cast<int>(std::lround(f));
}

void AnimatorFieldAccess::Bool(const char* name, bool& v) {
  float f = v ? 1.0f : 0.0f;
  Numbers(name, &f, 1);
  if (_mode == Mode::Set && _found && _field == name) v = f >= 0.5f;
}

void AnimatorFieldAccess::Vec2(const char* name, Vector2& v) {
  float f[2] = {v.x, v.y};
  Numbers(name, f, 2);
  v = {f[0], f[1]};
}

void AnimatorFieldAccess::Vec3(const char* name, Vector3& v) {
  float f[3] = {v.x, v.y, v.z};
  Numbers(name, f, 3);
  v = {f[0], f[1], f[2]};
}

void AnimatorFieldAccess::Col(const char* name, Color& v) {
  float f[4] = {v.r, v.g, v.b, v.a};
  Numbers(name, f, 4);
  v = {f[0], f[1], f[2], f[3]};
}

bool AnimatorFieldAccess::Has(Component& c, std::string_view field, int element) {
  AnimatorFieldAccess a(field, Mode::Find, element, nullptr);
  c.DeclareFields(a);
  return a._found;
}

bool AnimatorFieldAccess::Get(Component& c, std::string_view field, int element, AnimatorValue& out) {
  AnimatorFieldAccess a(field, Mode::Get, element, &out);
  c.DeclareFields(a);
  return a._found;
}

bool AnimatorFieldAccess::Set(Component& c, std::string_view field, int element, const AnimatorValue& value) {
  // The visitor takes a non-const pointer, so it works on a copy of the caller's value.
  AnimatorValue copy = value;
  AnimatorFieldAccess a(field, Mode::Set, element, &copy);
  c.DeclareFields(a);
  return a._found;
}
