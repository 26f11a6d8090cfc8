#pragma once
#include <optional>
#include <vector>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/DateTime.h"
#include "core/Handle.h"

class Animator;
class DailyItem;
class GameObject;

// The daily bonus calendar. One item can be claimed per local calendar date, the next one of
// the streak ("day-rentention" items claimed so far, "day-received" the date of the last
// claim); skipped days only delay the streak. After the last item the calendar starts again
// from the first. A saved date that cannot be read counts as "never claimed" (the streak is
// kept). When the date changes while the panel is open, the next item becomes claimable.
//
// Scene fields: "_listDaily" (items in streak order), "_notice" (the badge hidden by a claim),
// "_myAnim" (else the panel's own animator). Scene operations: "OnClickHide", "OnDisableMe".
class DailybonusCtrl : public Component {
  COMPONENT(DailybonusCtrl)
 public:
  void DeclareFields(FieldVisitor& v) override;

  // Whether a reward is due today after a claim on `last` (at least one date later).
  static bool IsDue(const std::optional<DateTime>& last, const DateTime& now);

  void OnClickHide();
  void OnDisableMe();

  int DayRetention() const { return _dayRentention; }
  // The item of the streak that is next (claimable when due).
  int CurrentIndex() const;

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Layout(bool due);
  bool OnNextDay(const DailyItem* item);

  std::vector<Handle<DailyItem>> _listDaily;
  Handle<GameObject> _notice;
  Handle<Animator> _myAnim;
  int _dayRentention = 0;
  bool _laidOut = false;
  bool _shownDue = false;
  DateTime _layoutDate;
};
