#pragma once
#include "core/ComponentRegistry.h"
#include "world/base/PushPad.h"

// A throw pad (tag "ThrowGround"): the hero whose trigger touches it calls OnPlayAnim and is
// shoved to the right. The pad itself is PushPad.
class ThrowGround : public PushPad {
  COMPONENT(ThrowGround)
};
