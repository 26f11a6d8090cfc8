#pragma once
#include <string>

// Friction and bounciness shared by the colliders that use it (a project asset, or a collider's
// own inline values). A collider reads its material when its shapes are created, so a change
// takes effect on a collider once it is disabled and enabled again.
// Contacts mix two materials as Box2D does: friction sqrt(a * b), bounciness max(a, b).
class PhysicsMaterial2D {
 public:
  static constexpr float kDefaultFriction = 0.4f;
  static constexpr float kDefaultBounciness = 0.0f;

  explicit PhysicsMaterial2D(std::string name = "", float friction = kDefaultFriction,
                             float bounciness = kDefaultBounciness);

  const std::string& name() const { return _name; }
  float friction() const { return _friction; }
  // Negative values are clamped to 0.
  void SetFriction(float f);
  float bounciness() const { return _bounciness; }
  void SetBounciness(float b);

 private:
  std::string _name;
  float _friction = kDefaultFriction;
  float _bounciness = kDefaultBounciness;
};
