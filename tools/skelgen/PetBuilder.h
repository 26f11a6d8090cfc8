#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Motion.h"

// One pet of the pet skeleton: its own bones under the shared root, its drawn parts and
// its animations. Every name gets the pet's id in front ("pig/body"), so the ten pets live
// side by side in one file. Each part is a slot showing the placeholder of the part's name;
// the pet's skin (its id) maps those placeholders to the part's attachment, so a pet shows
// only while its skin is worn. Animations are named "<Entry>/<suffix>" ("Pig/Idle").
//
// Shapes are written in the bone's frame, in world units: for an unturned bone x is forward
// (the pet faces +x) and y up.
class PetBuilder {
 public:
  PetBuilder(std::string id, std::string entry);

  const std::string& id() const { return _id; }

  // `parent` empty: the pet's own root, at the skeleton origin (the ground under the pet).
  // `rotation` (degrees, counter-clockwise) turns the bone and what it carries.
  PetBuilder& Bone(const std::string& name, const std::string& parent, double x, double y, double rotation = 0);
  // A part drawn on a bone, in call order (back to front).
  PetBuilder& Part(const std::string& name, const std::string& bone, nlohmann::ordered_json shapes);
  // A new animation "<Entry>/<suffix>"; the reference stays valid until the next call.
  Motion& Animation(const std::string& suffix, float duration);

  void WriteTo(nlohmann::ordered_json& bones, nlohmann::ordered_json& slots, nlohmann::ordered_json& attachments,
               nlohmann::ordered_json& skins, nlohmann::ordered_json& animations) const;

 private:
  std::string Qualified(const std::string& name) const { return _id + "/" + name; }

  std::string _id;
  std::string _entry;
  nlohmann::ordered_json _bones = nlohmann::ordered_json::array();
  nlohmann::ordered_json _slots = nlohmann::ordered_json::array();
  nlohmann::ordered_json _attachments = nlohmann::ordered_json::object();
  nlohmann::ordered_json _skin = nlohmann::ordered_json::object();
  std::vector<Motion> _animations;
};
