#pragma once
#include <string>
#include <vector>

#include "collection/ConfigWeapon.h"
#include "collection/Weapon.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Vector2.h"
#include "vocab/UnlockTypes.h"

class Button;
class GameObject;
class ParticleSystem;
class SkeletonAnimation;
class WeaponItem;
class UIText;

// The weapon shop, one category of the shop frame: a tile per catalogue weapon, three tabs
// (Coin, Ads, Level) and a detail panel with the weapon large and the buy button of its unlock
// type. An owned weapon is selected ("weapon-selected") the moment the panel shows it; buying
// selects it too. Tabs only swap their background sprite. A tab that lists nothing leaves the
// detail panel empty. The selected weapon is the one the hero holds in levels.
//
// Scene fields: as the skin shop's, without "_btnBuyOther".
class WeaponShopCtrl : public Component {
  COMPONENT(WeaponShopCtrl)
 public:
  void DeclareFields(FieldVisitor& v) override;

  void OnClickQuerySkin(int n);
  std::vector<const Weapon*> OnQuerySkin(UnlockTypes type) const;
  void OnClickSkin(const Weapon& entry, int id);
  void OnClickBuyCoin();
  void OnClickBuyAds();
  void OnClickBuyLevel();
  void OnOpenHero();

  // The catalogue (default: the assets' one); set before the first frame.
  void SetConfig(const ConfigWeapon& config) { _config = &config; }
  const std::vector<WeaponItem*>& tiles() const { return _listSkin; }
  // The entry in the detail panel, or nullptr while it is empty.
  const Weapon* detail() const { return _hasCache ? &_cacheSkin : nullptr; }
  int tab() const { return _tab; }

 protected:
  void Start() override;

 private:
  void ShowBuyButtons(bool coin, bool ads, bool level);
  void ShowEmptyDetail();

  const ConfigWeapon* _config = nullptr;
  Handle<WeaponItem> _prfSkin;
  std::vector<Handle<Button>> _btnQuerySkin;
  int _columns = 1;
  Vector2 _cell;
  std::string _sprSkinSelect;
  std::string _sprSkinNormal;
  Handle<SkeletonAnimation> _mainSkin;
  Handle<UIText> _txtName;
  Handle<Button> _btnBuyCoin;
  Handle<Button> _btnBuyAds;
  Handle<Button> _btnBuyLevel;
  Handle<GameObject> _btnSelected;
  Handle<ParticleSystem> _fxFirework;
  std::vector<WeaponItem*> _listSkin;
  Weapon _cacheSkin;
  bool _hasCache = false;
  int _cacheID = 0;
  int _tab = 0;
};
