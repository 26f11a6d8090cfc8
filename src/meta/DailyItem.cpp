/*
 * Switches a calendar entry between its looks and pays its reward. The panel chooses the look,
 * while a press runs `OnClaim`, which asks the panel's callback before it grants anything. That
 * callback also advances the saved streak, so it has to run inside the same batch as `Grant`.
 */
#include "meta/DailyItem.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "vocab/HeroType.h"
#include "vocab/PetTypes.h"
#include "vocab/SaveKeys.h"
#include "collection/CollectionRecord.h"
#include "collection/ICollectionHost.h"
#include "meta/SoundManager.h"
#include "widgets/UIButton.h"
#include "services/Analytics.h"
#include "store/StoreBatch.h"

REGISTER_COMPONENT(DailyItem);

namespace {

void Show(const Handle<GameObject>& obj, bool active) {
  if (obj) obj->SetActive(active);
}

}  // namespace

void DailyItem::DeclareFields(FieldVisitor& v) {
  v.Field("_objForcus", _objForcus);
  v.Field("_objClear", _objClear);
  v.Field("_day", _day);
  v.Field("_coinReward", _coinReward);
  v.Field("_btnReward", _btnReward);
  v.Method("OnClaim", [this] { OnClaim(); });
}

void DailyItem::Start() {
  if (!_btnReward) return;
  Handle<DailyItem> self(this);
  _btnReward->onClick().AddListener([self] {
    if (self) self->OnClaim();
  });
}

void DailyItem::OnClearReward() {
  if (_btnReward) _btnReward->SetInteractable(false);
  Show(_objForcus, false);
  Show(_objClear, true);
}

void DailyItem::OnActiveReward() {
  if (_btnReward) _btnReward->SetInteractable(true);
  Show(_objForcus, true);
  if (_objForcus && _objForcus->childCount() > 0) _objForcus->GetChild(0)->SetActive(false);
}

// Leaves the button's interactable state as it was: the caller must already have locked it through
// `OnDisableReward`, or a press would still reach `OnClaim`.
void DailyItem::OnNextReward() {
  Show(_objForcus, true);
  if (_objForcus && _objForcus->childCount() > 0) _objForcus->GetChild(0)->SetActive(true);
}

void DailyItem::OnDisableReward() {
  if (_btnReward) _btnReward->SetInteractable(false);
  Show(_objForcus, false);
  Show(_objClear, false);
}

void DailyItem::OnClaim() {
  {
    // The streak, its date and the reward are saved whole or not at all.
    StoreBatch batch;
    // A missing callback counts as a refusal, so an entry that the panel has not connected pays
    // nothing.
    if (!_evtNext || !_evtNext()) return;
    Grant();
  }
  if (SoundManager* s = SoundManager::Instance()) s->OnPlaySound(SoundType::Claim);
  OnClearReward();
  Analytics::LogEarnVirtualCurrency("coin", _coinReward, "daily_reward");
}

void DailyItem::Grant() {
  // Day and ownership are tested together, so with the hero or pet already owned control falls
  // through to the coins at the end.
  if (_day == 1 && SaveKeys::HeroOpened(HeroType::Spider).Get() == 0) {
    CollectionRecord::UnlockHero(HeroType::Spider, true);
    return;
  }
  if (_day == 2 && SaveKeys::PetOpenedByName(PetTypes::Tiger).Get() == 0) {
    CollectionRecord::UnlockPetByName(PetTypes::Tiger, false);
    return;
  }
  if (ICollectionHost* host = ICollectionHost::Instance()) host->ChangeCoin(_coinReward);
}
