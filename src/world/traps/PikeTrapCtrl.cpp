/*
 * Sizes a row of pikes to its count and, when motion is on, runs the sink-and-rise cycle on it.
 * Awake does the sizing, so box, picture and slot already fit when Start hands the strip and its
 * box to the cycle. PikeOutline supplies the points when the strip's shape is a polygon.
 */
#include "world/traps/PikeTrapCtrl.h"

#include <string>

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform.h"
#include "physics/BoxCollider2D.h"
#include "render/ShapeRenderer.h"

REGISTER_COMPONENT(PikeTrapCtrl);

void PikeTrapCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_isMotion", _isMotion);
  v.Field("_totalPike", _totalPike);
  v.Field("_timeAppear", _timeAppear);
  v.Field("_timeFade", _timeFade);
  v.Field("_timeMotion", _timeMotion);
}

void PikeTrapCtrl::Awake() { OnValidateSize(); }

void PikeTrapCtrl::Start() {
  Transform* strip = transform().GetChild(0);
  _pikes.Reset(strip);
  _boxPike.Reset(strip ? strip->gameObject().GetComponent<BoxCollider2D>() : nullptr);
  if (_isMotion) _cycle.Start(_pikes.get(), _boxPike.get(), kDownHeight, {_timeAppear, _timeFade, _timeMotion});
}

void PikeTrapCtrl::OnDestroy() { _cycle.Stop(); }

void PikeTrapCtrl::OnValidateSize() {
  Transform* strip = transform().GetChild(0);
  if (!strip) return;
  int count = _totalPike;
  if (count < 1) {
    Log::Warning(gameObject().path(), ": PikeTrapCtrl _totalPike is ", std::to_string(_totalPike), "; sized as 1 pike");
    count = 1;
  }
  // For 3 pikes the strip is 0.56 × 3 = 1.68 wide and the slot 1.68 + 0.12 = 1.80.
  const float width = kPikeWidth * static_cast<float>(count);
  const Vector2 size{width, kPikeHeight};
  // Half the height as the offset puts the bottom edge at the strip's origin, not the middle.
  const Vector2 centre{0.0f, kPikeHeight * 0.5f};

  if (auto* box = strip->gameObject().GetComponent<BoxCollider2D>()) {
    box->SetSize(size);
    box->SetOffset(centre);
  }
  if (auto* look = strip->gameObject().GetComponent<ShapeRenderer>()) {
    if (look->shape() == ShapeRendererKind::Polygon) {
      look->SetPoints(PikeOutline(count, kPikeWidth, kPikeHeight, kBandHeight));
      // The outline already stands on y = 0, so a half-height offset would lift the picture off
      // its box.
      look->SetOffset(Vector2{});
    } else {
      look->SetSize(size);
      look->SetOffset(centre);
    }
  }
  if (auto* slot = gameObject().GetComponent<ShapeRenderer>()) {
    slot->SetSize({width + kSlotMargin, slot->size().y});
  }
}

std::vector<Vector2> PikeTrapCtrl::PikeOutline(int count, float pikeWidth, float height, float band) {
  const float left = -pikeWidth * static_cast<float>(count) * 0.5f;
  std::vector<Vector2> points;
  // Two base corners, the right end of the band, then a tip and a valley for each pike: 2 + 1 + 2
  // × count.
  points.reserve(static_cast<size_t>(count) * 2 + 3);
  points.push_back({left, 0.0f});
  points.push_back({-left, 0.0f});
  // Along the top from right to left: each pike's tip, then the valley on its left.
  for (int i = count - 1; i >= 0; --i) {
    const float pikeLeft = left + pikeWidth * static_cast<float>(i);
    // Only the rightmost pike adds the point on its right; the others share the valley their
    // right-hand neighbour has just added. One pike 0.56 wide gives (-0.28, 0), (0.28, 0), (0.28,
    // 0.18), (0, 0.98), (-0.28, 0.18).
    if (i == count - 1) points.push_back({pikeLeft + pikeWidth, band});
    points.push_back({pikeLeft + pikeWidth * 0.5f, height});
    points.push_back({pikeLeft, band});
  }
  return points;
}
