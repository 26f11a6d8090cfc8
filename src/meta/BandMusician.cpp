/*
 * Keeps a musician's band part sounding only while the component is enabled, and leads its
 * animations back to idle. PlayBandPart stores the part, and OnEnable and OnDisable start and stop
 * whatever is stored. The animation and ad callbacks hold a Handle, so they do nothing once the
 * musician is gone.
 */
#include "meta/BandMusician.h"

#include "anim/Animator.h"
#include "anim/SkeletonAnimation.h"
#include "anim/TrackEntry.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "meta/ColliderButton.h"
#include "meta/RewardAds.h"
#include "meta/SoundManager.h"

void BandMusician::Update() {
  StickmanMenu::Update();
  Tick();
}

void BandMusician::OnEnable() {
  if (_playingPart != 0) {
    if (SoundManager* s = SoundManager::Instance()) s->OnPlayFXBand(_playingPart);
  }
}

void BandMusician::OnDisable() {
  if (_playingPart != 0) {
    if (SoundManager* s = SoundManager::Instance()) s->OnStopFXBand(_playingPart);
  }
}

void BandMusician::PlayBandPart(int part) {
  if (part == _playingPart) return;
  SoundManager* s = SoundManager::Instance();
  if (s && _playingPart != 0) s->OnStopFXBand(_playingPart);
  // Stored even when disabled or without a sound manager, so that a later OnEnable can start it.
  _playingPart = part;
  if (s && part != 0 && isActiveAndEnabled()) s->OnPlayFXBand(part);
}

void BandMusician::PlayState(const char* state) {
  if (Animator* a = _animUpgrade.get()) a->Play(state);
}

void BandMusician::OnPlayAnim(const std::string& name) {
  SkeletonAnimation* skel = _skeleton.get();
  if (!skel || !skel->animationState()) return;
  // Set by a named animation, so the call after it clears the tracks first.
  if (_cleaTrack) {
    skel->animationState()->ClearTracks();
    _cleaTrack = false;
  }
  std::string chosen = name;
  if (chosen.empty()) {
    chosen = IdleName();
  } else {
    _cleaTrack = true;
  }
  TrackEntry* entry = skel->SetAnimation(chosen, false);
  if (!entry) return;
  Handle<BandMusician> self(this);
  entry->Complete = [self](TrackEntry&) {
    // Idle does not loop either: each completion lands here and asks IdleName() again.
    if (self) self->OnPlayAnim();
  };
}

void BandMusician::AskAd(std::function<void()> onEarned) {
  if (_waitingAd) return;
  _waitingAd = true;
  Handle<BandMusician> self(this);
  RewardAds::Show(
      [self, onEarned] {
        if (!self) return;
        // Cleared before onEarned runs, so that the step may ask for another ad.
        self->_waitingAd = false;
        onEarned();
      },
      RewardType::Unlock_Band,
      [self] {
        if (self) self->_waitingAd = false;
      });
}
