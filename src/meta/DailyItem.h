#pragma once
#include <functional>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class GameObject;
class UIButton;

// One day of the daily bonus calendar: its look (claimed, claimable, next, later) and its
// reward. `_day` 1 gives the hero Spider (owned and selected), 2 the pet Tiger (owned), any
// other value `_coinReward` coins; a hero or pet the player already owns pays its coins instead,
// so nothing is granted twice. A press claims only when the panel's step accepts it (the item
// is the one due today).
//
// Scene fields: "_objForcus" (highlight; its first child is the "next" marker), "_objClear",
// "_day", "_coinReward", "_btnReward".
class DailyItem : public Component {
  COMPONENT(DailyItem)
 public:
  void DeclareFields(FieldVisitor& v) override;

  void OnClearReward();
  void OnActiveReward();
  void OnNextReward();
  void OnDisableReward();
  // The panel's next-day step: runs at a press, and the claim goes on only when it returns true.
  void OnSetNext(std::function<bool()> callback) { _evtNext = std::move(callback); }

  // Presses the claim button (what a tap on it does).
  void OnClaim();

  int Day() const { return _day; }
  int CoinReward() const { return _coinReward; }

 protected:
  void Start() override;

 private:
  void Grant();

  Handle<GameObject> _objForcus;
  Handle<GameObject> _objClear;
  int _day = 0;
  int _coinReward = 0;
  Handle<UIButton> _btnReward;
  std::function<bool()> _evtNext;
};
