#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "anim/Animation.h"
#include "anim/AnimationEvent.h"
#include "anim/Attachment.h"
#include "anim/BoneData.h"
#include "anim/Skin.h"
#include "anim/SlotData.h"

// A skeleton's bones, slots, attachments, skins, events and animations: immutable once
// built by SkeletonJson, shared by every Skeleton and AnimationState made from it (hold it
// by shared_ptr). Every pointer it hands out lives as long as the data.
//
// Attachment names: slots, skins and attachment keys refer to attachments by name. All
// such names are interned as ids (AttachmentNameId). A (slot, name) resolves through the
// skeleton's current skin, then the default skin, then the attachment of that name in the
// shared attachment list.
class SkeletonData {
 public:
  const std::string& name() const { return _name; }
  // Where the data came from (a file path, or the name given to SkeletonJson::ReadString).
  const std::string& source() const { return _source; }

  const std::vector<BoneData>& bones() const { return _bones; }
  const std::vector<SlotData>& slots() const { return _slots; }
  const std::vector<std::unique_ptr<Attachment>>& attachments() const { return _attachments; }
  const std::vector<std::unique_ptr<Skin>>& skins() const { return _skins; }
  const std::vector<std::unique_ptr<Animation>>& animations() const { return _animations; }
  const std::vector<std::unique_ptr<AnimationEventData>>& events() const { return _events; }

  // -1 / null when absent.
  int FindBoneIndex(std::string_view name) const;
  int FindSlotIndex(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;
  const AnimationEventData* FindEvent(std::string_view name) const;
  // The skin named "default"; an empty skin when the file has none. Never null.
  const Skin* defaultSkin() const { return _defaultSkin; }

  // Interned attachment names: -1 for an unknown name; "" for an unknown id.
  int AttachmentNameId(std::string_view name) const;
  const std::string& AttachmentName(int id) const;
  // The attachment declared under this name in the attachment list, or null.
  const Attachment* FindAttachment(int nameId) const;

 private:
  friend class SkeletonJsonReader;
  friend class SkeletonJson;
  int InternName(std::string_view name);

  std::string _name;
  std::string _source;
  std::vector<BoneData> _bones;
  std::vector<SlotData> _slots;
  std::vector<std::unique_ptr<Attachment>> _attachments;
  std::vector<std::unique_ptr<Skin>> _skins;
  std::vector<std::unique_ptr<Animation>> _animations;
  std::vector<std::unique_ptr<AnimationEventData>> _events;
  const Skin* _defaultSkin = nullptr;

  std::vector<std::string> _names;                   // attachment name id -> name
  std::vector<const Attachment*> _attachmentByName;  // name id -> attachment or null
  std::map<std::string, int, std::less<>> _nameIds;
  std::map<std::string, int, std::less<>> _boneIndex;
  std::map<std::string, int, std::less<>> _slotIndex;
  std::map<std::string, const Skin*, std::less<>> _skinIndex;
  std::map<std::string, const Animation*, std::less<>> _animationIndex;
  std::map<std::string, const AnimationEventData*, std::less<>> _eventIndex;
};
