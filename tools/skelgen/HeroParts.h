#pragma once
#include <nlohmann/json.hpp>

// The hero's accessory attachments (hair, hats, helmets, masks, capes, suit marks, emblems,
// gloves, body-shape variants) and weapons, added to the attachment library of the hero file.
// Names start with the kind of slot they are drawn on ("hair_spiky", "back_cape",
// "weapon_axe"). Single-colour parts are drawn white and take the slot colour a skin gives;
// parts of several colours carry their own colours and are shown on white slots.
//
// Placement: head parts use the head's frame (origin at the head centre, x forward, y up,
// head radius Rig::kHeadRadius); torso parts use the hip's frame (x forward, y up, the
// torso runs from 0 to Rig::kTorso); gloves sit at the end of the forearm; weapons lie
// along the hand bone with the grip at the origin.
class HeroParts {
 public:
  static void Write(nlohmann::ordered_json& attachments);
  static void WriteWeapons(nlohmann::ordered_json& attachments);
};
