#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "core/Color.h"

class Attachment;

// A look: for some slots, which attachment stands for an attachment name, and which
// colour replaces the slot's setup colour.
//
// Slots and animation keys name attachments by a placeholder name ("weapon", "face");
// a skin maps (slot, placeholder) to the attachment drawn. Skins loaded with the data are
// immutable; a game builds its own look by creating a Skin and adding data skins to it
// (later additions override earlier ones). Attachments are owned by the SkeletonData, so a
// skin must not outlive the data its attachments come from. Slots and placeholders are
// indices of that data (SkeletonData::FindSlotIndex, SkeletonData::AttachmentNameId).
class Skin {
 public:
  explicit Skin(std::string name = "");

  const std::string& name() const { return _name; }

  // A null attachment in a skin hides the slot's placeholder.
  void SetAttachment(int slotIndex, int placeholderId, const Attachment* attachment);
  // Whether the skin maps this placeholder (a mapping to null counts), and to what.
  bool HasAttachment(int slotIndex, int placeholderId) const;
  const Attachment* GetAttachment(int slotIndex, int placeholderId) const;

  void SetColor(int slotIndex, Color color);
  // The colour override of a slot, or null when the skin keeps the setup colour.
  const Color* GetColor(int slotIndex) const;

  // Copies every mapping and colour of `other` into this skin, replacing existing ones.
  void AddSkin(const Skin& other);
  void Clear();

  size_t attachmentCount() const { return _attachments.size(); }
  size_t colorCount() const { return _colors.size(); }
  // Visits (slot, placeholder, attachment) in slot then placeholder order.
  template <class Fn>
  void ForEachAttachment(Fn&& fn) const {
    for (const auto& [key, att] : _attachments) fn(key.first, key.second, att);
  }

 private:
  std::string _name;
  std::map<std::pair<int, int>, const Attachment*> _attachments;
  std::map<int, Color> _colors;
};
