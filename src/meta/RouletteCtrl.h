#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/DateTime.h"
#include "core/Handle.h"
#include "core/Routine.h"
#include "vocab/HeroType.h"
#include "vocab/PetTypes.h"

class Animator;
class CheckNoticeReward;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class SkeletonGraphic;
class UIButton;
class UIText;

// The lucky wheel panel. The wheel is a physical body: a spin gives it one random torque push
// (1000 to 2000, for one physics step) and its angular drag brings it to rest; the resting angle
// picks one of eight sectors (coins 100, 200, 250, 300; the next hero of a fixed list; the next
// pet of a fixed list). One spin is free every 3 hours of wall-clock time ("next-free-spin"),
// any other costs a rewarded ad. A coin win offers three times the amount again for an ad.
//
// A paid spin whose ad ends unearned unlocks the button again at once, and so does reopening
// the panel, so the wheel never stays locked.
//
// Scene fields: "_spinContainer" (the wheel; its angle about z is read), "_rigidSpin" (its body),
// "_txtNextTime", "_txtSpin", "_btnSpin", "_btnExit", "_icAds", "_pnRewardCoin",
// "_txtCoinReward", "_fxConfety", "_skelHero", "_skelPet", "_txtRewardSpecial", "_checkNotice";
// any may be absent (its part is skipped). The animator is "_myAnim" or the panel's own.
// Scene operations: "OnWatchAdsX3Coin", "OnCloseReward", "OnClickExit".
class RouletteCtrl : public Component {
  COMPONENT(RouletteCtrl)
 public:
  enum class Sector { Coin100, Coin200, Coin250, Coin300, Hero, Pet };

  RouletteCtrl();
  void DeclareFields(FieldVisitor& v) override;

  // The sector of a resting angle in degrees (0 to under 360).
  static Sector SectorOf(float angle);
  // The coins a coin sector pays (0 for the hero and pet sectors).
  static int CoinsOf(Sector sector);

  // Asks for a rewarded ad; when earned, adds three times the last coin win.
  void OnWatchAdsX3Coin();
  // Hides the win panels.
  void OnCloseReward();
  // Leaves the panel (the exit button does the same while it is interactable).
  void OnClickExit();

  bool IsSpinning() const { return _isSpining; }
  // The wheel's angle in degrees, 0 to under 360.
  float WheelAngle() const;
  int CoinReward() const { return _coinReward; }
  std::optional<DateTime> NextFree() const { return _nextFree; }

  // The first hero of the list not owned yet (Default when all are), and the same for pets
  // (Bee when all are).
  HeroType HeroAvailable() const;
  PetTypes PetAvailabel() const;

 protected:
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClickSpin();
  Routine IERoulet(bool isFree);
  void OnRewardCoin(int coin);
  void OnRewardSpecial(bool isPet);
  void RefreshLabels();
  void SetExitInteractable(bool on);

  Handle<GameObject> _spinContainer;
  Handle<Rigidbody2D> _rigidSpin;
  Handle<UIText> _txtNextTime;
  Handle<UIText> _txtSpin;
  Handle<UIButton> _btnSpin;
  Handle<UIButton> _btnExit;
  Handle<GameObject> _icAds;
  Handle<GameObject> _pnRewardCoin;
  Handle<UIText> _txtCoinReward;
  Handle<GameObject> _fxConfety;
  Handle<SkeletonGraphic> _skelHero;
  Handle<SkeletonGraphic> _skelPet;
  Handle<UIText> _txtRewardSpecial;
  Handle<CheckNoticeReward> _checkNotice;
  Handle<Animator> _myAnim;

  bool _isSpining = false;
  bool _routineRunning = false;
  std::optional<DateTime> _nextFree;
  std::vector<HeroType> _heroReward;
  std::vector<PetTypes> _petReward;
  int _coinReward = 0;
};
