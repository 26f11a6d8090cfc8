/*
 * Runs the tutorial lessons over a shared mask and guide. Each OnActive method raises the mask,
 * shows its box, records itself in _lesson and sends its text to the guide; the matching OnDone
 * method goes through Done, which takes these down only if that lesson is the one recorded. Scene
 * wiring reaches the methods by the names given in DeclareFields, and other code through the
 * static instance set in Start.
 */
#include "world/tutorial/TutotialController.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "ui/UIRect.h"
#include "world/base/ILevelGuide.h"

REGISTER_COMPONENT(TutotialController);

void TutotialController::DeclareFields(FieldVisitor& v) {
  v.Field("_btnMoveLeft", _btnMoveLeft);
  v.Field("_btnMoveRight", _btnMoveRight);
  v.Field("_btnJump", _btnJump);
  v.Field("_mask", _mask);
  v.Field("_boxMove", _boxMove);
  v.Field("_boxJump", _boxJump);
  v.Field("_boxAtk", _boxAtk);
  v.Method("OnActiveMove", [this] { OnActiveMove(); });
  v.Method("OnActiveJump", [this] { OnActiveJump(); });
  v.Method("OnActiveAtk", [this] { OnActiveAtk(); });
  v.Method("OnDoneMove", [this] { OnDoneMove(); });
  v.Method("OnDoneJump", [this] { OnDoneJump(); });
  v.Method("OnDoneAtk", [this] { OnDoneAtk(); });
}

void TutotialController::Start() { _instance.Reset(this); }

void TutotialController::OnDestroy() {
  // If another controller has registered itself since, destroying this one must not clear that
  // one's entry.
  if (_instance.get() == this) _instance.Reset();
}

void TutotialController::Lift(UIRect* rect) {
  if (rect) rect->gameObject().SetAsLastSibling();
}

// Call this before lifting any button: each Lift makes its object the last sibling, so a mask
// lifted afterwards would cover the buttons.
void TutotialController::ShowMask() {
  if (UIRect* mask = _mask.get()) {
    mask->gameObject().SetActive(true);
    Lift(mask);
  }
}

void TutotialController::OnActiveMove() {
  ShowMask();
  Lift(_btnMoveLeft.get());
  Lift(_btnMoveRight.get());
  // The jump button stays hidden after the move lesson ends; OnActiveJump is what turns it back
  // on.
  if (UIRect* jump = _btnJump.get()) jump->gameObject().SetActive(false);
  if (GameObject* box = _boxMove.get()) box->SetActive(true);
  _lesson = Lesson::Move;
  if (ILevelGuide* guide = ILevelGuide::Current()) guide->OnShowGuide(kMoveText, 0);
}

void TutotialController::OnActiveJump() {
  ShowMask();
  if (UIRect* jump = _btnJump.get()) {
    jump->gameObject().SetActive(true);
    Lift(jump);
  }
  if (GameObject* box = _boxJump.get()) box->SetActive(true);
  _lesson = Lesson::Jump;
  if (ILevelGuide* guide = ILevelGuide::Current()) {
    guide->OnShowGuide(kJumpText, 0);
    guide->OnControllStop();
  }
}

void TutotialController::OnActiveAtk() {
  ShowMask();
  if (GameObject* box = _boxAtk.get()) box->SetActive(true);
  _lesson = Lesson::Atk;
  if (ILevelGuide* guide = ILevelGuide::Current()) {
    guide->OnShowGuide(kAtkText, 0);
    guide->OnControllStop();
  }
}

void TutotialController::OnDoneMove() { Done(Lesson::Move, _boxMove.get()); }
void TutotialController::OnDoneJump() { Done(Lesson::Jump, _boxJump.get()); }
void TutotialController::OnDoneAtk() { Done(Lesson::Atk, _boxAtk.get()); }

void TutotialController::Done(Lesson lesson, GameObject* box) {
  // A press of jump during the move lesson returns here, so the mask, the move box and the guide
  // text stay up.
  if (_lesson != lesson) return;
  // Cleared so that a second use of the same control stops at the test above and cannot hide a
  // later guide text.
  _lesson = Lesson::None;
  if (UIRect* mask = _mask.get()) mask->gameObject().SetActive(false);
  if (box) box->SetActive(false);
  if (ILevelGuide* guide = ILevelGuide::Current()) guide->OnHideGuide();
}
