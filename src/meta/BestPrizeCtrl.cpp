/*
 * Resets the gift boxes at each opening and switches them together to ads. Start hooks every box
 * present to OnSwitchToAds, which then runs over the whole list, including the box that raised the
 * event.
 */
#include "meta/BestPrizeCtrl.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "meta/PrizeItem.h"
#include "services/AdsManager.h"

REGISTER_COMPONENT(BestPrizeCtrl);

void BestPrizeCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_lisPrize", _lisPrize);
  v.Method("Open", [this] { gameObject().SetActive(true); });
  v.Method("OnClickClose", [this] { OnClickClose(); });
}

void BestPrizeCtrl::Start() {
  Handle<BestPrizeCtrl> self(this);
  for (const Handle<PrizeItem>& item : _lisPrize) {
    if (item)
      item->OnSetEvt([self] {
        if (self) self->OnSwitchToAds();
      });
  }
}

void BestPrizeCtrl::OnEnable() {
  // Tweens left from an earlier opening would otherwise keep driving the same scales as the new
  // ones.
  for (Tween& t : _tweens) t.Kill();
  _tweens.clear();
  for (size_t i = 0; i < _lisPrize.size(); ++i) {
    PrizeItem* item = _lisPrize[i].get();
    if (!item) continue;
    Transform& t = item->transform();
    t.SetLocalScale({0, 0, 1});
    _tweens.push_back(Tween::Scale(t, 1.0f, 0.3f)
                          .SetDelay(static_cast<float>(i) * 0.15f)
                          .SetEase(Ease::OutBack)
                          .SetLink(item->gameObject()));
    item->OnInitGift();
  }
  if (AdsManager* ads = AdsManager::Instance()) ads->OnHideBanner();
}

void BestPrizeCtrl::OnSwitchToAds() {
  for (const Handle<PrizeItem>& item : _lisPrize) {
    if (item) item->OnChange2WatchAds();
  }
}

void BestPrizeCtrl::OnClickClose() { gameObject().SetActive(false); }
