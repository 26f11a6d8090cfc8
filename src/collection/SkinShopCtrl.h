#pragma once
#include <string>
#include <vector>

#include "collection/ConfigCharacters.h"
#include "collection/ShopTabCtrl.h"
#include "collection/SkinCharacter.h"
#include "core/ComponentRegistry.h"

class SkinItem;

// The skin shop, one category of the shop frame: a tile per catalogue hero, four unlock-type
// tabs (Coin, Ads, Level, Other), and a detail panel with the chosen hero large and the buy
// button of its unlock type. An owned hero is selected the moment the panel shows it; buying
// selects it too. A tab that lists nothing leaves the detail panel empty, with no buy button.
//
// Scene fields: those of ShopTabCtrl, and "_prfSkin" (tile template, a SkinItem; the tiles are
// made beside it, in rows of "_columns" cells of size "_cell" starting where the template
// stands), "_btnBuyOther" (sends the player to the roulette or the daily bonus).
class SkinShopCtrl : public ShopTabCtrl {
  COMPONENT(SkinShopCtrl)
 public:
  void DeclareFields(FieldVisitor& v) override;

  std::vector<const SkinCharacter*> OnQuerySkin(UnlockTypes type) const;
  void OnClickSkin(const SkinCharacter& entry, int id);
  void OnClickOther();
  void OnPlayAnim(const std::string& current, const std::string& next);

  // The catalogue (default: the assets' one); set before the first frame.
  void SetConfig(const ConfigCharacters& config) { _config = &config; }
  const std::vector<SkinItem*>& tiles() const { return _listSkin; }
  // The entry in the detail panel, or nullptr while it is empty.
  const SkinCharacter* detail() const { return _hasCache ? &_cacheSkin : nullptr; }

 protected:
  void Start() override;

  int TabCount() const override { return 4; }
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
  const char* SpendItemName() const override { return "buy_skin"; }
  void RecordUnlock() override;
  void RecordUnlockAway(int item) override;
  void PlayUnlock() override;
  void LogUnlock() override;

 private:
  const ConfigCharacters* _config = nullptr;
  Handle<SkinItem> _prfSkin;
  std::vector<SkinItem*> _listSkin;
  SkinCharacter _cacheSkin;
  int _animCompletions = 0;
};
