#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class GameObject;
class UIRect;

// The lessons of the first level. Each lesson dims the screen with the mask (brought to the
// front of its layer), lifts the control it teaches above the mask, shows its hint box and the
// guide text; the jump and attack lessons also stop the hero. A lesson ends when the taught
// control is used: the controls call OnDoneMove, OnDoneJump and OnDoneAtk (scene wiring), which
// hide the mask and the lesson's box and hide the guide. A done operation for a lesson that is
// not showing does nothing, so the controls used outside the lessons (or in other levels) never
// hide a guide text they did not cause.
//
// Guide texts: "Press <sprite=0> or <sprite=1> to Move", "Press <sprite=2> to Jump",
// "Press <sprite=4> to Attack".
// Scene fields: "_btnMoveLeft", "_btnMoveRight", "_btnJump", "_mask" (UIRect: screen
// rectangles, siblings of one parent), "_boxMove", "_boxJump", "_boxAtk" (objects); each may be
// absent.
// Scene operations: "OnActiveMove", "OnActiveJump", "OnActiveAtk", "OnDoneMove", "OnDoneJump",
// "OnDoneAtk".
class TutotialController : public Component {
  COMPONENT(TutotialController)

 public:
  static constexpr const char* kMoveText = "Press <sprite=0> or <sprite=1> to Move";
  static constexpr const char* kJumpText = "Press <sprite=2> to Jump";
  static constexpr const char* kAtkText = "Press <sprite=4> to Attack";

  enum class Lesson { None, Move, Jump, Atk };

  // The tutorial of the current level, set on its first frame; null when there is none.
  static TutotialController* Instance() { return _instance.get(); }

  void OnActiveMove();
  void OnActiveJump();
  void OnActiveAtk();
  void OnDoneMove();
  void OnDoneJump();
  void OnDoneAtk();

  // The lesson on screen.
  Lesson lesson() const { return _lesson; }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowMask();
  void Done(Lesson lesson, GameObject* box);
  static void Lift(UIRect* rect);

  Handle<UIRect> _btnMoveLeft;
  Handle<UIRect> _btnMoveRight;
  Handle<UIRect> _btnJump;
  Handle<UIRect> _mask;
  Handle<GameObject> _boxMove;
  Handle<GameObject> _boxJump;
  Handle<GameObject> _boxAtk;
  Lesson _lesson = Lesson::None;

  static inline Handle<TutotialController> _instance;
};
