// Checks every scene of the game data: `levelcheck [ASSETS_DIR]`. Prints one line per problem
// and exits with 1 when there is any.
#include <cstdio>
#include <string>

#include "app/GameLoop.h"
#include "game/LevelChecker.h"

int main(int argc, char** argv) {
  const std::string assets = GameLoop::FindAssets(argc > 1 ? argv[1] : "");
  auto problems = LevelChecker::CheckAll(assets, {});
  for (const auto& p : problems) std::printf("%s\n", p.c_str());
  if (problems.empty()) std::printf("levelcheck: every scene in %s is sound\n", assets.c_str());
  return problems.empty() ? 0 : 1;
}
