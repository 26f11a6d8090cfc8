/*
 * Loads the saved settings into the controls once in Start, then passes each change on to the
 * sound manager, the icons and the save. Listeners hold a handle to the panel and test it before
 * use. Opening and closing go through animator triggers, and the object is deactivated only in
 * OnHide.
 */
#include "meta/SettingCtrl.h"

#include "anim/Animator.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "vocab/SaveKeys.h"
#include "meta/SoundManager.h"
#include "services/AdsManager.h"
#include "widgets/UIButton.h"
#include "ui/Slider.h"

REGISTER_COMPONENT(SettingCtrl);

namespace {

void Show(const Handle<GameObject>& obj, bool active) {
  if (obj) obj->SetActive(active);
}

}  // namespace

void SettingCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_sliderSound", _sliderSound);
  v.Field("_sliderMusic", _sliderMusic);
  v.Field("_icSoundOn", _icSoundOn);
  v.Field("_icSoundOff", _icSoundOff);
  v.Field("_icMusicOn", _icMusicOn);
  v.Field("_icMusicOff", _icMusicOff);
  v.Field("_btnClose", _btnClose);
  v.Field("_btnVibrateOn", _btnVibrateOn);
  v.Field("_btnVibrateOff", _btnVibrateOff);
  v.Method("OnHide", [this] { OnHide(); });
}

// Fetched here because OnEnable already needs it to fire "show", before Start has run.
void SettingCtrl::Awake() { _myAnim.Reset(gameObject().GetComponent<Animator>()); }

void SettingCtrl::Start() {
  Handle<SettingCtrl> self(this);
  if (Slider* s = _sliderSound.get()) {
    // Set silently, since loading the saved volume is not a change by the player to be applied and
    // saved again.
    s->SetValueWithoutNotify(SaveKeys::VolumeSound().Get());
    s->onValueChanged().AddListener([self] {
      if (self && self->_sliderSound) self->OnSoundChanged(self->_sliderSound->value());
    });
  }
  if (Slider* s = _sliderMusic.get()) {
    s->SetValueWithoutNotify(SaveKeys::VolumeMusic().Get());
    s->onValueChanged().AddListener([self] {
      if (self && self->_sliderMusic) self->OnMusicChanged(self->_sliderMusic->value());
    });
  }
  // Connects a button to a member function, skipping an absent button.
  auto listen = [self](const Handle<UIButton>& button, void (SettingCtrl::*handler)()) {
    if (!button) return;
    button->onClick().AddListener([self, handler] {
      if (self) (self.get()->*handler)();
    });
  };
  listen(_btnClose, &SettingCtrl::OnClickClose);
  listen(_btnVibrateOn, &SettingCtrl::OnClickVibrateOn);
  listen(_btnVibrateOff, &SettingCtrl::OnClickVibrateOff);
  ShowVibrate(SaveKeys::Vibrate().Get() != 0);
}

void SettingCtrl::OnEnable() {
  if (Animator* anim = _myAnim.get()) anim->SetTrigger("show");
  // Shown only when the ads manager's cap allows.
  if (AdsManager* ads = AdsManager::Instance()) ads->OnShowIntertial();
}

void SettingCtrl::OnSoundChanged(float value) {
  if (SoundManager* sound = SoundManager::Instance()) sound->OnSetVolumSound(value);
  // Only exactly zero counts as off; a volume of 0.01 still shows the on icon.
  Show(_icSoundOn, value != 0.0f);
  Show(_icSoundOff, value == 0.0f);
  SaveKeys::VolumeSound().Set(value);
}

void SettingCtrl::OnMusicChanged(float value) {
  if (SoundManager* sound = SoundManager::Instance()) sound->OnSetVolumeMusic(value);
  Show(_icMusicOn, value != 0.0f);
  Show(_icMusicOff, value == 0.0f);
  SaveKeys::VolumeMusic().Set(value);
}

// Handles the button visible while vibration is on, so a press turns it off and saves 0.
// OnClickVibrateOff is the reverse.
void SettingCtrl::OnClickVibrateOn() {
  ShowVibrate(false);
  SaveKeys::Vibrate().Set(0);
}

void SettingCtrl::OnClickVibrateOff() {
  ShowVibrate(true);
  SaveKeys::Vibrate().Set(1);
}

void SettingCtrl::ShowVibrate(bool on) {
  if (_btnVibrateOn) _btnVibrateOn->gameObject().SetActive(on);
  if (_btnVibrateOff) _btnVibrateOff->gameObject().SetActive(!on);
}

void SettingCtrl::OnClickClose() {
  if (Animator* anim = _myAnim.get()) {
    anim->SetTrigger("hide");
  } else {
    // Without an animator no "hide" animation would end and call OnHide, so the panel closes
    // directly.
    OnHide();
  }
}

void SettingCtrl::OnHide() { gameObject().SetActive(false); }
