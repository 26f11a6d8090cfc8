#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Affine2.h"
#include "anim/AnimationState.h"
#include "anim/Skeleton.h"
#include "core/Color.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"

class Painter;
class Skin;

// A skeletal animation on a scene object: loads its skeleton data by asset name, plays
// animations on an AnimationState and draws the posed skeleton in the world at the object's
// transform (a 180-degree turn about the vertical axis mirrors it).
//
// Scene fields: skeletonDataAsset ("hero" = assets/skeletons/hero.json), initialSkin,
// animationName and loop (the animation shown from the start), timeScale, color (tint),
// flipX, unscaledTime (animate with real time, e.g. in a paused menu), sortingLayer and
// sortingOrder (for the renderer). The skeleton and state exist from Awake on, so other
// components may use them in their Start; both are null when the data cannot be loaded
// (logged once), and every method below then does nothing.
//
// Time: the SkeletonAnimationSystem advances every enabled one after Update and the
// routines (see the frame order), then poses it. It installs itself on the first Start
// when the program has not added it.
class SkeletonAnimation : public Component {
  COMPONENT(SkeletonAnimation)

 public:
  SkeletonAnimation() = default;
  ~SkeletonAnimation() override;

  void DeclareFields(FieldVisitor& v) override;

  // Null until Awake, or when the data could not be loaded.
  ::AnimationState* animationState() { return _state.get(); }
  ::Skeleton* skeleton() { return _skeleton.get(); }
  const ::Skeleton* skeleton() const { return _skeleton.get(); }
  bool valid() const { return _skeleton != nullptr; }

  const std::string& skeletonDataAsset() const { return _skeletonDataAsset; }
  // Loads other data and starts over from the scene fields (initial skin and animation).
  void SetSkeletonDataAsset(std::string_view asset);

  // Track 0, now. Null when the name is missing (logged once; the current one goes on).
  TrackEntry* SetAnimation(std::string_view name, bool loop);
  // The animation name on track 0 ("" for none).
  const std::string& animationName() const;
  // Shows an animation with the `loop` setting of the component, unless it is already the
  // current one on track 0 (then nothing restarts).
  void SetAnimationName(std::string_view name);
  bool loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }

  // Wears a data skin and resets the slots to the setup pose. False (look unchanged,
  // logged once) when the skin is missing.
  bool SetSkin(std::string_view name);
  // Builds a new skin named `newSkinName` from the data skins in order (later ones override
  // earlier ones), wears it and resets the slots. False and no change when any is missing.
  bool SetSkinByAddingSkins(const std::vector<std::string>& names, std::string_view newSkinName = "character-base");
  // Wears a skin built by the caller; the component keeps it. Resets the slots.
  void SetCustomSkin(std::unique_ptr<Skin> skin);

  float timeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale; }
  Color color() const { return _color; }
  void SetColor(Color c);
  const std::string& sortingLayer() const { return _sortingLayer; }
  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  // Poses the skeleton from the animation state now (no time passes), so a change of
  // animation or skin shows in this frame.
  void Refresh();
  // Advances the animation by `dt` seconds (times timeScale) and poses the skeleton.
  // Called by SkeletonAnimationSystem.
  void Tick(float dt);
  bool usesUnscaledTime() const { return _unscaledTime; }

  // Skeleton space to world space, from the object's transform.
  Affine2 WorldMatrix() const;
  // Draws in world units; a UI canvas variant draws through its own transform instead.
  virtual void Draw(Painter& painter) const;
  virtual bool drawsInWorld() const { return true; }

  // Every enabled skeleton animation (and graphic), in the order they were enabled.
  static const std::vector<SkeletonAnimation*>& Live();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void Initialize();

  // Scene fields.
  std::string _skeletonDataAsset;
  std::string _initialSkin;
  std::string _animationName;
  bool _loop = true;
  float _timeScale = 1.0f;
  Color _color = Color::white();
  bool _flipX = false;
  bool _unscaledTime = false;
  std::string _sortingLayer = "Default";
  int _sortingOrder = 0;

  std::shared_ptr<const SkeletonData> _data;
  std::unique_ptr<::Skeleton> _skeleton;
  std::unique_ptr<::AnimationState> _state;
  std::unique_ptr<Skin> _customSkin;
  bool _ticking = false;
  bool _reloadAfterTick = false;
};
