/*
 * Builds a posed skeleton from shared data and moves it through time for one scene object.
 * Initialize creates the skeleton and its state as a pair, Tick advances the state and Refresh
 * copies the result into the skeleton, which Draw then paints through WorldMatrix. Enabled
 * components sit in one process-wide list that the system walks to tick them. Skin changes go
 * through the skeleton first, so that a skin owned here is freed only after nothing wears it.
 */
#include "anim/SkeletonAnimation.h"

#include <algorithm>

#include "core/Log.h"
#include "anim/SkeletonAnimationSystem.h"
#include "anim/SkeletonDataCache.h"
#include "anim/Skin.h"
#include "core/Engine.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Transform.h"

REGISTER_COMPONENT(SkeletonAnimation);

namespace {
// The list is a function-local static, so it is built on first use and does not depend on the
// start-up order of other globals.
std::vector<SkeletonAnimation*>& LiveList() {
  static std::vector<SkeletonAnimation*> live;
  return live;
}
}  // namespace

// Erases again what OnDisable normally removed; with no entry left this does nothing, and
// otherwise it keeps a dangling pointer out of the list.
SkeletonAnimation::~SkeletonAnimation() { std::erase(LiveList(), this); }

const std::vector<SkeletonAnimation*>& SkeletonAnimation::Live() { return LiveList(); }

void SkeletonAnimation::DeclareFields(FieldVisitor& v) {
  v.Field("skeletonDataAsset", _skeletonDataAsset);
  v.Field("initialSkin", _initialSkin);
  v.Field("animationName", _animationName);
  v.Field("loop", _loop);
  v.Field("timeScale", _timeScale);
  v.Field("color", _color);
  v.Field("flipX", _flipX);
  v.Field("unscaledTime", _unscaledTime);
  v.Field("sortingLayer", _sortingLayer);
  v.Field("sortingOrder", _sortingOrder);
  v.MethodArg("SetAnimationName", [this](const std::string& name) { SetAnimationName(name); });
  v.MethodArg("SetSkin", [this](const std::string& name) { SetSkin(name); });
}

void SkeletonAnimation::Awake() { Initialize(); }

void SkeletonAnimation::OnEnable() {
  auto& live = LiveList();
  // The search keeps a component from being listed twice, which would tick it twice per frame.
  if (std::find(live.begin(), live.end(), this) == live.end()) live.push_back(this);
}

void SkeletonAnimation::Start() {
  // Starts run outside the systems' passes, so adding the system here is safe.
  if (Engine* engine = Engine::Current()) SkeletonAnimationSystem::Install(*engine);
}

void SkeletonAnimation::OnDisable() { std::erase(LiveList(), this); }

// Starts over from the scene fields. With an empty asset name or a failed load it returns early
// and leaves everything null, the state the other methods test for.
void SkeletonAnimation::Initialize() {
  // Users go before what they use: the state and skeleton first, then the custom skin the skeleton
  // may wear, then the data.
  _state.reset();
  _skeleton.reset();
  _customSkin.reset();
  _data.reset();
  if (_skeletonDataAsset.empty()) return;
  _data = SkeletonDataCache::Load(_skeletonDataAsset);
  if (!_data) return;
  _skeleton = std::make_unique<::Skeleton>(_data);
  _state = std::make_unique<::AnimationState>(_data);
  _skeleton->SetTint(_color);
  _skeleton->SetFlipX(_flipX);
  if (!_initialSkin.empty()) _skeleton->SetSkin(std::string_view(_initialSkin));
  // Runs after the skin is chosen, so the setup attachments are looked up with that skin on.
  _skeleton->SetSlotsToSetupPose();
  if (!_animationName.empty()) _state->SetAnimation(0, _animationName, _loop);
  Refresh();
}

void SkeletonAnimation::SetSkeletonDataAsset(std::string_view asset) {
  // The name is stored even when the reload waits, so several swaps within one callback lead to a
  // single reload of the last name.
  _skeletonDataAsset = std::string(asset);
  // From inside an animation callback the state is still running: swap after it returns.
  if (_ticking) {
    _reloadAfterTick = true;
    return;
  }
  Initialize();
}

TrackEntry* SkeletonAnimation::SetAnimation(std::string_view name, bool loop) {
  if (!_state) return nullptr;
  return _state->SetAnimation(0, name, loop);
}

// Before loading, this is the scene field; afterwards it is what track 0 plays, which may differ
// from the field. The static empty string gives the returned reference something lasting to point
// to.
const std::string& SkeletonAnimation::animationName() const {
  if (!_state) return _animationName;
  static const std::string kNone;
  TrackEntry* e = _state->GetCurrent(0);
  return e ? e->animationName() : kNone;
}

void SkeletonAnimation::SetAnimationName(std::string_view name) {
  if (!_state) {
    // Without a state the name is only remembered, and Initialize plays it later. Once a state
    // exists the field stays as it was, so a reload goes back to the scene's animation.
    _animationName = std::string(name);
    return;
  }
  TrackEntry* e = _state->GetCurrent(0);
  if (e && e->animationName() == name) return;
  if (name.empty()) {
    // An empty name blends out over the default mix time instead of cutting the pose off.
    _state->SetEmptyAnimation(0, _state->defaultMix());
    return;
  }
  _state->SetAnimation(0, name, _loop);
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
  if (!_skeleton) return false;
  // On failure the custom skin is kept, because the skeleton may still be wearing it.
  if (!_skeleton->SetSkin(name)) return false;
  _customSkin.reset();
  _skeleton->SetSlotsToSetupPose();
  return true;
}

bool SkeletonAnimation::SetSkinByAddingSkins(const std::vector<std::string>& names, std::string_view newSkinName) {
  if (!_skeleton) return false;
  // Parts are gathered in a local skin, so a missing name drops it and leaves the current look
  // alone.
  auto skin = std::make_unique<Skin>(std::string(newSkinName));
  for (const std::string& n : names) {
    const Skin* part = _data->FindSkin(n);
    if (!part) {
      Log::Once(std::string("anim:skin:") + _data->source() + ":" + n, LogLevel::Warning,
                _data->source() + ": no skin named \"" + n + "\"");
      return false;
    }
    skin->AddSkin(*part);
  }
  SetCustomSkin(std::move(skin));
  return true;
}

void SkeletonAnimation::SetCustomSkin(std::unique_ptr<Skin> skin) {
  if (!_skeleton) return;
  _skeleton->SetSkin(skin.get());
  _customSkin = std::move(skin);  // the previous one goes only once the skeleton left it
  _skeleton->SetSlotsToSetupPose();
}

void SkeletonAnimation::SetColor(Color c) {
  _color = c;
  if (_skeleton) _skeleton->SetTint(c);
}

void SkeletonAnimation::Refresh() {
  if (!_skeleton) return;
  // Local poses come first, since the world transforms are computed from them.
  _state->Apply(*_skeleton);
  _skeleton->UpdateWorldTransform();
}

void SkeletonAnimation::Tick(float dt) {
  if (!_state) return;
  _ticking = true;
  // With dt 0.02 and timeScale 0.5 the state moves on 0.01 s. Callbacks may run in here, hence the
  // flag around it.
  _state->Update(dt * _timeScale);
  _ticking = false;
  if (_reloadAfterTick) {
    _reloadAfterTick = false;
    // Initialize poses the new skeleton itself, so no second Refresh is needed.
    Initialize();
    return;
  }
  Refresh();
}

Affine2 SkeletonAnimation::WorldMatrix() const {
  const Transform& t = transform();
  // Maps the origin and two unit points, then subtracts to get the axes; z is dropped. For an
  // object at (3, 2) turned 180 degrees about the vertical, (1, 0) lands on (2, 2), so the x axis
  // is (-1, 0) and the image is mirrored.
  Vector3 o = t.TransformPoint({0, 0, 0});
  Vector3 ex = t.TransformPoint({1, 0, 0}) - o;
  Vector3 ey = t.TransformPoint({0, 1, 0}) - o;
  return Affine2::FromAxes({o.x, o.y}, {ex.x, ex.y}, {ey.x, ey.y});
}

void SkeletonAnimation::Draw(Painter& painter) const {
  if (!_skeleton) return;
  _skeleton->Draw(painter, WorldMatrix());
}
