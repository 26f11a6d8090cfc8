/*
 * Fills a fixed pool of hero rows from the catalogue and passes taps on to them. Start builds the
 * rows once, hooks up the tabs and opens the first one; after that a tab change puts other heroes
 * into the same rows. A row reports a tap with its position in the pool, and OnClickHero either
 * starts the unlock or moves the selection. Row numbers therefore mean a place on the current tab,
 * not a hero.
 */
#include "collection/HeroCtrl.h"

#include <cstdlib>

#include "collection/HeroItem.h"
#include "collection/ICollectionHost.h"
#include "collection/ShopWidgets.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "services/AdsManager.h"
#include "ui/Button.h"
#include "ui/UIRect.h"
#include "ui/UIText.h"

REGISTER_COMPONENT(HeroCtrl);

namespace {
UnlockTypes TabType(int n) {
  switch (n) {
    case 0: return UnlockTypes::Coin;
    case 1: return UnlockTypes::Ads;
    case 2: return UnlockTypes::Level;
    default: return UnlockTypes::Other;
  }
}
}  // namespace

void HeroCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_prfHero", _prfHero);
  v.Field("_btnQuerySkin", _btnQuerySkin);
  v.Field("_columns", _columns);
  v.Field("_cell", _cell);
  // std::atoi gives 0 for text that is not a number, so such an argument opens the Coin tab.
  v.MethodArg("OnClickQuerySkin", [this](const std::string& arg) { OnClickQuerySkin(std::atoi(arg.c_str())); });
  v.Method("OnBackToMenu", [this] { OnBackToMenu(); });
}

void HeroCtrl::Start() {
  // A catalogue given through SetConfig before Start is kept.
  if (!_config) _config = &ConfigCharacters::FromAssets();
  // The callbacks hold a handle and test it, so one that fires after this component is gone does
  // nothing.
  Handle<HeroCtrl> self(this);
  if (HeroItem* prefab = _prfHero.get()) {
    GameObject* parent = prefab->gameObject().parent();
    const UIRect* place = prefab->gameObject().GetComponent<UIRect>();
    const Vector2 origin = place ? place->anchoredPosition() : Vector2{};
    for (int i = 0; i < kRows; ++i) {
      GameObject* copy = GameObject::Instantiate(prefab->gameObject(), parent);
      ShopWidgets::PlaceInGrid(copy, origin, static_cast<int>(i), _columns, _cell);
      copy->SetName("Row" + std::to_string(i));
      HeroItem* row = copy->GetComponent<HeroItem>();
      row->OnSetID(
          [self](int n) {
            if (self) self->OnClickHero(n);
          },
          i);
      _listHero.push_back(row);
    }
    prefab->gameObject().SetActive(false);
  }
  for (size_t i = 0; i < _btnQuerySkin.size(); ++i) {
    if (!_btnQuerySkin[i]) continue;
    const int n = static_cast<int>(i);
    _btnQuerySkin[i]->onClick().AddListener([self, n] {
      if (self) self->OnClickQuerySkin(n);
    });
  }
  // Must follow the row building, since it fills _listHero; before this call the rows have no
  // hero.
  OnClickQuerySkin(0);
}

// The banner shows while the list is open.
void HeroCtrl::OnEnable() {
  if (AdsManager* ads = AdsManager::Instance()) ads->OnShowBanner();
}

void HeroCtrl::OnDisable() {
  if (AdsManager* ads = AdsManager::Instance()) ads->OnHideBanner();
}

std::vector<const SkinCharacter*> HeroCtrl::OnQuerySkin(UnlockTypes type) const {
  return _config ? _config->Query(type) : std::vector<const SkinCharacter*>{};
}

void HeroCtrl::OnClickQuerySkin(int n) {
  for (size_t i = 0; i < _btnQuerySkin.size(); ++i) {
    Button* tab = _btnQuerySkin[i].get();
    if (!tab) continue;
    const bool chosen = static_cast<int>(i) == n;
    if (GameObject* mark = tab->gameObject().GetChild(1)) mark->SetActive(chosen);
    if (UIText* label = ShopWidgets::LabelOf(tab->gameObject().GetChild(0))) {
      label->SetColor(chosen ? ShopWidgets::Rgb(255, 255, 255) : ShopWidgets::Rgb(74, 172, 247));
    }
  }
  // The rows keep their content for an index outside 0 to 3.
  if (n < 0 || n > 3) return;
  const std::vector<const SkinCharacter*> found = OnQuerySkin(TabType(n));
  // Rows beyond the matches are hidden: with 6 matches, rows 0 to 5 show and 6 to 19 are off. A
  // tab shows at most kRows heroes.
  for (size_t i = 0; i < _listHero.size(); ++i) {
    const bool shown = i < found.size();
    _listHero[i]->gameObject().SetActive(shown);
    if (shown) _listHero[i]->OnSetSkin(*found[i]);
  }
}

void HeroCtrl::OnClickHero(int n) {
  if (n < 0 || n >= static_cast<int>(_listHero.size())) return;
  if (!_listHero[n]->IsOpen) {
    _listHero[n]->OnOpenHero();
    return;
  }
  // Every row is told, so the old selection loses its frame in the same pass; rows not owned
  // ignore the call.
  for (size_t i = 0; i < _listHero.size(); ++i) _listHero[i]->OnSelectHero(static_cast<int>(i) == n);
}

void HeroCtrl::OnBackToMenu() {
  ICollectionHost* host = ICollectionHost::Instance();
  if (!host) return;
  // The callback may run later, so it holds a handle to the screen object, not a bare pointer.
  Handle<GameObject> screen(&gameObject());
  host->ShowLoading([screen] {
    if (GameObject* s = screen.get()) s->SetActive(false);
  });
}
