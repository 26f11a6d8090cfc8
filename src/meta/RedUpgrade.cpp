/*
 * Registers the RedUpgrade component, whose own overrides sit in its header.
 */
#include "meta/RedUpgrade.h"

REGISTER_COMPONENT(RedUpgrade);
