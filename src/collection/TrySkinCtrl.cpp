/*
 * Offers one random hero the player does not own and shows it on a preview skeleton. Start makes
 * the draw and publishes the choice in SkinID, Update keeps the preview turned to the player's
 * side, and OnChangeSkin closes the stand by hiding its visuals and disabling its colliders.
 */
#include "collection/TrySkinCtrl.h"

#include <vector>

#include "anim/SkeletonAnimation.h"
#include "collection/ConfigCharacters.h"
#include "collection/Ownership.h"
#include "collection/ShopWidgets.h"
#include "collection/SkinNames.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Random.h"
#include "physics/Collider2D.h"
#include "render/ParticleSystem.h"

REGISTER_COMPONENT(TrySkinCtrl);

void TrySkinCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("Unlock", Unlock);
  v.Field("FxBuff", FxBuff);
  v.Field("SkinID", SkinID);
  v.Field("_skelSkin", _skelSkin);
  v.Field("_fxCharge", _fxCharge);
  v.Field("_board", _board);
  v.Field("_player", _player);
}

void TrySkinCtrl::Start() {
  const ConfigCharacters& config = ConfigCharacters::FromAssets();
  // One draw among the heroes not owned: the same chances as drawing again until one is not
  // owned, without a loop that never ends when few are left.
  std::vector<int> open;
  for (int hero = kFirstOffered; hero <= kLastOffered; ++hero) {
    if (!Ownership::IsHeroOwned(static_cast<HeroType>(hero), config)) open.push_back(hero);
  }
  // With every offered hero owned the stand disappears, and the draw below is never made on an
  // empty list.
  if (open.empty()) {
    gameObject().SetActive(false);
    return;
  }
  // The upper bound is excluded, so the size is a valid limit: 4 open heroes give indexes 0 to 3.
  _offered = open[Random::Range(0, static_cast<int>(open.size()))];
  SkinID = SkinNames::HeroSkinId(_offered);
  if (SkeletonAnimation* skel = _skelSkin.get()) {
    // SkinID lacks the folder prefix, so it is added here: hero 1 gives SkinID "Skin3" and wears
    // "Skins/Skin3".
    ShopWidgets::Dress(skel, "Skins/" + SkinID);
    skel->SetColor(Color::white());
  }
}

void TrySkinCtrl::Update() {
  const GameObject* player = _player.get();
  SkeletonAnimation* skel = _skelSkin.get();
  if (!player || !skel) return;
  const float dx = player->transform().position().x - transform().position().x;
  // Turning by 180 degrees about y mirrors the flat skeleton. A player at x 5 and a stand at x 2
  // give dx 3 and no turn; a dx of exactly 0 counts as the left side.
  skel->transform().SetLocalEulerAngles({0.0f, dx > 0.0f ? 0.0f : 180.0f, 0.0f});
}

void TrySkinCtrl::OnChangeSkin() {
  if (_skelSkin) _skelSkin->gameObject().SetActive(false);
  ShopWidgets::Show(_fxCharge, false);
  // An object can carry several colliders; one left enabled could still register contact with the
  // used stand.
  for (Collider2D* area : gameObject().GetComponents<Collider2D>()) area->SetEnabled(false);
  ShopWidgets::Show(_board, false);
}
