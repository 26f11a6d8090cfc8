/*
 * Sorts head contacts by tag, then by name, into the two callbacks stored by OnSetEvent; until
 * that call has run, ground contacts do nothing.
 */
#include "player/TopCheck.h"

#include "core/GameObject.h"
#include "vocab/Const.h"
#include "vocab/Keywords.h"
#include "physics/Collider2D.h"
#include "world/base/IAttack.h"

REGISTER_COMPONENT(TopCheck);

void TopCheck::OnSetEvent(std::function<void(WallType)> evt, std::function<void(GameObject*)> pendulum) {
  _evtWallJump = std::move(evt);
  _evtPendulum = std::move(pendulum);
}

void TopCheck::OnTriggerEnter2D(Collider2D& other) {
  GameObject& obj = other.gameObject();
  if (obj.CompareTag(Const::TAG_GROUND)) {
    // Candle is tested first, so a name matching both keywords never reaches the pendulum grab;
    // one matching neither is ignored.
    if (Keywords::In(obj.name(), Keywords::kCandle)) {
      if (_evtWallJump) _evtWallJump(WallType::Candle);
    } else if (Keywords::In(obj.name(), Keywords::kPendulum)) {
      if (_evtPendulum) _evtPendulum(&obj);
    }
  } else if (obj.CompareTag(Const::TAG_ITEM)) {
    if (IAttack* hit = IAttack::Of(obj)) hit->OnHeadHit();
  }
}
