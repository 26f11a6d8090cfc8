#pragma once
#include <vector>

#include "RigBuilder.h"

// The skeletons of the enemies and the boss, one file each: spider, cow, piglin, bat (both
// bats), butterfly, fish and mutant (the boss). Each faces +x and stands on y = 0.
namespace EnemySkeletons {
std::vector<RigBuilder> All();
}
