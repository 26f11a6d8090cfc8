#pragma once
#include <vector>

#include "collection/ConfigCharacters.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class Animator;
class Button;
class GameObject;
class ParticleSystem;
class SkeletonAnimation;
class UIText;

// The home screen's hero: previous and next step through every hero; an owned hero becomes the
// selected hero the moment it is shown; a hero not owned can be tried in the next level after
// one rewarded ad. It also plays the coin celebration (a win pose, ten coins flying to the
// counter) and gives 1000 coins for a rewarded ad.
//
// Scene fields: "_skeleton" (a SkeletonGraphic), "_btnSelect" (the try button), "_fxExplosion",
// "_prfCoin", "_animCollect", "_targetCoin", "_txtTotalCoin", "_fxCollect", "_txtName"
// (the hero's display name; optional).
// Scene operations: "OnNextSkin", "OnPrevSkin", "OnReward1k", "OnUpdateSelected".
class PickSkinCtrl : public Component {
  COMPONENT(PickSkinCtrl)
 public:
  static constexpr int kCoins = 10;

  void DeclareFields(FieldVisitor& v) override;

  void OnUpdateSelected();
  void OnNextSkin();
  void OnPrevSkin();
  void OnShowWin(int coin);
  void OnShowCollect(int value);
  void OnReward1k();

  void SetConfig(const ConfigCharacters& config) { _config = &config; }
  // The hero shown (a HeroType value).
  int shownHero() const;
  int currentID() const { return _currentID; }
  bool hasBuy() const { return _hasBuy; }
  bool hasTry() const { return _hasTry; }
  bool tryButtonShown() const;

 protected:
  void Start() override;

 private:
  void OnUpdateSkin();
  void OnClickTrySkin();
  void OnPlayAnim(const std::string& current, const std::string& next);
  void OnInitPool();
  int Count() const;
  bool Owned(int hero) const;

  const ConfigCharacters* _config = nullptr;
  Handle<SkeletonAnimation> _skeleton;
  Handle<Button> _btnSelect;
  std::vector<Handle<ParticleSystem>> _fxExplosion;
  Handle<GameObject> _prfCoin;
  Handle<Animator> _animCollect;
  Handle<GameObject> _targetCoin;
  Handle<UIText> _txtTotalCoin;
  Handle<ParticleSystem> _fxCollect;
  Handle<UIText> _txtName;
  int _currentID = 0;
  int _tryID = 0;
  bool _hasBuy = false;
  bool _hasTry = false;
  int _animCompletions = 0;
  std::vector<Handle<GameObject>> _poolCoin;
};
