/*
 * Answers name and id lookups on loaded skeleton data, and hands out the attachment name ids while
 * it is being built.
 */
#include "anim/SkeletonData.h"

namespace {
// The type of `absent` is not deduced, so -1 and nullptr convert to the map's value type. The maps
// compare with std::less<>, so a string_view is searched without building a string.
template <class Map>
auto Lookup(const Map& map, std::string_view key, decltype(map.begin()->second) absent) {
  auto it = map.find(key);
  return it == map.end() ? absent : it->second;
}
}  // namespace

int SkeletonData::FindBoneIndex(std::string_view name) const { return Lookup(_boneIndex, name, -1); }
int SkeletonData::FindSlotIndex(std::string_view name) const { return Lookup(_slotIndex, name, -1); }
const Skin* SkeletonData::FindSkin(std::string_view name) const { return Lookup(_skinIndex, name, nullptr); }
const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  return Lookup(_animationIndex, name, nullptr);
}
const AnimationEventData* SkeletonData::FindEvent(std::string_view name) const {
  return Lookup(_eventIndex, name, nullptr);
}
int SkeletonData::AttachmentNameId(std::string_view name) const { return Lookup(_nameIds, name, -1); }

const std::string& SkeletonData::AttachmentName(int id) const {
  static const std::string kNone;
  if (id < 0 || id >= static_cast<int>(_names.size())) return kNone;
  return _names[static_cast<size_t>(id)];
}

const Attachment* SkeletonData::FindAttachment(int nameId) const {
  if (nameId < 0 || nameId >= static_cast<int>(_attachmentByName.size())) return nullptr;
  return _attachmentByName[static_cast<size_t>(nameId)];
}

// Ids count up from 0 and index both vectors, which must therefore grow together. The attachment
// stays null until one of that name is read; a repeated name returns its first id.
int SkeletonData::InternName(std::string_view name) {
  auto it = _nameIds.find(name);
  if (it != _nameIds.end()) return it->second;
  int id = static_cast<int>(_names.size());
  _names.emplace_back(name);
  _attachmentByName.push_back(nullptr);
  _nameIds.emplace(std::string(name), id);
  return id;
}
