#include "meta/DailyItem.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "vocab/HeroType.h"
#include "vocab/PetTypes.h"
#include "vocab/SaveKeys.h"
#include "collection/ICollectionHost.h"
#include "meta/SoundManager.h"
#include "widgets/UIButton.h"
#include "services/Analytics.h"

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
  if (!_evtNext || !_evtNext()) return;
  if (SoundManager* s = SoundManager::Instance()) s->OnPlaySound(SoundType::Claim);
  OnClearReward();
  Grant();
  Analytics::LogEarnVirtualCurrency("coin", _coinReward, "daily_reward");
}

void DailyItem::Grant() {
  if (_day == 1 && SaveKeys::HeroOpened(HeroType::Spider).Get() == 0) {
    SaveKeys::HeroOpened(HeroType::Spider).Set(1);
    SaveKeys::HeroSelected().Set(static_cast<int>(HeroType::Spider));
    return;
  }
  if (_day == 2 && SaveKeys::PetOpenedByName(PetTypes::Tiger).Get() == 0) {
    SaveKeys::PetOpenedByName(PetTypes::Tiger).Set(1);
    return;
  }
  if (ICollectionHost* host = ICollectionHost::Instance()) host->ChangeCoin(_coinReward);
}
