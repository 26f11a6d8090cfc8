/*
 * Lays out the calendar around its current entry and decides which press counts as a claim.
 * `Start` loads the streak, draws the layout and gives the entries a callback into `OnNextDay`;
 * `Update` draws again when the local date changes. The streak keeps growing past the number of
 * entries and its remainder picks the current one. A press is checked against the saved date
 * again, not against what was drawn.
 */
#include "meta/DailybonusCtrl.h"

#include "anim/Animator.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/LocalClock.h"
#include "vocab/SaveKeys.h"
#include "meta/DailyItem.h"
#include "services/Analytics.h"

REGISTER_COMPONENT(DailybonusCtrl);

void DailybonusCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_listDaily", _listDaily);
  v.Field("_notice", _notice);
  v.Field("_myAnim", _myAnim);
  v.Method("Open", [this] { gameObject().SetActive(true); });
  v.Method("OnClickHide", [this] { OnClickHide(); });
  v.Method("OnDisableMe", [this] { OnDisableMe(); });
}

bool DailybonusCtrl::IsDue(const std::optional<DateTime>& last, const DateTime& now) {
  if (!last) return true;
  // Compares calendar dates, not elapsed hours: after a claim at 23:50 the next reward is due ten
  // minutes later, at midnight.
  return now.date().WholeDaysSince(last->date()) >= 1;
}

int DailybonusCtrl::CurrentIndex() const {
  const int n = static_cast<int>(_listDaily.size());
  if (n == 0 || _dayRentention < 0) return 0;
  // With 7 entries and 9 claims, 9 % 7 gives index 2, the third entry of the second round.
  return _dayRentention % n;
}

void DailybonusCtrl::Start() {
  if (!_myAnim) _myAnim.Reset(gameObject().GetComponent<Animator>());
  _dayRentention = SaveKeys::DayRetention().Get();
  if (_dayRentention < 0) _dayRentention = 0;
  const DateTime now = LocalClock::Now();
  std::optional<DateTime> last = SaveKeys::DayReceived().Get();
  if (!last) {
    // Never claimed (or unreadable): yesterday, so today's item is due.
    SaveKeys::DayReceived().Set(now.date().AddDays(-1));
  }
  // `last` is still empty here if nothing was saved, and `IsDue` takes that as due, in line with
  // the date just written.
  Layout(IsDue(last, now));
  Handle<DailybonusCtrl> self(this);
  for (const Handle<DailyItem>& item : _listDaily) {
    if (!item) continue;
    // Used only to tell which entry was pressed; `OnNextDay` compares the pointer and does not
    // read through it.
    const DailyItem* raw = item.get();
    item->OnSetNext([self, raw] { return self && self->OnNextDay(raw); });
  }
}

void DailybonusCtrl::OnEnable() {
  if (!_myAnim) _myAnim.Reset(gameObject().GetComponent<Animator>());
  if (Animator* anim = _myAnim.get()) anim->Play("daily-show");
}

void DailybonusCtrl::Update() {
  // A new local date while the panel is open: lay out again.
  if (!_laidOut || LocalClock::Now().date() == _layoutDate) return;
  Layout(IsDue(SaveKeys::DayReceived().Get(), LocalClock::Now()));
}

void DailybonusCtrl::Layout(bool due) {
  _laidOut = true;
  _shownDue = due;
  _layoutDate = LocalClock::Now().date();
  const int current = CurrentIndex();
  for (int i = 0; i < static_cast<int>(_listDaily.size()); ++i) {
    DailyItem* item = _listDaily[static_cast<size_t>(i)].get();
    if (!item) continue;
    if (i < current) {
      item->OnClearReward();
    } else if (i == current) {
      // Clears the entry first, because neither look below hides `_objClear`, and `OnNextReward`
      // does not lock the button.
      item->OnDisableReward();
      if (due) {
        item->OnActiveReward();
      } else {
        item->OnNextReward();
      }
    } else {
      item->OnDisableReward();
    }
  }
}

bool DailybonusCtrl::OnNextDay(const DailyItem* item) {
  // Only the current item, and only once per date.
  const int current = CurrentIndex();
  // `CurrentIndex` returns 0 for an empty list too, so the bound has to be tested before the list
  // is indexed.
  if (current >= static_cast<int>(_listDaily.size()) || _listDaily[static_cast<size_t>(current)].get() != item) {
    return false;
  }
  const DateTime now = LocalClock::Now();
  if (!IsDue(SaveKeys::DayReceived().Get(), now)) return false;
  _dayRentention += 1;
  SaveKeys::DayRetention().Set(_dayRentention);
  SaveKeys::DayReceived().Set(now.date());
  _shownDue = false;
  const int next = CurrentIndex();
  if (next == 0) {
    // The last item was claimed: the calendar starts again tomorrow from the first item.
    Layout(false);
  } else if (DailyItem* n = _listDaily[static_cast<size_t>(next)].get()) {
    n->OnNextReward();
  }
  if (_notice) _notice->SetActive(false);
  // The count has already been raised, so the first claim is logged as day 0.
  Analytics::LogEvent("Daily_Reward", {{"Day", _dayRentention - 1}});
  return true;
}

void DailybonusCtrl::OnClickHide() {
  // With an animator only the clip is started here; the panel stays active until `OnDisableMe` is
  // run.
  if (Animator* anim = _myAnim.get()) {
    anim->Play("daily-hide");
  } else {
    OnDisableMe();
  }
}

void DailybonusCtrl::OnDisableMe() { gameObject().SetActive(false); }
