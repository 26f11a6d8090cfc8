#pragma once
#include <string>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "vocab/UnlockTypes.h"

class GameObject;
class ParticleSystem;
class SkeletonAnimation;

// The try-skin stand, a level object: a figure wearing a random hero from 3 to 53 that the
// player does not own, beside a board. The hero's contact (tag "TrySkin") reads Unlock, SkinID
// and FxBuff, takes the skin for the rest of the level and calls OnChangeSkin. With every such
// hero owned the stand removes itself.
//
// Scene fields: "Unlock" (Free: on contact; any other: after a rewarded ad), "FxBuff",
// "_skelSkin", "_fxCharge", "_board", "_player" (optional; the stand faces it).
class TrySkinCtrl : public Component {
  COMPONENT(TrySkinCtrl)
 public:
  static constexpr int kFirstOffered = 3;
  static constexpr int kLastOffered = 53;

  UnlockTypes Unlock = UnlockTypes::Ads;
  Handle<ParticleSystem> FxBuff;
  std::string SkinID;

  void DeclareFields(FieldVisitor& v) override;
  // The skin was taken: the stand goes quiet.
  void OnChangeSkin();
  // The hero value on offer (0 before the first frame).
  int offered() const { return _offered; }

 protected:
  void Start() override;
  void Update() override;

 private:
  Handle<SkeletonAnimation> _skelSkin;
  Handle<GameObject> _fxCharge;
  Handle<GameObject> _board;
  Handle<GameObject> _player;
  int _offered = 0;
};
