#pragma once
#include <string>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Vector3.h"

class GameObject;
class SkeletonAnimation;

// The selected pet in a level: it runs after the hero while 2 units or more away (jumping to it
// from beyond 10), and near the hero it idles or wanders to random points beside it. Created by
// the hero at the level start, it lives as long as the level scene.
//
// The pet's skeleton is on the follower's first child.
class PetFollower : public Component {
  COMPONENT(PetFollower)
 public:
  static constexpr float kSpeed = 5.0f;
  static constexpr float kFollowDistance = 2.0f;
  static constexpr float kJumpDistance = 10.0f;

  void DeclareFields(FieldVisitor& v) override;

  // The hero to follow and the pet value (1 to 10 name a pet; any other shows no pet).
  void SetWitcher(GameObject* target, int pet);

  const std::string& petName() const { return _petName; }
  const std::string& cacheAnim() const { return _cacheAnim; }
  bool moveAround() const { return _moveAround; }
  GameObject* witcher() const { return _witcher.get(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  void PlayAnim(const std::string& suffix);
  void RandomMoveround();
  void Face(float dx);
  SkeletonAnimation* FindSkeleton() const;

  Handle<SkeletonAnimation> _skeletonElement;
  Handle<GameObject> _witcher;
  std::string _cacheAnim;
  float _timeCount = 0.0f;
  float _timeIdle = 0.0f;
  bool _randomState = false;
  bool _moveAround = false;
  Vector3 _positionAround;
  std::string _petName;
};
