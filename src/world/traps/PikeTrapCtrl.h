#pragma once
#include <vector>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "world/traps/PikeCycle.h"
#include "core/Vector2.h"

class BoxCollider2D;
class Transform;

// A strip of pikes that rises out of the ground and sinks back. The strip is the first child:
// its box collider (tagged "Trap" in the scene) kills the hero while it is on.
//
// With `_isMotion` the cycle runs from the first frame: the pikes stand `_timeAppear`, sink to
// local height -1 over `_timeMotion` (the default ease), and only then the box goes off; they
// stay down `_timeFade`, rise back to 0 over `_timeMotion`, and only then the box comes on.
// So the box is on while the pikes stand and while they sink, off while they are down and
// while they rise; one cycle lasts `_timeAppear` + `_timeFade` + 2 × `_timeMotion`. Without
// `_isMotion` nothing ever moves or switches: the pikes stay as the scene put them.
//
// Size: OnValidateSize makes the strip `_totalPike` pikes wide (kPikeWidth each) and
// kPikeHeight high; it runs on Awake, so the placed trap's `_totalPike` decides its size.
//
// Units: seconds, world units.
// Scene fields: "_isMotion", "_totalPike", "_timeAppear", "_timeFade", "_timeMotion".
class PikeTrapCtrl : public Component {
  COMPONENT(PikeTrapCtrl)

 public:
  static constexpr float kDownHeight = -1.0f;
  static constexpr float kUpHeight = 0.0f;
  static constexpr float kPikeWidth = 0.56f;
  static constexpr float kPikeHeight = 0.98f;
  // Height of the strip's solid band under the points, and how much wider than the strip the
  // slot in the ground is drawn.
  static constexpr float kBandHeight = 0.18f;
  static constexpr float kSlotMargin = 0.12f;

  // Sizes the strip for `_totalPike` pikes (below 1 counts as 1, with a warning): its box is
  // kPikeWidth × `_totalPike` wide and kPikeHeight high, standing on the strip's origin; its
  // ShapeRenderer, if any, becomes that row of pikes (a Polygon) or a box of that size (other
  // shapes). A ShapeRenderer on the trap's own object (the slot the pikes sink into) is made
  // kSlotMargin wider than the strip, its height kept. A trap without children is left alone.
  void OnValidateSize();

  // The outline of `count` pikes side by side, standing on (0, 0) and centred on x = 0.
  static std::vector<Vector2> PikeOutline(int count, float pikeWidth, float height, float band);

  bool isMotion() const { return _isMotion; }
  int totalPike() const { return _totalPike; }
  // The strip and its box, found on the first frame; null before, or when absent.
  Transform* pikes() const { return _pikes.get(); }
  BoxCollider2D* boxPike() const { return _boxPike.get(); }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Scene fields.
  bool _isMotion = false;
  int _totalPike = 0;
  float _timeAppear = 0.0f;
  float _timeFade = 0.0f;
  float _timeMotion = 0.0f;

  // Found on the first frame.
  Handle<Transform> _pikes;
  Handle<BoxCollider2D> _boxPike;

  // The sink-and-rise cycle under way, stopped with the trap.
  PikeCycle _cycle;
};
