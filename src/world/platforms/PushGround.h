#pragma once
#include "core/ComponentRegistry.h"
#include "world/base/PushPad.h"

// A spring floor (tag "PushGround"): the hero that lands on it calls OnPlayAnim and throws
// itself upwards; the rival runner does the same. The pad itself is PushPad.
class PushGround : public PushPad {
  COMPONENT(PushGround)
};
