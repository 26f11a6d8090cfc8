#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Vector2.h"
#include "physics/Pose2D.h"

class b2Body;
class b2Fixture;
class PhysicsMaterial2D;
class PhysicsWorld;
class Rigidbody2D;
class ShapeBuilder;

// An axis-aligned box in world units.
struct Bounds2D {
  Vector2 center;
  Vector2 size;

  Vector2 extents() const { return size * 0.5f; }
  Vector2 min() const { return center - extents(); }
  Vector2 max() const { return center + extents(); }
  bool Contains(Vector2 p) const { return p.x >= min().x && p.x <= max().x && p.y >= min().y && p.y <= max().y; }
};

// The base of every collider. A collider belongs to the nearest enabled Rigidbody2D on its object
// or its parents; without one it is static. Its shape follows its object's world placement: the
// lossy scale (x, y) sizes it and a negative x scale, or a half turn about y, mirrors it (offset
// included). It exists in the physics world while enabled on a live, active object.
//
// Contacts: a trigger meets everything the collision matrix allows and reports OnTriggerEnter2D /
// OnTriggerExit2D; two solid colliders push each other apart and report OnCollisionEnter2D /
// OnCollisionExit2D. Callbacks go to every component of the collider's own object, after the
// physics step. A contact needs at least one dynamic body (Box2D: kinematic and static colliders
// never meet each other). Enabling a collider that already overlaps something begins a contact at
// the next step; disabling it (or its object) ends its contacts with exit callbacks.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool isTrigger() const { return _isTrigger; }
  // A change ends the current contacts and begins them again as the new kind.
  void SetIsTrigger(bool trigger);
  // Local units, added to the shape before scaling and mirroring.
  Vector2 offset() const { return _offset; }
  void SetOffset(Vector2 offset);

  // The material used, or null for the default (friction 0.4, bounciness 0). A project material
  // is shared: changing its friction changes it for every collider that uses it, each from the
  // next time it is enabled.
  PhysicsMaterial2D* sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);
  float friction() const;
  float bounciness() const;

  // The body this collider moves with; null when static (or not in the world).
  Rigidbody2D* attachedRigidbody() const { return _rb; }
  // World box around the shapes; zero size at the object's position when not in the world.
  Bounds2D bounds() const;
  // Whether the world point lies inside one of the shapes (edges contain no point).
  bool OverlapPoint(Vector2 point) const;
  // Contacts as Box2D sees them after the last step.
  bool IsTouching(const Collider2D& other) const;
  bool IsTouchingLayers(int layerMask = ~0) const;
  std::vector<Collider2D*> GetTouching() const;

  // Increases each time the collider enters the world; orders contact callbacks.
  uint32_t contactId() const { return _contactId; }
  bool inWorld() const { return _world != nullptr; }
  // Box2D fixtures of this collider (empty when not built); for debug drawing.
  const std::vector<b2Fixture*>& fixtures() const { return _fixtures; }

  // Fields: isTrigger, offset, material (a project material name), or inline friction and
  // bounciness (negative: not given).
  void DeclareFields(FieldVisitor& v) override;

 protected:
  Collider2D() = default;
  void OnEnable() override;
  void OnDisable() override;
  // Adds the shapes in the collider's local space (the offset is the subclass's to apply).
  virtual void BuildShapes(ShapeBuilder& builder) const = 0;
  // Subclasses call this when a shape field changes.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;

  void ResolveMaterial() const;

  bool _isTrigger = false;
  Vector2 _offset;
  std::string _materialName;
  float _friction = -1.0f;
  float _bounciness = -1.0f;
  mutable std::shared_ptr<PhysicsMaterial2D> _material;
  mutable bool _materialResolved = false;

  PhysicsWorld* _world = nullptr;
  size_t _worldIndex = static_cast<size_t>(-1);
  bool _pending = false;
  Rigidbody2D* _rb = nullptr;
  b2Body* _body = nullptr;  // the body holding the fixtures: the Rigidbody2D's, or our own static one
  bool _ownsBody = false;
  std::vector<b2Fixture*> _fixtures;
  Affine2 _builtRelative;  // shape placement in body space the fixtures were built with
  Pose2D _ownPose;         // pose of our own static body
  uint64_t _chainSig = 0;
  unsigned _layerVersion = 0;
  uint32_t _contactId = 0;
  uint32_t _queryMark = 0;
};
