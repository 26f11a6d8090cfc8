#pragma once
#include <string>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "vocab/SoundType.h"

class Collider2D;
class ParticleSystem;
class SpriteRenderer;

// A check point (tag "CheckPoint"; the hero records it as its respawn point on the same
// contact). Reached by the hero, once: its collider turns off, `_fxRegenarate` plays, the
// flag shows its reached look, and the behaviour disables itself. Reaching it again does
// nothing.
//
// Scene fields: "_fxRegenarate" (ParticleSystem, may be absent), "_flag" (SpriteRenderer of
// the flag, may be absent), "_flagOn" (sprite name of the reached look, "checkpoint_on").
class CheckPointCtrl : public Component {
  COMPONENT(CheckPointCtrl)

 public:
  bool hasCheck() const { return _hasCheck; }

  void OnTriggerEnter2D(Collider2D& other) override;
  void DeclareFields(FieldVisitor& v) override;

 private:
  // Through the game's sound manager; skipped while there is none.
  void PlaySound(SoundType type);

  Handle<ParticleSystem> _fxRegenarate;
  Handle<SpriteRenderer> _flag;
  std::string _flagOn = "checkpoint_on";
  bool _hasCheck = false;
};
