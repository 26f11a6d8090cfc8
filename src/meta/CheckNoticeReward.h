#pragma once
#include <optional>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/DateTime.h"
#include "core/Handle.h"

class GameObject;

// The home screen's badges: `_notice` lights when a daily reward is waiting, `_noticeSpin`
// while the roulette's free spin is due ("next-free-spin" has passed; it turns on at that
// moment, without reopening the screen). The daily badge is checked on the first frame and
// again whenever the local date changes; a claim hides it (the daily panel does that).
//
// Scene fields: "_notice", "_noticeSpin" (either may be absent).
class CheckNoticeReward : public Component {
  COMPONENT(CheckNoticeReward)
 public:
  void DeclareFields(FieldVisitor& v) override;

  // Reloads the next free spin time from "next-free-spin" (now, saved, when missing).
  void OnCheckNextTime();

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void CheckDaily();

  Handle<GameObject> _notice;
  Handle<GameObject> _noticeSpin;
  std::optional<DateTime> _nextFree;
  std::optional<DateTime> _checkedDate;
};
