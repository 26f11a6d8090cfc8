#pragma once
#include <cstddef>
#include <memory>
#include <string_view>

#include "Quaternion.h"
#include "Vector2.h"
#include "Vector3.h"

class GameObject;

// Position, rotation and scale of a GameObject relative to its parent, and the hierarchy itself.
// World values are computed through the parent chain on demand. Rotation is kept both as
// the Euler angles last set (degrees) and as a quaternion.
class Transform {
 public:
  explicit Transform(GameObject& owner) : _gameObject(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *_gameObject; }
  // Handles to a transform follow its GameObject's life.
  std::shared_ptr<const char> lifeToken() const;

  // Local values.
  Vector3 localPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 p) {
    _localPosition = p;
    Touch();
  }
  Vector3 localEulerAngles() const { return _localEuler; }
  void SetLocalEulerAngles(Vector3 e);
  Quaternion localRotation() const { return _localRotation; }
  void SetLocalRotation(Quaternion q);
  Vector3 localScale() const { return _localScale; }
  void SetLocalScale(Vector3 s) {
    _localScale = s;
    Touch();
  }

  // World values.
  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;
  Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
  Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }

  void Translate(Vector3 d) { SetPosition(position() + d); }
  void Rotate(Vector3 eulerDelta) { SetLocalEulerAngles(_localEuler + eulerDelta); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }

  // Hierarchy (forwarded to the GameObject, which owns its children).
  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  size_t childCount() const;
  Transform* GetChild(size_t index) const;
  // A child by name, or a path of names separated by '/'; null when absent.
  Transform* Find(std::string_view path) const;
  Transform* root() const;
  bool IsChildOf(const Transform& other) const;
  size_t GetSiblingIndex() const;
  void SetAsLastSibling();

  // Bumped on every change of this transform; systems compare world values to catch parent moves.
  unsigned version() const { return _version; }

 private:
  void Touch() { ++_version; }

  GameObject* _gameObject;
  Vector3 _localPosition{};
  Vector3 _localEuler{};
  Quaternion _localRotation{};
  Vector3 _localScale{1, 1, 1};
  unsigned _version = 0;
};
