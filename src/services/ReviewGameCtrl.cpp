/*
 * Lights the stars up to the clicked one and remembers whether it was the last of five. Start
 * attaches the click listeners; OnClickStar sets _canRate, and OnClickRate reads it to start
 * IEReview or hide the panel. IEReview asks the store service for a review in two steps and opens
 * the store page if either fails.
 */
#include "services/ReviewGameCtrl.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform.h"
#include "device/Device.h"
#include "sdk/StoreReview.h"
#include "ui/Button.h"

REGISTER_COMPONENT(ReviewGameCtrl);

void ReviewGameCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_allStar", _allStar);
  v.Field("_btnMaybe", _btnMaybe);
  v.Field("_btnRate", _btnRate);
  v.Method("OnClickRate", [this] { OnClickRate(); });
  // Bound to "maybe later" in the scene.
  v.Method("Close", [this] { gameObject().SetActive(false); });
}

std::string ReviewGameCtrl::StorePageUrl() { return std::string(kStorePage) + Device::PackageIdentifier(); }

void ReviewGameCtrl::Start() {
  // The listeners sit on the buttons, so they capture a handle and test it on each click instead
  // of holding a bare this.
  Handle<ReviewGameCtrl> self(this);
  for (size_t n = 0; n < _allStar.size(); ++n) {
    if (!_allStar[n]) continue;
    _allStar[n]->onClick().AddListener([self, n] {
      if (self) self->OnClickStar(static_cast<int>(n));
    });
  }
  if (_btnRate) {
    _btnRate->onClick().AddListener([self] {
      if (self) self->OnClickRate();
    });
  }
}

void ReviewGameCtrl::OnClickStar(int n) {
  // Indices count from 0: the fourth star gives n = 3, which lights stars 0 to 3 and leaves
  // _canRate false.
  _canRate = n == 4;
  for (size_t i = 0; i < _allStar.size(); ++i) {
    if (!_allStar[i]) continue;
    Transform& t = _allStar[i]->transform();
    if (t.childCount() > 0) t.GetChild(0)->gameObject().SetActive(static_cast<int>(i) <= n);
  }
  if (_btnMaybe) _btnMaybe->gameObject().SetActive(true);
  if (_btnRate) _btnRate->gameObject().SetActive(true);
  Log::Info(n);
}

void ReviewGameCtrl::OnClickRate() {
  if (_canRate) {
    StartCoroutine(IEReview());
  } else {
    gameObject().SetActive(false);
  }
  Log::Info("OnClick Review : ", _canRate ? "True" : "False");
}

Routine ReviewGameCtrl::IEReview() {
  co_await WaitForEndOfFrame();
  StoreReview::Service* review = StoreReview::Current();
  co_await WaitForSeconds(1.0f);
  Log::Info("Start Review");
  const StoreReview::Error requested = review ? review->RequestReviewFlow() : StoreReview::Error::NoService;
  if (requested != StoreReview::Error::None) {
    Log::Info("Review Fail");
    Device::OpenURL(StorePageUrl());
    co_return;
  }
  // review cannot be null here: a missing service became NoService above and has already returned.
  if (review->LaunchReviewFlow() != StoreReview::Error::None) {
    Device::OpenURL(StorePageUrl());
  } else {
    gameObject().SetActive(false);
  }
}
