#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class Animator;
class GameObject;
class Slider;
class UIButton;

// The settings panel: the effects and music volume sliders (0 to 1) with their on and off icons,
// the vibration toggle (two buttons, the visible one shows the current state) and close. Every
// change is saved at once. Opened by activating its object; each opening replays the "show"
// trigger of its animator; close fires "hide", whose animation ends by calling OnHide.
//
// Scene fields: "_sliderSound", "_sliderMusic", "_icSoundOn", "_icSoundOff", "_icMusicOn",
// "_icMusicOff", "_btnClose", "_btnVibrateOn", "_btnVibrateOff"; any may be absent (its part
// is skipped). The animator is the one on the panel's own object, may be absent.
// Scene operations: "OnHide".
class SettingCtrl : public Component {
  COMPONENT(SettingCtrl)
 public:
  void DeclareFields(FieldVisitor& v) override;
  // Deactivates the panel (called by the end of the "hide" animation).
  void OnHide();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void OnSoundChanged(float value);
  void OnMusicChanged(float value);
  void OnClickVibrateOn();
  void OnClickVibrateOff();
  void OnClickClose();
  void ShowVibrate(bool on);

  Handle<Slider> _sliderSound;
  Handle<Slider> _sliderMusic;
  Handle<GameObject> _icSoundOn;
  Handle<GameObject> _icSoundOff;
  Handle<GameObject> _icMusicOn;
  Handle<GameObject> _icMusicOff;
  Handle<UIButton> _btnClose;
  Handle<UIButton> _btnVibrateOn;
  Handle<UIButton> _btnVibrateOff;
  Handle<Animator> _myAnim;
};
