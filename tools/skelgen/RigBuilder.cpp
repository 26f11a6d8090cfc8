/*
 * Collects bones, slots, attachments and animations through chained calls and turns them into one
 * skeleton document. A part becomes a slot and an attachment under the same name, so call order
 * sets slot order. Animations and their events sit in two vectors that grow together, and ToJson
 * pairs them by index.
 */
#include "RigBuilder.h"

#include <set>

RigBuilder::RigBuilder(std::string name) : _name(std::move(name)) { _bones.push_back({{"name", "root"}}); }

RigBuilder& RigBuilder::Bone(const std::string& name, const std::string& parent, double x, double y, double rotation) {
  nlohmann::ordered_json b = {{"name", name}, {"parent", parent.empty() ? "root" : parent}};
  if (x != 0) b["x"] = x;
  if (y != 0) b["y"] = y;
  if (rotation != 0) b["rotation"] = rotation;
  _bones.push_back(b);
  return *this;
}

RigBuilder& RigBuilder::Part(const std::string& name, const std::string& bone, nlohmann::ordered_json shapes) {
  _slots.push_back({{"name", name}, {"bone", bone}, {"attachment", name}});
  // Part names must differ: a repeated name replaces the earlier shapes but still adds a second
  // slot.
  _attachments[name] = {{"shapes", std::move(shapes)}};
  return *this;
}

Motion& RigBuilder::Animation(const std::string& name, float duration) {
  _animations.emplace_back(name, duration);
  // An empty list goes in even for an animation without events, or _events[i] in ToJson would
  // belong to another animation.
  _events.emplace_back();
  return _animations.back();
}

RigBuilder& RigBuilder::Event(float time, const std::string& name) {
  // Before the first animation there is no list to add to, so the event is dropped.
  if (!_events.empty()) _events.back().emplace_back(time, name);
  return *this;
}

nlohmann::ordered_json RigBuilder::ToJson() const {
  nlohmann::ordered_json file;
  file["skeleton"] = {{"name", _name}, {"format", 1}, {"generator", "tools/skelgen"}};
  file["bones"] = _bones;
  file["slots"] = _slots;
  file["attachments"] = _attachments;
  std::set<std::string> names;
  nlohmann::ordered_json animations = nlohmann::ordered_json::object();
  for (size_t i = 0; i < _animations.size(); ++i) {
    nlohmann::ordered_json a = _animations[i].ToJson();
    if (!_events[i].empty()) {
      nlohmann::ordered_json events = nlohmann::ordered_json::array();
      for (const auto& [t, n] : _events[i]) {
        events.push_back({{"time", t}, {"name", n}});
        names.insert(n);
      }
      a["events"] = events;
    }
    animations[_animations[i].name()] = a;
  }
  nlohmann::ordered_json events = nlohmann::ordered_json::object();
  // The set lists a name once, in sorted order, however many animations fire it.
  for (const std::string& n : names) events[n] = nlohmann::ordered_json::object();
  if (!names.empty()) file["events"] = events;
  file["animations"] = animations;
  return file;
}
