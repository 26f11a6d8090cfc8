/*
 * Gathers a pet's bones, drawn parts and animations as JSON fragments, then merges them into the
 * caller's skeleton sections. The constructor adds the pet's own base bone first, so later bones
 * can hang from it.
 */
#include "PetBuilder.h"

PetBuilder::PetBuilder(std::string id, std::string entry) : _id(std::move(id)), _entry(std::move(entry)) {
  _bones.push_back({{"name", _id}, {"parent", "root"}});
}

PetBuilder& PetBuilder::Bone(const std::string& name, const std::string& parent, double x, double y, double rotation) {
  nlohmann::ordered_json b = {{"name", Qualified(name)}, {"parent", parent.empty() ? _id : Qualified(parent)}};
  if (x != 0) b["x"] = x;
  if (y != 0) b["y"] = y;
  if (rotation != 0) b["rotation"] = rotation;
  _bones.push_back(b);
  return *this;
}

PetBuilder& PetBuilder::Part(const std::string& name, const std::string& bone, nlohmann::ordered_json shapes) {
  _slots.push_back({{"name", Qualified(name)}, {"bone", Qualified(bone)}, {"attachment", name}});
  // The skin ties the slot to its attachment in two steps: the slot asks for the bare name, and
  // the skin maps that to the qualified attachment holding the shapes.
  _attachments[Qualified(name)] = {{"shapes", std::move(shapes)}};
  _skin[Qualified(name)] = {{name, Qualified(name)}};
  return *this;
}

Motion& PetBuilder::Animation(const std::string& suffix, float duration) {
  // The entry names the animation, while the id prefixes the bones and slots inside it.
  _animations.emplace_back(_entry + "/" + suffix, duration, _id + "/");
  return _animations.back();
}

void PetBuilder::WriteTo(nlohmann::ordered_json& bones, nlohmann::ordered_json& slots,
                         nlohmann::ordered_json& attachments, nlohmann::ordered_json& skins,
                         nlohmann::ordered_json& animations) const {
  // Bones and slots are appended in call order; the other sections are keyed, so an equal name
  // replaces what was there.
  for (const auto& b : _bones) bones.push_back(b);
  for (const auto& s : _slots) slots.push_back(s);
  for (const auto& [name, a] : _attachments.items()) attachments[name] = a;
  skins[_id] = {{"attachments", _skin}};
  // Motions are serialised only now, so keys added through the reference from Animation are
  // included.
  for (const Motion& m : _animations) animations[m.name()] = m.ToJson();
}
