#pragma once
#include <vector>

#include "collection/ConfigWeapon.h"
#include "collection/ShopTabCtrl.h"
#include "collection/Weapon.h"
#include "core/ComponentRegistry.h"

class WeaponItem;

// The weapon shop, one category of the shop frame: a tile per catalogue weapon, three tabs
// (Coin, Ads, Level) and a detail panel with the weapon large and the buy button of its unlock
// type. An owned weapon is selected ("weapon-selected") the moment the panel shows it; buying
// selects it too. Tabs only swap their background sprite. A tab that lists nothing leaves the
// detail panel empty. The selected weapon is the one the hero holds in levels.
//
// Scene fields: those of ShopTabCtrl, and "_prfSkin" (tile template, a WeaponItem).
class WeaponShopCtrl : public ShopTabCtrl {
  COMPONENT(WeaponShopCtrl)
 public:
  void DeclareFields(FieldVisitor& v) override;

  std::vector<const Weapon*> OnQuerySkin(UnlockTypes type) const;
  void OnClickSkin(const Weapon& entry, int id);

  // The catalogue (default: the assets' one); set before the first frame.
  void SetConfig(const ConfigWeapon& config) { _config = &config; }
  const std::vector<WeaponItem*>& tiles() const { return _listSkin; }
  // The entry in the detail panel, or nullptr while it is empty.
  const Weapon* detail() const { return _hasCache ? &_cacheSkin : nullptr; }

 protected:
  void Start() override;

  int TabCount() const override { return 3; }
  bool MarksTabs() const override { return false; }
  GameObject* TileTemplate() const override;
  int EntryCount() const override;
  void AddTile(GameObject& copy, int index) override;
  int ShowMatches(UnlockTypes type) override;
  void ClickTile(int index) override;
  void SelectTile(int index) override;
  void UnlockTile(int index) override;
  Offer Current() const override;
  bool OwnedHere() const override;
  void DressDetail(SkeletonAnimation& preview) override;
  void SaveSelection() override;
  SavedInt AdsCounter(int item) const override;
  const char* SpendItemName() const override { return "buy_weapon"; }
  void RecordUnlock() override;
  void RecordUnlockAway(int item) override;
  void LogUnlock() override;

 private:
  const ConfigWeapon* _config = nullptr;
  Handle<WeaponItem> _prfSkin;
  std::vector<WeaponItem*> _listSkin;
  Weapon _cacheSkin;
};
