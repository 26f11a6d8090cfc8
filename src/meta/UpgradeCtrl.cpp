/*
 * Runs the home's band screen: the loading bar, the switch between menu and upgrade view, and the
 * music that goes with it. Awake reads the saved band flag before OnEnable and IELoading pass it
 * to the menu tune. The two click handlers mirror each other, so a change in one needs its
 * counterpart in the other.
 */
#include "meta/UpgradeCtrl.h"

#include "anim/Animator.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Time.h"
#include "vocab/SaveKeys.h"
#include "meta/BandMusician.h"
#include "meta/SoundManager.h"
#include "widgets/UIButton.h"
#include "ui/Slider.h"

REGISTER_COMPONENT(UpgradeCtrl);

UpgradeCtrl::~UpgradeCtrl() {
  // Cleared only by the current owner, so destroying an older screen doesn't drop the instance a
  // newer Awake has set.
  if (_instance == this) _instance = nullptr;
}

void UpgradeCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_animMenu", _animMenu);
  v.Field("_btnUpgrade", _btnUpgrade);
  v.Field("_btnClose", _btnClose);
  v.Field("_listUpgrade", _listUpgrade);
  v.Field("_slideLoading", _slideLoading);
  v.Method("OnClickUpgrade", [this] { OnClickUpgrade(); });
  v.Method("OnClickClose", [this] { OnClickClose(); });
}

void UpgradeCtrl::Awake() {
  _instance = this;
  _isUnlockBand = SaveKeys::UnlockBand().Get() != 0;
}

void UpgradeCtrl::OnEnable() {
  if (SoundManager* s = SoundManager::Instance()) s->OnPlayMusicMenu(_isUnlockBand);
}

void UpgradeCtrl::OnDisable() {
  if (SoundManager* s = SoundManager::Instance()) s->OnPlayMusicInGame();
}

void UpgradeCtrl::Start() {
  Handle<UpgradeCtrl> self(this);
  if (_btnUpgrade)
    _btnUpgrade->onClick().AddListener([self] {
      if (self) self->OnClickUpgrade();
    });
  if (_btnClose)
    _btnClose->onClick().AddListener([self] {
      if (self) self->OnClickClose();
    });
  // The close button belongs to the upgrade view and stays hidden until OnClickUpgrade swaps the
  // two.
  if (_btnClose) _btnClose->gameObject().SetActive(false);
  StartCoroutine(IELoading());
}

Routine UpgradeCtrl::IELoading() {
  _loading = true;
  GameObject* bar = _slideLoading ? _slideLoading->gameObject().parent() : nullptr;
  if (bar) bar->SetActive(true);
  float count = 0.0f;
  while (true) {
    count += Time::deltaTime();
    // Half of the elapsed seconds fills the bar from 0 to 1 in 2 s: at 0.5 s it shows 0.25. The
    // value is set before the break, so the last one is at least 1.
    if (_slideLoading) _slideLoading->SetValue(count * 0.5f);
    if (count >= 2.0f) break;
    co_await NextFrame();
  }
  if (bar) bar->SetActive(false);
  _loading = false;
  // Asks for the menu tune again, after the request in OnEnable, so the tune starts over as the
  // bar goes.
  if (SoundManager* s = SoundManager::Instance()) s->OnPlayMusicMenu(_isUnlockBand);
}

void UpgradeCtrl::OnClickUpgrade() {
  if (Animator* a = _animMenu.get()) a->Play("hide");
  if (_btnUpgrade) _btnUpgrade->gameObject().SetActive(false);
  if (_btnClose) _btnClose->gameObject().SetActive(true);
  for (const Handle<BandMusician>& m : _listUpgrade) {
    if (m) m->ShowHint();
  }
}

void UpgradeCtrl::OnClickClose() {
  if (Animator* a = _animMenu.get()) a->Play("show");
  if (_btnUpgrade) _btnUpgrade->gameObject().SetActive(true);
  if (_btnClose) _btnClose->gameObject().SetActive(false);
  for (const Handle<BandMusician>& m : _listUpgrade) {
    if (m) m->HideHint();
  }
}

void UpgradeCtrl::OnUnlockBand() {
  // Only the first unlock restarts the tune. Later calls find the flag set and just write the same
  // saved value again.
  if (!_isUnlockBand) {
    if (SoundManager* s = SoundManager::Instance()) s->OnPlayMusicMenu(true);
  }
  _isUnlockBand = true;
  SaveKeys::UnlockBand().Set(1);
}
