/*
 * Answers the hero's first trigger contact, setting the one-time flag before it touches the
 * collider, the effect, the sprite and the sound. Each reference is looked up when it is needed,
 * so a missing one drops its own step and the rest still run.
 */
#include "world/goals/CheckPointCtrl.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "vocab/Const.h"
#include "meta/SoundManager.h"
#include "physics/Collider2D.h"
#include "render/ParticleSystem.h"
#include "render/SpriteRenderer.h"

REGISTER_COMPONENT(CheckPointCtrl);

void CheckPointCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_fxRegenarate", _fxRegenarate);
  v.Field("_flag", _flag);
  v.Field("_flagOn", _flagOn);
}

void CheckPointCtrl::OnTriggerEnter2D(Collider2D& other) {
  // Contacts reach a disabled behaviour too, so the flag is what makes it once only.
  if (_hasCheck || !other.CompareTag(Const::TAG_PLAYER)) return;
  // Set ahead of the effects, so a contact delivered while they run already stops at the test
  // above.
  _hasCheck = true;
  if (auto* own = gameObject().GetComponent<Collider2D>()) own->SetEnabled(false);
  if (ParticleSystem* fx = _fxRegenarate.get()) fx->Play();
  if (SpriteRenderer* flag = _flag.get()) flag->SetSprite(_flagOn);
  SetEnabled(false);
  PlaySound(SoundType::CheckPoint);
}

void CheckPointCtrl::PlaySound(SoundType type) {
  if (SoundManager* sound = SoundManager::Instance()) sound->OnPlaySound(type);
}
