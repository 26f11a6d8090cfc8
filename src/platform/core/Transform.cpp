/*
 * Computes world values by walking up the parent chain on each call and stores only local ones.
 * World setters convert their argument into the parent's space and then use the local setters,
 * which bump the version. Hierarchy calls go through the owning GameObject.
 */
#include "Transform.h"

#include "GameObject.h"

std::shared_ptr<const char> Transform::lifeToken() const { return _gameObject->lifeToken(); }

void Transform::SetLocalEulerAngles(Vector3 e) {
  _localEuler = e;
  _localRotation = Quaternion::Euler(e);
  Touch();
}

// The Euler angles are derived again here, because Rotate adds its delta to them rather than to
// the quaternion.
void Transform::SetLocalRotation(Quaternion q) {
  _localRotation = q;
  _localEuler = q.eulerAngles();
  Touch();
}

Transform* Transform::parent() const {
  GameObject* p = _gameObject->parent();
  return p ? &p->transform() : nullptr;
}

// The order is scale, rotate, move, then the same in each parent. With a parent at x 10 and scale
// 2, and a child at x 1 and scale 1, local x 1 becomes 2, then 14.
Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 v = _localPosition + _localRotation * Vector3::Scale(_localScale, local);
  const Transform* p = parent();
  return p ? p->TransformPoint(v) : v;
}

static float SafeDiv(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

// Undoes TransformPoint in reverse, outermost parent first. An axis with zero scale has no inverse
// and yields 0 instead of infinity.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* p = parent();
  Vector3 v = p ? p->InverseTransformPoint(world) : world;
  Vector3 r = _localRotation.Inverse() * (v - _localPosition);
  return {SafeDiv(r.x, _localScale.x), SafeDiv(r.y, _localScale.y), SafeDiv(r.z, _localScale.z)};
}

Vector3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion q) {
  const Transform* p = parent();
  SetLocalRotation(p ? p->rotation().Inverse() * q : q);
}

// Multiplies scales axis by axis and leaves rotation out, so it is exact only when no rotated
// child sits under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? Vector3::Scale(p->lossyScale(), _localScale) : _localScale;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  _gameObject->SetParent(newParent ? &newParent->gameObject() : nullptr, worldPositionStays);
}

size_t Transform::childCount() const { return _gameObject->childCount(); }

Transform* Transform::GetChild(size_t index) const {
  GameObject* c = _gameObject->GetChild(index);
  return c ? &c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  GameObject* c = _gameObject->FindChild(path);
  return c ? &c->transform() : nullptr;
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent()) t = t->parent();
  return const_cast<Transform*>(t);
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent()) {
    if (t == &other) return true;
  }
  return false;
}

size_t Transform::GetSiblingIndex() const { return _gameObject->siblingIndex(); }

void Transform::SetAsLastSibling() { _gameObject->SetAsLastSibling(); }
