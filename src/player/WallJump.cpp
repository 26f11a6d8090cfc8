#include "player/WallJump.h"

#include "core/GameObject.h"
#include "core/Transform.h"
#include "vocab/Const.h"
#include "vocab/Keywords.h"
#include "physics/BoxCollider2D.h"
#include "physics/Collider2D.h"
#include "world/platforms/AddChildPlatform.h"
#include "world/platforms/Elevator.h"

REGISTER_COMPONENT(WallJump);

void WallJump::OnSetEvent(std::function<void(WallType)> act) { _evtWallJump = std::move(act); }

void WallJump::Request(WallType type) const {
  if (_evtWallJump) _evtWallJump(type);
}

void WallJump::OnTriggerEnter2D(Collider2D& other) {
  GameObject& obj = other.gameObject();
  if (obj.CompareTag(Const::TAG_GROUND)) {
    OnTouchGround(other);
  } else if (obj.CompareTag(Const::TAG_DASH)) {
    Request(WallType::Dash);
  }
}

void WallJump::OnTouchGround(Collider2D& other) const {
  const GameObject& obj = other.gameObject();
  const std::string& name = obj.name();
  if (Keywords::In(name, Keywords::kClimbWall)) {
    Request(WallType::Climb);
    return;
  }
  if (Keywords::In(name, Keywords::kMonkeyWall)) {
    Request(WallType::Monkey);
    return;
  }
  if (Keywords::In(name, Keywords::kCandle) || Keywords::In(name, Keywords::kPendulum)) return;

  // A ledge low enough to climb over. Only solid boxes have a top to compare with (a carrying
  // platform's trigger above its deck is not a ledge). The box's own numbers are local units,
  // so they are scaled by the object's vertical scale.
  if (const auto* box = dynamic_cast<const BoxCollider2D*>(&other); box && !other.isTrigger()) {
    const Transform& t = obj.transform();
    const float top = t.position().y + (box->offset().y + box->size().y * 0.5f) * t.lossyScale().y;
    if (transform().position().y + kLedgeReach > top) Request(WallType::Ground);
  }
  // Whatever the ledge test gave, a bump briefly halts what carries the wall: an animated
  // elevator cabin ("Container", its Elevator on the cabin or on one of its parents), else a
  // carrying platform ("platform").
  if (Keywords::In(name, Keywords::kContainer)) {
    if (Elevator* elevator = obj.GetComponentInParent<Elevator>()) {
      elevator->OnStopElevator();
      return;
    }
  }
  if (Keywords::In(name, Keywords::kPlatform)) {
    if (AddChildPlatform* platform = obj.GetComponent<AddChildPlatform>()) platform->OnStop();
  }
}
