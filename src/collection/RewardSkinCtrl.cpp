/*
 * Offers the hero tied to the current level and unlocks it for a rewarded ad. Start wires the
 * button once, while each enabling looks the offer up and stores it in _cacheHero, which OnWatch
 * reads. The value -1 means no offer; the figure and button are then hidden and OnWatch returns
 * early.
 */
#include "collection/RewardSkinCtrl.h"

#include "anim/SkeletonAnimation.h"
#include "collection/CollectionRecord.h"
#include "collection/ICollectionHost.h"
#include "collection/ShopWidgets.h"
#include "collection/SkinNames.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Random.h"
#include "ui/Button.h"
#include "ui/UIText.h"

REGISTER_COMPONENT(RewardSkinCtrl);

void RewardSkinCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_skeleton", _skeleton);
  v.Field("_btnWatch", _btnWatch);
  v.Field("_txtName", _txtName);
  v.Method("OnClose", [this] { OnClose(); });
}

void RewardSkinCtrl::Start() {
  if (!_btnWatch) return;
  Handle<RewardSkinCtrl> self(this);
  _btnWatch->onClick().AddListener([self] {
    if (self) self->OnWatch();
  });
}

void RewardSkinCtrl::OnEnable() {
  // A catalogue given through SetConfig is kept; the assets' one is only a fallback.
  if (!_config) _config = &ConfigCharacters::FromAssets();
  const ICollectionHost* host = ICollectionHost::Instance();
  const SkinCharacter* entry = host ? _config->FindLevelHero(host->LevelIndex()) : nullptr;
  _cacheHero = entry ? static_cast<int>(entry->TypeHero) : -1;
  if (_skeleton) _skeleton->gameObject().SetActive(entry != nullptr);
  ShopWidgets::Show(_btnWatch, entry != nullptr);
  if (_txtName) _txtName->SetText(entry ? entry->HeroName : "");
  if (!entry) return;
  if (SkeletonAnimation* skel = _skeleton.get()) {
    ShopWidgets::Dress(skel, SkinNames::HeroSkin(_cacheHero));
    skel->SetAnimation("Idle" + std::to_string(Random::Range(1, 4)), true);
  }
}

void RewardSkinCtrl::OnWatch() {
  ICollectionHost* host = ICollectionHost::Instance();
  if (!host || _cacheHero < 0) return;
  Handle<RewardSkinCtrl> self(this);
  // Copied for the callback, because enabling the panel again during the ad may change _cacheHero.
  const int hero = _cacheHero;
  host->ShowRewarded(
      [self, hero] {
        // The unlock comes before the panel test, so the player keeps the hero even if the panel
        // no longer exists.
        CollectionRecord::UnlockHero(static_cast<HeroType>(hero), true);
        RewardSkinCtrl* panel = self.get();
        if (!panel) return;
        ShopWidgets::Show(panel->_btnWatch, false);
        if (SkeletonAnimation* skel = panel->_skeleton.get()) {
          skel->SetAnimation("Win" + std::to_string(Random::Range(1, 4)), true);
        }
      },
      RewardType::Claim_Skin);
}

void RewardSkinCtrl::OnClose() { gameObject().SetActive(false); }
