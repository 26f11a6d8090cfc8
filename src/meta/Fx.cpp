/*
 * Starts an effect object from the beginning, through its particles or by reactivation; null does
 * nothing.
 */
#include "meta/Fx.h"

#include "core/GameObject.h"
#include "render/ParticleSystem.h"

void Fx::Play(GameObject* effect) {
  if (!effect) return;
  if (ParticleSystem* ps = effect->GetComponent<ParticleSystem>()) {
    effect->SetActive(true);
    ps->Play();
    return;
  }
  effect->SetActive(false);
  effect->SetActive(true);
}
