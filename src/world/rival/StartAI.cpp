/*
 * Starts the rival when a collider tagged as player enters the trigger; with no rival set, the
 * entry does nothing.
 */
#include "world/rival/StartAI.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "vocab/Const.h"
#include "physics/Collider2D.h"
#include "world/rival/AICtrl.h"

REGISTER_COMPONENT(StartAI);

void StartAI::DeclareFields(FieldVisitor& v) { v.Field("_aiCtrl", _aiCtrl); }

void StartAI::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag(Const::TAG_PLAYER)) return;
  if (AICtrl* ai = _aiCtrl.get()) ai->OnStart();
}
