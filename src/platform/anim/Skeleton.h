#pragma once
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Affine2.h"
#include "anim/SkeletonData.h"
#include "core/Color.h"

class Painter;

// A bone of a posed skeleton: its local pose (set by animations or by hand) and, after
// Skeleton::UpdateWorldTransform, its transform in skeleton space (which already includes the
// skeleton's own position, scale and flip).
struct Bone {
  const BoneData* data = nullptr;
  int parent = -1;
  BonePose pose;
  Affine2 world;

  Vector2 WorldPosition() const { return {world.tx, world.ty}; }
  float WorldRotation() const { return world.RotationDeg(); }
};

// A slot of a posed skeleton: which attachment name it shows (-1 for none) and its colour.
struct Slot {
  const SlotData* data = nullptr;
  int attachmentName = -1;
  Color color;
};

// One posed instance of shared, immutable SkeletonData: bones with local and world
// transforms, slots with their current attachment and colour, the current skin, a position,
// a scale (a negative scaleX mirrors it to face left) and a tint multiplied into every slot.
// The skin is not owned: it must outlive its use here (data skins live as long as the data).
class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *_data; }
  const std::shared_ptr<const SkeletonData>& sharedData() const { return _data; }

  std::vector<Bone>& bones() { return _bones; }
  const std::vector<Bone>& bones() const { return _bones; }
  std::vector<Slot>& slots() { return _slots; }
  const std::vector<Slot>& slots() const { return _slots; }
  // Null when absent.
  Bone* FindBone(std::string_view name);
  const Bone* FindBone(std::string_view name) const;
  Slot* FindSlot(std::string_view name);
  const Slot* FindSlot(std::string_view name) const;

  void SetToSetupPose();
  void SetBonesToSetupPose();
  // Setup attachment and colour (the skin's colour override where it has one) for every slot.
  void SetSlotsToSetupPose();

  // Null wears the data's default skin alone. Attachments shown change at once; colours
  // change at the next SetSlotsToSetupPose.
  void SetSkin(const Skin* skin);
  // A data skin by name. When absent the look stays as it was, the name is logged once and
  // false is returned.
  bool SetSkin(std::string_view name);
  const Skin* skin() const { return _skin; }

  // The colour a slot has in the setup pose under the current skin.
  Color SetupColor(int slotIndex) const;
  // What (slot, attachment name) draws: the current skin's mapping, else the default skin's,
  // else the attachment of that name. Null when nothing (or the name is -1).
  const Attachment* ResolveAttachment(int slotIndex, int nameId) const;
  const Attachment* GetAttachment(int slotIndex) const;
  // Shows an attachment name on a slot; an empty name hides the slot. False (nothing
  // changes) when the slot or the name is unknown to the data.
  bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

  // Position of the root in the space Draw maps from (usually the owner object's local space).
  float x() const { return _x; }
  float y() const { return _y; }
  void SetPosition(float x, float y) {
    _x = x;
    _y = y;
  }
  float scaleX() const { return _scaleX; }
  float scaleY() const { return _scaleY; }
  void SetScale(float sx, float sy) {
    _scaleX = sx;
    _scaleY = sy;
  }
  bool flipX() const { return _scaleX < 0.0f; }
  void SetFlipX(bool flip) { _scaleX = flip ? -std::fabs(_scaleX) : std::fabs(_scaleX); }
  Color tint() const { return _tint; }
  void SetTint(Color tint) { _tint = tint; }

  // Computes every bone's world transform from the local poses. Call after posing.
  void UpdateWorldTransform();

  // Draws the slots back to front through `toWorld` (skeleton space to the painter's space).
  // Uses the world transforms of the last UpdateWorldTransform.
  void Draw(Painter& painter, const Affine2& toWorld = Affine2::Identity()) const;

 private:
  std::shared_ptr<const SkeletonData> _data;
  std::vector<Bone> _bones;
  std::vector<Slot> _slots;
  const Skin* _skin = nullptr;
  float _x = 0.0f;
  float _y = 0.0f;
  float _scaleX = 1.0f;
  float _scaleY = 1.0f;
  Color _tint = Color::white();
  mutable std::vector<Vector2> _scratch;
};
