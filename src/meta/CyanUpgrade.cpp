/*
 * Registers the component; its behaviour comes from the guitarist base class.
 */
#include "meta/CyanUpgrade.h"

REGISTER_COMPONENT(CyanUpgrade);
