#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"

// The marker base of enemies: no fields and no effect. Scenes may carry it as a plain tag.
class BaseEnemy : public Component {
  COMPONENT(BaseEnemy)
};
