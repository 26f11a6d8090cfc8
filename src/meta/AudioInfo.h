#pragma once
#include <string>

#include "core/FieldVisitor.h"
#include "vocab/SoundType.h"

// One row of the sound manager's effect table, listed in the scene: the clip that plays for
// `Type`. `Name` is only a label for whoever edits the list; `Audio` is a clip name
// ("Coin_Collect" loads "Coin_Collect.wav"), empty when the row has no clip yet.
struct AudioInfo {
  std::string Name;
  std::string Audio;
  SoundType Type = SoundType::Click;

  void DeclareFields(FieldVisitor& v) {
    v.Field("Name", Name);
    v.Field("Audio", Audio);
    v.Field("Type", Type);
  }
};
