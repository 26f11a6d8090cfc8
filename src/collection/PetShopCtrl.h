#pragma once
#include <string>
#include <vector>

#include "collection/ConfigPet.h"
#include "collection/Pet.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Vector2.h"
#include "vocab/UnlockTypes.h"

class Button;
class GameObject;
class ParticleSystem;
class SkeletonAnimation;
class PetItem;
class UIText;

// The pet shop, one category of the shop frame: a tile per catalogue pet, three tabs (Coin,
// Ads, Level) and a detail panel with the pet large, in its idle loop, and the buy button of
// its unlock type. It keeps the pets' name-form keys ("pet-opened-Tiger"). An owned pet is
// selected ("pet-selected" = its Id) the moment the panel shows it; buying selects it too. A
// tab that lists nothing leaves the detail panel empty.
//
// Scene fields: as the skin shop's, without "_btnBuyOther"; "_mainSkin" shows the pet skeleton.
class PetShopCtrl : public Component {
  COMPONENT(PetShopCtrl)
 public:
  void DeclareFields(FieldVisitor& v) override;

  void OnClickQuerySkin(int n);
  std::vector<const Pet*> OnQuerySkin(UnlockTypes type) const;
  void OnClickSkin(const Pet& entry, int id);
  void OnClickBuyCoin();
  void OnClickBuyAds();
  void OnClickBuyLevel();
  void OnOpenHero();

  // The catalogue (default: the assets' one); set before the first frame.
  void SetConfig(const ConfigPet& config) { _config = &config; }
  const std::vector<PetItem*>& tiles() const { return _listSkin; }
  // The entry in the detail panel, or nullptr while it is empty.
  const Pet* detail() const { return _hasCache ? &_cacheSkin : nullptr; }
  int tab() const { return _tab; }

 protected:
  void Start() override;

 private:
  void ShowBuyButtons(bool coin, bool ads, bool level);
  void ShowEmptyDetail();

  const ConfigPet* _config = nullptr;
  Handle<PetItem> _prfSkin;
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
  std::vector<PetItem*> _listSkin;
  Pet _cacheSkin;
  bool _hasCache = false;
  int _cacheID = 0;
  int _tab = 0;
};
