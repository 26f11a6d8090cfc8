#pragma once
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Handle.h"
#include "core/Vector2.h"
#include "vocab/SaveKeys.h"
#include "vocab/UnlockTypes.h"

class Button;
class GameObject;
class ParticleSystem;
class SkeletonAnimation;
class UIText;

// What the shop's categories (skins, weapons, pets) share: one tile per catalogue entry, made
// from a template; unlock-type tabs; a detail panel with the chosen entry large and the buy
// button of its unlock type; buying by coins, by rewarded ads (a saved counter up to the price)
// or by level (then one rewarded ad); the unlock effects. An owned entry is selected the moment
// the detail panel shows it. A tab that lists nothing leaves the detail panel empty, with no
// buy button. A category gives its catalogue, tiles, saved keys and differences by the hooks.
//
// Scene fields: "_btnQuerySkin" (the tabs), "_columns", "_cell" (the tile grid),
// "_sprSkinSelect", "_sprSkinNormal" (tab backgrounds), "_mainSkin" (the large preview),
// "_txtName" (its display name; optional), "_btnBuyCoin", "_btnBuyAds", "_btnBuyLevel" (each
// with a text label; the level button's second child is its ad mark), "_btnSelected" (badge),
// "_fxFirework". Scene operations: "OnClickQuerySkin" (arg: the tab), "OnClickBuyCoin",
// "OnClickBuyAds", "OnClickBuyLevel".
class ShopTabCtrl : public Component {
 public:
  void DeclareFields(FieldVisitor& v) override;

  void OnClickQuerySkin(int n);
  void OnClickBuyCoin();
  void OnClickBuyAds();
  void OnClickBuyLevel();
  // The unlock effects and record of the entry in the detail panel.
  void OnOpenHero();

  int tab() const { return _tab; }

 protected:
  // The entry in the detail panel as the shared steps see it.
  struct Offer {
    int item = 0;  // its type value (HeroType, WeaponType or PetTypes)
    UnlockTypes type = UnlockTypes::Free;
    int price = 0;
    std::string name;  // the display name
  };

  void Start() override;

  // The tabs: how many query, which type tab n queries (0 Coin, 1 Ads, 2 Level, 3 Other), and
  // whether the chosen tab also shows its second child (its underline).
  virtual int TabCount() const = 0;
  virtual bool MarksTabs() const { return true; }
  // The tile template's object, or nullptr; the number of catalogue entries.
  virtual GameObject* TileTemplate() const = 0;
  virtual int EntryCount() const = 0;
  // Takes the tile of a fresh copy of the template and wires it to the detail panel.
  virtual void AddTile(GameObject& copy, int index) = 0;
  // Shows the matches of a tab's query on the tiles (the rest hidden); returns their number.
  virtual int ShowMatches(UnlockTypes type) = 0;
  virtual void ClickTile(int index) = 0;
  virtual void SelectTile(int index) = 0;  // highlights tile `index` only (-1: none)
  virtual void UnlockTile(int index) = 0;
  // The detail entry.
  virtual Offer Current() const = 0;
  virtual bool OwnedHere() const = 0;
  virtual void DressDetail(SkeletonAnimation& preview) = 0;
  virtual void SaveSelection() = 0;
  // Its rewarded-ad counter; the purchase's analytics item name ("buy_skin").
  virtual SavedInt AdsCounter(int item) const = 0;
  virtual const char* SpendItemName() const = 0;
  // The unlock record of the detail entry (with its selection), and of an entry that an ad
  // earned after the panel moved on to another.
  virtual void RecordUnlock() = 0;
  virtual void RecordUnlockAway(int item) = 0;
  // Played on unlock before the badge shows (the skin shop's win pose); the unlock's event.
  virtual void PlayUnlock() {}
  virtual void LogUnlock() = 0;

  // The detail panel's steps for an entry a tile has just handed over (the category stored it).
  void ShowDetail(int id);
  void ShowEmptyDetail();
  void ShowBuyButtons(bool coin, bool ads, bool level, bool other);
  bool Showing(int item) const;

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
  Handle<Button> _btnBuyOther;  // the skin shop's "find elsewhere" button; null in the others
  Handle<GameObject> _btnSelected;
  Handle<ParticleSystem> _fxFirework;
  bool _hasCache = false;
  int _cacheID = 0;
  int _tab = 0;
};
