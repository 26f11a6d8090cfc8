/*
 * Registers the spring floor as a component; its behaviour is inherited from PushPad.
 */
#include "world/platforms/PushGround.h"

REGISTER_COMPONENT(PushGround);
