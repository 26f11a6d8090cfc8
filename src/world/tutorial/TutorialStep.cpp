/*
 * Turns the player's entry into one tutorial call chosen by the step number, then deactivates the
 * zone.
 */
#include "world/tutorial/TutorialStep.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "vocab/Const.h"
#include "physics/Collider2D.h"
#include "world/base/ILevelGuide.h"
#include "world/tutorial/TutotialController.h"

REGISTER_COMPONENT(TutorialStep);

void TutorialStep::DeclareFields(FieldVisitor& v) { v.Field("_step", _step); }

void TutorialStep::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag(Const::TAG_PLAYER)) return;
  // Null until a controller has run its Start. Steps 0 to 2 then show nothing, yet the zone is
  // still used up, because the deactivation below follows every case.
  TutotialController* tutorial = TutotialController::Instance();
  switch (_step) {
    case 0:
      if (tutorial) tutorial->OnActiveMove();
      break;
    case 1:
      if (tutorial) tutorial->OnActiveJump();
      break;
    case 2:
      if (tutorial) tutorial->OnActiveAtk();
      break;
    case 3:
      // Goes straight to the guide, so this hint needs no tutorial controller, raises no mask and
      // leaves the current lesson as it is.
      if (ILevelGuide* guide = ILevelGuide::Current()) guide->OnShowAndHideGuide(kPortalText);
      break;
    default: break;
  }
  // Deactivated, the zone sends nothing more (the hero's other colliders included).
  gameObject().SetActive(false);
}
