#pragma once
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Motion.h"

// A skeleton of its own (one file, no skins): bones under "root", drawn parts in call order
// (back to front) and animations written with Motion, with named events. Used for the
// enemies and the boss. Shapes are in the bone's frame, in world units; the figure faces +x
// and stands on y = 0.
class RigBuilder {
 public:
  explicit RigBuilder(std::string name);

  const std::string& name() const { return _name; }

  // `parent` empty: the root.
  RigBuilder& Bone(const std::string& name, const std::string& parent, double x, double y, double rotation = 0);
  RigBuilder& Part(const std::string& name, const std::string& bone, nlohmann::ordered_json shapes);
  // The reference stays valid until the next call.
  Motion& Animation(const std::string& name, float duration);
  // A named event of the last animation added.
  RigBuilder& Event(float time, const std::string& name);

  nlohmann::ordered_json ToJson() const;

 private:
  std::string _name;
  nlohmann::ordered_json _bones = nlohmann::ordered_json::array();
  nlohmann::ordered_json _slots = nlohmann::ordered_json::array();
  nlohmann::ordered_json _attachments = nlohmann::ordered_json::object();
  std::vector<Motion> _animations;
  std::vector<std::vector<std::pair<float, std::string>>> _events;
};
