/*
 * Registers YellowUpgrade as a component; its behaviour comes from LadderMusician.
 */
#include "meta/YellowUpgrade.h"

REGISTER_COMPONENT(YellowUpgrade);
