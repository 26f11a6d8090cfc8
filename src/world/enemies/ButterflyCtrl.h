#pragma once
#include <vector>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class SkeletonAnimation;

// A flock of butterflies resting on a trigger zone. On its first frame each child's skeleton
// gets a random scale of 0.8 to 1.2, plays "idle" and faces mirrored about half of the time.
// The first "Player" object to enter scatters the flock (once): the zone's collider goes off
// and each butterfly plays "fly" and flies in a straight line to a random point up to 20 to
// either side and up to 15 above, in half a second per unit of the way (length / 10 × 5 s),
// facing its way; it is removed on arrival.
class ButterflyCtrl : public Component {
  COMPONENT(ButterflyCtrl)

 public:
  static constexpr const char* kIdle = "idle";
  static constexpr const char* kFly = "fly";

  bool scattered() const { return _scattered; }
  size_t count() const { return _allButterfly.size(); }

  void OnTriggerEnter2D(Collider2D& other) override;

 protected:
  void Start() override;

 private:
  std::vector<Handle<SkeletonAnimation>> _allButterfly;
  bool _scattered = false;
};
