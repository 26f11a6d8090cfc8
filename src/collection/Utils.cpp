/*
 * Turns a body id and a weapon id into two skin names and puts them on a skeleton as one combined
 * skin, but only once both names have been found in its data.
 */
#include "collection/Utils.h"

#include "collection/ISkinTarget.h"
#include "collection/SkinNames.h"
#include "core/Log.h"

std::vector<std::string> Utils::ComposedLookParts(int charID, int wpID) {
  return {SkinNames::BodyPartSkin(charID), SkinNames::WeaponPartSkin(wpID)};
}

bool Utils::OnInitSkin(ISkinTarget& skeleton, int charID, int wpID) {
  const std::vector<std::string> parts = ComposedLookParts(charID, wpID);
  // The loop carries on after a miss, so one call can log both missing names.
  bool complete = true;
  for (const std::string& part : parts) {
    if (!skeleton.HasSkin(part)) {
      complete = false;
      Log::Once("Utils.OnInitSkin|" + part, LogLevel::Warning, "composed look: the skeleton data have no skin \"", part,
                "\"; look left unchanged");
    }
  }
  if (!complete) return false;
  skeleton.SetComposedSkin(SkinNames::kComposedSkin, parts);
  return true;
}
