#pragma once
#include <vector>

#include "collection/ConfigCharacters.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Vector2.h"
#include "vocab/UnlockTypes.h"

class Button;
class HeroItem;

// The hero list screen: 20 rows made from a template, four unlock-type tabs (Coin, Ads, Level,
// Other). Tapping an owned row selects it; any other row's button unlocks it in place.
//
// Scene fields: "_prfHero" (row template, a HeroItem; the rows are laid out like the skin
// shop's tiles, by "_columns" and "_cell"), "_btnQuerySkin" (the four tabs; each has
// a text label and a second child shown while chosen).
// Scene operations: "OnClickQuerySkin" (arg: the tab), "OnBackToMenu".
class HeroCtrl : public Component {
  COMPONENT(HeroCtrl)
 public:
  static constexpr int kRows = 20;

  void DeclareFields(FieldVisitor& v) override;

  void OnClickQuerySkin(int n);
  std::vector<const SkinCharacter*> OnQuerySkin(UnlockTypes type) const;
  void OnClickHero(int n);
  void OnBackToMenu();

  void SetConfig(const ConfigCharacters& config) { _config = &config; }
  const std::vector<HeroItem*>& rows() const { return _listHero; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  const ConfigCharacters* _config = nullptr;
  Handle<HeroItem> _prfHero;
  std::vector<Handle<Button>> _btnQuerySkin;
  int _columns = 1;
  Vector2 _cell;
  std::vector<HeroItem*> _listHero;
};
