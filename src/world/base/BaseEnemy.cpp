/*
 * Registers the component; BaseEnemy adds no behaviour of its own.
 */
#include "world/base/BaseEnemy.h"

REGISTER_COMPONENT(BaseEnemy);
