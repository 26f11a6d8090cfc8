#pragma once
#include <vector>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Routine.h"

class Animator;
class BandMusician;
class Slider;
class UIButton;

// The band screen of the home: a short loading bar (2 s) when it first shows, the upgrade
// button (the home menu slides away, every musician shows its price hint) and the close
// button (the menu comes back, the hints go). It starts the menu tune while it shows and the
// in-game tune when it goes. `OnUnlockBand` marks the band as playing ("unlock-band"); the
// first musician to play restarts the menu tune.
//
// Scene fields: "_animMenu", "_btnUpgrade", "_btnClose", "_listUpgrade" (the musicians),
// "_slideLoading" (its parent is the loading bar). Scene operations: "OnClickUpgrade",
// "OnClickClose".
class UpgradeCtrl : public Component {
  COMPONENT(UpgradeCtrl)
 public:
  ~UpgradeCtrl() override;
  static UpgradeCtrl* Instance() { return _instance; }

  void DeclareFields(FieldVisitor& v) override;
  void OnUnlockBand();
  void OnClickUpgrade();
  void OnClickClose();

  bool IsUnlockBand() const { return _isUnlockBand; }
  bool IsLoading() const { return _loading; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine IELoading();

  static inline UpgradeCtrl* _instance = nullptr;

  Handle<Animator> _animMenu;
  Handle<UIButton> _btnUpgrade;
  Handle<UIButton> _btnClose;
  std::vector<Handle<BandMusician>> _listUpgrade;
  Handle<Slider> _slideLoading;
  bool _isUnlockBand = false;
  bool _loading = false;
};
