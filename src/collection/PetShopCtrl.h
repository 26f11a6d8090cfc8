#pragma once
#include <vector>

#include "collection/ConfigPet.h"
#include "collection/Pet.h"
#include "collection/ShopTabCtrl.h"
#include "core/ComponentRegistry.h"

class PetItem;

// The pet shop, one category of the shop frame: a tile per catalogue pet, three tabs (Coin,
// Ads, Level) and a detail panel with the pet large, in its idle loop, and the buy button of
// its unlock type. It keeps the pets' name-form keys ("pet-opened-Tiger"). An owned pet is
// selected ("pet-selected" = its Id) the moment the panel shows it; buying selects it too. A
// tab that lists nothing leaves the detail panel empty.
//
// Scene fields: those of ShopTabCtrl ("_mainSkin" shows the pet skeleton), and "_prfSkin"
// (tile template, a PetItem).
class PetShopCtrl : public ShopTabCtrl {
  COMPONENT(PetShopCtrl)
 public:
  void DeclareFields(FieldVisitor& v) override;

  std::vector<const Pet*> OnQuerySkin(UnlockTypes type) const;
  void OnClickSkin(const Pet& entry, int id);

  // The catalogue (default: the assets' one); set before the first frame.
  void SetConfig(const ConfigPet& config) { _config = &config; }
  const std::vector<PetItem*>& tiles() const { return _listSkin; }
  // The entry in the detail panel, or nullptr while it is empty.
  const Pet* detail() const { return _hasCache ? &_cacheSkin : nullptr; }

 protected:
  void Start() override;

  int TabCount() const override { return 3; }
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
  const char* SpendItemName() const override { return "buy_pet"; }
  void RecordUnlock() override;
  void RecordUnlockAway(int item) override;
  void LogUnlock() override;

 private:
  const ConfigPet* _config = nullptr;
  Handle<PetItem> _prfSkin;
  std::vector<PetItem*> _listSkin;
  Pet _cacheSkin;
};
