/*
 * Registers the component, whose behaviour is inherited from the guitarist base.
 */
#include "meta/GreenUpgrade.h"

REGISTER_COMPONENT(GreenUpgrade);
