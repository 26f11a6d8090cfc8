/*
 * Registers the throw pad as a component; its behaviour is inherited from PushPad.
 */
#include "world/platforms/ThrowGround.h"

REGISTER_COMPONENT(ThrowGround);
