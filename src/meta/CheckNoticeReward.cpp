/*
 * Drives two badges from saved times: the spin badge is compared with the clock every frame, the
 * daily one only in Start and after a date change.
 */
#include "meta/CheckNoticeReward.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/LocalClock.h"
#include "vocab/SaveKeys.h"
#include "meta/DailybonusCtrl.h"

REGISTER_COMPONENT(CheckNoticeReward);

void CheckNoticeReward::DeclareFields(FieldVisitor& v) {
  v.Field("_notice", _notice);
  v.Field("_noticeSpin", _noticeSpin);
  v.Method("OnCheckNextTime", [this] { OnCheckNextTime(); });
}

void CheckNoticeReward::Start() { CheckDaily(); }

void CheckNoticeReward::OnEnable() { OnCheckNextTime(); }

void CheckNoticeReward::OnCheckNextTime() {
  _nextFree = SaveKeys::NextFreeSpin().Get();
  if (!_nextFree) {
    _nextFree = LocalClock::Now();
    SaveKeys::NextFreeSpin().Set(*_nextFree);
  }
}

void CheckNoticeReward::CheckDaily() {
  const DateTime now = LocalClock::Now();
  // Recorded before the early return, so Update does not repeat the check every frame.
  _checkedDate = now.date();
  std::optional<DateTime> last = SaveKeys::DayReceived().Get();
  if (!last) {
    // With a date saved, the next check goes through IsDue instead of this branch.
    SaveKeys::DayReceived().Set(now.date().AddDays(-1));
    if (_notice) _notice->SetActive(true);
    return;
  }
  if (DailybonusCtrl::IsDue(last, now) && _notice) _notice->SetActive(true);
}

void CheckNoticeReward::Update() {
  const DateTime now = LocalClock::Now();
  if (_noticeSpin) {
    // A spin 90 seconds ahead gives 90 and stays unlit; at 0 it is due.
    const bool due = !_nextFree || _nextFree->SecondsSince(now) <= 0;
    if (_noticeSpin->activeSelf() != due) _noticeSpin->SetActive(due);
  }
  // Waits for Start, which makes the first check.
  if (started() && _checkedDate && now.date() != *_checkedDate) CheckDaily();
}
