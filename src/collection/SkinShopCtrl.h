#pragma once
#include <string>
#include <vector>

#include "collection/ConfigCharacters.h"
#include "collection/SkinCharacter.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Vector2.h"
#include "vocab/UnlockTypes.h"

class Button;
class GameObject;
class ParticleSystem;
class SkeletonAnimation;
class SkinItem;
class UIText;

// The skin shop, one category of the shop frame: a tile per catalogue hero, four unlock-type
// tabs (Coin, Ads, Level, Other), and a detail panel with the chosen hero large and the buy
// button of its unlock type. An owned hero is selected the moment the panel shows it; buying
// selects it too. A tab that lists nothing leaves the detail panel empty, with no buy button.
//
// Scene fields: "_prfSkin" (tile template, a SkinItem; the tiles are made beside it, in rows of
// "_columns" cells of size "_cell" starting where the template stands),
// "_btnQuerySkin" (the four tabs), "_sprSkinSelect", "_sprSkinNormal" (tab sprites),
// "_mainSkin" (the large hero, a SkeletonGraphic), "_txtName" (its display name; optional),
// "_btnBuyCoin", "_btnBuyAds", "_btnBuyLevel", "_btnBuyOther" (each with a text label; the level
// button's second child is its ad mark), "_btnSelected" (badge), "_fxFirework".
class SkinShopCtrl : public Component {
  COMPONENT(SkinShopCtrl)
 public:
  void DeclareFields(FieldVisitor& v) override;

  void OnClickQuerySkin(int n);
  std::vector<const SkinCharacter*> OnQuerySkin(UnlockTypes type) const;
  void OnClickSkin(const SkinCharacter& entry, int id);
  void OnClickBuyCoin();
  void OnClickBuyAds();
  void OnClickBuyLevel();
  void OnClickOther();
  void OnOpenHero();
  void OnPlayAnim(const std::string& current, const std::string& next);

  // The catalogue (default: the assets' one); set before the first frame.
  void SetConfig(const ConfigCharacters& config) { _config = &config; }
  const std::vector<SkinItem*>& tiles() const { return _listSkin; }
  // The entry in the detail panel, or nullptr while it is empty.
  const SkinCharacter* detail() const { return _hasCache ? &_cacheSkin : nullptr; }
  int tab() const { return _tab; }

 protected:
  void Start() override;

 private:
  void ShowBuyButtons(bool coin, bool ads, bool level, bool other);
  void ShowEmptyDetail();

  const ConfigCharacters* _config = nullptr;
  Handle<SkinItem> _prfSkin;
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
  Handle<Button> _btnBuyOther;
  Handle<GameObject> _btnSelected;
  Handle<ParticleSystem> _fxFirework;
  std::vector<SkinItem*> _listSkin;
  SkinCharacter _cacheSkin;
  bool _hasCache = false;
  int _cacheID = 0;
  int _tab = 0;
  int _animCompletions = 0;
};
