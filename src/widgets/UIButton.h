#pragma once
#include <functional>

#include "anim/Tween.h"
#include "core/Vector2.h"
#include "core/Vector3.h"
#include "ui/Button.h"

// The game's standard button: the engine button (interactable flag, click listeners) with a
// press animation on its local scale and a click sound on release. Every scale tween lasts
// 0.1 s of real time, so buttons answer on a paused game too:
//   pointer enters  -> (s, s, 1), s = 1.1 for a button narrower than 800 units, else 1.05
//   pointer exits   -> the scale it had when created
//   pointer down    -> (0.9, 0.9, 1)
//   pointer up      -> the scale it had when created, and SoundType::Click
// A button that is not interactable neither scales nor clicks. The sound comes with every
// release, also when the pointer has left the button and no click follows. It plays through the
// click-sound hook that the sound manager sets; without it the release is silent.
class UIButton : public Button {
  COMPONENT(UIButton)

 public:
  static constexpr float kTweenSeconds = 0.1f;
  static constexpr float kWideButton = 800.0f;

  void OnPointerEnter(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;

  // What every button's release plays (SoundType::Click through the sound manager); empty: none.
  static void SetClickSound(std::function<void()> play) { ClickSound() = std::move(play); }

  // The local scale when created, and the rectangle's size measured on the first frame.
  Vector3 vec3Default() const { return _vec3Default; }
  Vector2 buttonSize() const { return _buttonSize; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ScaleTo(Vector3 scale);
  void PlayClickSound();
  static std::function<void()>& ClickSound() {
    static std::function<void()> play;
    return play;
  }

  Vector3 _vec3Default{1.0f, 1.0f, 1.0f};
  Vector2 _buttonSize{};
  Tween _scaleTween;
};
