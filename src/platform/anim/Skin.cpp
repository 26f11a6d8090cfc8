/*
 * Stores a look as two ordered maps, attachments by slot and placeholder and colours by slot, in
 * which a later write replaces an earlier one.
 */
#include "anim/Skin.h"

Skin::Skin(std::string name) : _name(std::move(name)) {}

void Skin::SetAttachment(int slotIndex, int placeholderId, const Attachment* attachment) {
  _attachments[{slotIndex, placeholderId}] = attachment;
}

bool Skin::HasAttachment(int slotIndex, int placeholderId) const {
  return _attachments.count({slotIndex, placeholderId}) != 0;
}

// Null means either no mapping or a mapping to null; HasAttachment tells the two apart.
const Attachment* Skin::GetAttachment(int slotIndex, int placeholderId) const {
  auto it = _attachments.find({slotIndex, placeholderId});
  return it == _attachments.end() ? nullptr : it->second;
}

void Skin::SetColor(int slotIndex, Color color) { _colors[slotIndex] = color; }

// Points into the map, so the pointer is invalid after Clear.
const Color* Skin::GetColor(int slotIndex) const {
  auto it = _colors.find(slotIndex);
  return it == _colors.end() ? nullptr : &it->second;
}

void Skin::AddSkin(const Skin& other) {
  if (&other == this) return;
  for (const auto& [key, att] : other._attachments) _attachments[key] = att;
  for (const auto& [slot, color] : other._colors) _colors[slot] = color;
}

void Skin::Clear() {
  _attachments.clear();
  _colors.clear();
}
