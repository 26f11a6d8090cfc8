/*
 * Shows a guide text when the player enters a trigger and hides it when the player leaves. Both
 * handlers share one contact counter, so several colliders of one hero make one entry and one
 * exit.
 */
#include "world/tutorial/GuideBox.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "vocab/Const.h"
#include "physics/Collider2D.h"
#include "world/base/ILevelGuide.h"

REGISTER_COMPONENT(GuideBox);

void GuideBox::DeclareFields(FieldVisitor& v) {
  v.Field("_message", _message);
  // "type" names the component itself in scene data, so the field is read as "_type".
  v.Field("_type", type);
}

void GuideBox::OnTriggerEnter2D(Collider2D& other) {
  // The tag is tested before the counter, here and on exit, so other objects never change the
  // count.
  if (!other.CompareTag(Const::TAG_PLAYER) || !_touching.Enter(other.gameObject())) return;
  if (ILevelGuide* guide = ILevelGuide::Current()) guide->OnShowGuide(_message, type);
}

void GuideBox::OnTriggerExit2D(Collider2D& other) {
  if (!other.CompareTag(Const::TAG_PLAYER) || !_touching.Exit(other.gameObject())) return;
  if (ILevelGuide* guide = ILevelGuide::Current()) guide->OnHideGuide();
}
