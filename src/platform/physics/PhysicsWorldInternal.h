#pragma once
// Helpers shared by the files of PhysicsWorld (PhysicsWorld.cpp, PhysicsWorldBodies.cpp,
// PhysicsWorldJoints.cpp). Not for use outside the physics world.
#include <box2d/box2d.h>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Mathf.h"
#include "physics/Joint2D.h"
#include "physics/PhysicsWorld.h"
#include "physics/Pose2D.h"

namespace PhysicsWorldInternal {
inline constexpr size_t kNoIndex = static_cast<size_t>(-1);
// Relative change of a collider's placement on its body below which it is not rebuilt.
inline constexpr float kShapeTolerance = 1e-5f;

inline uint64_t Mix(uint64_t h) {
  h ^= h >> 30;
  h *= 0xbf58476d1ce4e5b9ull;
  h ^= h >> 27;
  h *= 0x94d049bb133111ebull;
  h ^= h >> 31;
  return h;
}

// Changes whenever the object or one of its parents moves, or the parent chain changes.
// Compared only for equality, so it never orders anything.
inline uint64_t ChainSignature(const GameObject& g) {
  uint64_t h = 0x9e3779b97f4a7c15ull;
  for (const GameObject* o = &g; o; o = o->parent()) {
    h = Mix(h ^ static_cast<uint64_t>(reinterpret_cast<uintptr_t>(o)));
    h = Mix(h ^ o->transform().version());
  }
  return h;
}

inline bool Finite(const Pose2D& p) {
  return std::isfinite(p.position.x) && std::isfinite(p.position.y) && std::isfinite(p.angle);
}

inline bool Finite(const Affine2& a) { return a.IsFinite(); }

// The angle equal to `target` modulo a full turn that lies nearest `current` (body angles are
// unbounded; transform angles are not).
inline float NearestAngle(float current, float target) {
  return current + std::remainder(target - current, 2.0f * Mathf::PI);
}

inline size_t Depth(const GameObject& g) {
  size_t d = 0;
  for (const GameObject* o = g.parent(); o; o = o->parent()) ++d;
  return d;
}

inline Quaternion Normalized(Quaternion q) {
  const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  if (n < 1e-12f) return Quaternion::identity();
  return {q.x / n, q.y / n, q.z / n, q.w / n};
}

inline void WarnBadPose(const GameObject& g) {
  Log::Warning("physics: '" + g.path() +
               "' has a position, rotation or scale that is not a finite number; its body stays put");
}

inline Joint2D* JointOf(const b2Joint* j) {
  return j ? reinterpret_cast<Joint2D*>(const_cast<b2Joint*>(j)->GetUserData().pointer) : nullptr;
}
}  // namespace PhysicsWorldInternal

template <class T>
inline void PhysicsWorld::Register(std::vector<T*>& list, T& item) {
  item._worldIndex = list.size();
  list.push_back(&item);
}

template <class T>
inline void PhysicsWorld::Unregister(std::vector<T*>& list, T& item) {
  const size_t i = item._worldIndex;
  if (i < list.size() && list[i] == &item) {
    list[i] = list.back();
    list[i]->_worldIndex = i;
    list.pop_back();
  }
  item._worldIndex = PhysicsWorldInternal::kNoIndex;
}
