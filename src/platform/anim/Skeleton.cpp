/*
 * Poses and draws one instance of shared skeleton data. The constructor builds bones and slots
 * parallel to the data's arrays, so an index found in the data is valid here too. Callers change
 * local poses, slots or skin, then run UpdateWorldTransform, whose results Draw reads. Slots hold
 * attachment name ids rather than attachments; the id is resolved through the skin at each draw,
 * which is why a skin change shows at once.
 */
#include "anim/Skeleton.h"

#include "render/Painter.h"

#include <string>

#include "core/Log.h"

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
  _bones.resize(_data->bones().size());
  for (size_t i = 0; i < _bones.size(); ++i) {
    // Points into the data's own arrays, which _data keeps alive as long as this skeleton.
    _bones[i].data = &_data->bones()[i];
    _bones[i].parent = _bones[i].data->parent;
  }
  _slots.resize(_data->slots().size());
  for (size_t i = 0; i < _slots.size(); ++i) _slots[i].data = &_data->slots()[i];
  // The poses must be set first, as the world transforms are computed from them.
  SetToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
  int i = _data->FindBoneIndex(name);
  return i < 0 ? nullptr : &_bones[static_cast<size_t>(i)];
}
const Bone* Skeleton::FindBone(std::string_view name) const {
  int i = _data->FindBoneIndex(name);
  return i < 0 ? nullptr : &_bones[static_cast<size_t>(i)];
}
Slot* Skeleton::FindSlot(std::string_view name) {
  int i = _data->FindSlotIndex(name);
  return i < 0 ? nullptr : &_slots[static_cast<size_t>(i)];
}
const Slot* Skeleton::FindSlot(std::string_view name) const {
  int i = _data->FindSlotIndex(name);
  return i < 0 ? nullptr : &_slots[static_cast<size_t>(i)];
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& b : _bones) b.pose = b.data->setup;
}

void Skeleton::SetSlotsToSetupPose() {
  for (size_t i = 0; i < _slots.size(); ++i) {
    _slots[i].attachmentName = _slots[i].data->attachmentName;
    _slots[i].color = SetupColor(static_cast<int>(i));
  }
}

void Skeleton::SetSkin(const Skin* skin) { _skin = skin; }

bool Skeleton::SetSkin(std::string_view name) {
  const Skin* skin = _data->FindSkin(name);
  if (!skin) {
    std::string n(name);
    // The key joins source and name, so the same missing skin in another skeleton file is still
    // reported.
    Log::Once(std::string("anim:skin:") + _data->source() + ":" + n, LogLevel::Warning,
              _data->source() + ": no skin named \"" + n + "\"");
    return false;
  }
  SetSkin(skin);
  return true;
}

// The current skin's colour wins, then the default skin's, then the slot's own. An index out of
// range gives white, which leaves a tint unchanged.
Color Skeleton::SetupColor(int slotIndex) const {
  if (slotIndex < 0 || slotIndex >= static_cast<int>(_slots.size())) return Color::white();
  if (_skin) {
    if (const Color* c = _skin->GetColor(slotIndex)) return *c;
  }
  if (const Color* c = _data->defaultSkin()->GetColor(slotIndex)) return *c;
  return _slots[static_cast<size_t>(slotIndex)].data->color;
}

const Attachment* Skeleton::ResolveAttachment(int slotIndex, int nameId) const {
  if (nameId < 0) return nullptr;
  // Once a skin has an entry, its answer is final, even a null one; the fallbacks serve only names
  // it does not list.
  if (_skin && _skin->HasAttachment(slotIndex, nameId)) return _skin->GetAttachment(slotIndex, nameId);
  const Skin* def = _data->defaultSkin();
  if (def->HasAttachment(slotIndex, nameId)) return def->GetAttachment(slotIndex, nameId);
  return _data->FindAttachment(nameId);
}

const Attachment* Skeleton::GetAttachment(int slotIndex) const {
  if (slotIndex < 0 || slotIndex >= static_cast<int>(_slots.size())) return nullptr;
  return ResolveAttachment(slotIndex, _slots[static_cast<size_t>(slotIndex)].attachmentName);
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
  Slot* slot = FindSlot(slotName);
  if (!slot) return false;
  if (attachmentName.empty()) {
    slot->attachmentName = -1;
    return true;
  }
  // The name only has to be known to the data, not mapped for this slot, because ResolveAttachment
  // can fall back to the attachment of that name.
  int id = _data->AttachmentNameId(attachmentName);
  if (id < 0) return false;
  slot->attachmentName = id;
  return true;
}

void Skeleton::UpdateWorldTransform() {
  Affine2 placement = Affine2::TRS({_x, _y}, 0.0f, {_scaleX, _scaleY});
  // One pass is enough because parents precede children, so a parent's world is already fresh.
  // Only bones without a parent take the placement; the others inherit it. With placement x = 10,
  // a root at 1 and its child at 2, unrotated and unscaled, land at 11 and 13.
  for (Bone& b : _bones) {
    const BonePose& p = b.pose;
    Affine2 local = Affine2::TRS({p.x, p.y}, p.rotation, {p.scaleX, p.scaleY});
    b.world = (b.parent < 0 ? placement : _bones[static_cast<size_t>(b.parent)].world) * local;
  }
}

void Skeleton::Draw(Painter& painter, const Affine2& toWorld) const {
  for (size_t i = 0; i < _slots.size(); ++i) {
    const Slot& slot = _slots[i];
    const Attachment* att = ResolveAttachment(static_cast<int>(i), slot.attachmentName);
    if (!att) continue;
    Color c = _tint * slot.color;
    if (c.a <= 0.0f) continue;
    const Bone& bone = _bones[static_cast<size_t>(slot.data->bone)];
    // Applied right to left: the attachment's offset, then the bone, then the caller's mapping.
    const Affine2 m = toWorld * bone.world * att->offset();
    painter.PushTransform(m);
    const bool rastered = painter.DrawPicture(*att, c);
    painter.PopTransform();
    // When the painter declines the picture, the shapes are drawn directly. This comes after the
    // pop because Attachment::Draw applies m itself, and a transform still pushed would count
    // twice.
    if (!rastered) att->Draw(painter, m, c, _scratch);
  }
}
