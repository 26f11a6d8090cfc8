#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "core/GameObject.h"
#include "game/GameController.h"
#include "vocab/Layers.h"
#include "physics/BoxCollider2D.h"
#include "physics/Collider2D.h"
#include "physics/Physics2D.h"
#include "player/GroundCheck.h"
#include "player/StickmanCtrl.h"
#include "world/platforms/BrickBreakCtrl.h"

namespace {

StickmanCtrl* Hero() {
  GameObject* g = GameObject::FindWithTag("Player");
  return g ? g->GetComponent<StickmanCtrl>() : nullptr;
}

// A trap box on the ground whose near edge is 0.05 to 0.35 ahead of the hero's front, armed or not
// (timed spikes and pike strips switch their box off while down): a jump from there clears up
// to about three units of it.
bool TrapAhead(Vector3 p) {
  const float front = p.x + 0.3f;
  for (GameObject* g : GameObject::FindGameObjectsWithTag("Trap")) {
    if (!g->activeInHierarchy()) continue;
    for (BoxCollider2D* box : g->GetComponents<BoxCollider2D>()) {
      const Transform& t = g->transform();
      const Vector3 s = t.lossyScale();
      const float cx = t.position().x + box->offset().x * s.x;
      const float cy = t.position().y + box->offset().y * s.y;
      const float halfW = std::fabs(box->size().x * s.x) * 0.5f;
      const float halfH = std::fabs(box->size().y * s.y) * 0.5f;
      const float gap = cx - halfW - front;
      const bool atFeet = cy + halfH > p.y - 0.2f && cy - halfH < p.y + 1.0f;
      if (atFeet && gap >= 0.05f && gap <= 0.35f) return true;
    }
  }
  return false;
}

// A brick barring the way just ahead: the runner strikes it with the sword instead of jumping.
bool BrickAhead(Vector3 p) {
  const RaycastHit2D hit = Physics2D::Raycast({p.x + 0.3f, p.y + 0.5f}, {1, 0}, 0.8f, Layers::kObstacleMask);
  return hit && hit.collider->gameObject().GetComponent<BrickBreakCtrl>() != nullptr;
}

// A simple player: runs right and jumps where the ground ahead ends or rises. Ledges, climbing
// walls, monkey bars and spring floors need no more: running or jumping into them starts their
// moves.
bool ShouldJump(const StickmanCtrl& hero) {
  const Vector3 p = hero.transform().position();
  const int ground = Layers::kGroundMask | Layers::kObstacleMask;
  // The ground 0.9 ahead of the feet: a gap when nothing is under it within 1.5 units.
  const bool gapAhead = !Physics2D::Raycast({p.x + 0.9f, p.y + 0.3f}, {0, -1}, 1.5f, ground);
  // A rise: something solid at knee height just ahead.
  const bool wallAhead = static_cast<bool>(Physics2D::Raycast({p.x + 0.3f, p.y + 0.4f}, {1, 0}, 0.8f, ground));
  return gapAhead || wallAhead || TrapAhead(p);
}

// Plays one level with the simple player through the relay of the on-screen controls; true when
// it reaches the door without a hero death (trap deaths it comes back from, at most two).
bool SimplePlayerFinishes(int level, std::string& where) {
  GameHarness h;
  h.Boot();
  h.Frames(20);  // start-up: the saved level (scene "0") is loaded first
  GameController* gc = GameController::Instance();
  if (!gc) return false;
  h.engine().scenes().LoadScene(std::to_string(level));
  h.Frames(45);  // the hero grows and lands
  GameObject* door = GameObject::FindWithTag("Finish");
  if (!Hero() || !door) return false;
  gc->OnControllMove(1.0f);
  // At the door in Finish: done. Finish elsewhere is a trap's kill; the respawn takes the held
  // direction away, so the runner presses again once the hero is back.
  auto atDoor = [&] {
    return Hero()->MyState() == State::Finish &&
           std::fabs(Hero()->transform().position().x - door->transform().position().x) < 1.5f;
  };
  int frames = 0;
  int lastJump = -100;
  int lastAttack = -100;
  int trapDeaths = 0;
  bool dying = false;
  while (Hero() && !atDoor() && frames < 60 * 75 && trapDeaths <= 2 && Hero()->failCount() == 0) {
    const bool dead = Hero()->MyState() == State::Finish || Hero()->MyState() == State::Dead;
    if (dead && !dying && Hero()->MyState() == State::Finish) ++trapDeaths;
    dying = dead;
    if (!dead && Hero()->maxAxis() == 0.0f) gc->OnControllMove(1.0f);
    const bool brick = !dead && BrickAhead(Hero()->transform().position());
    if (brick && frames - lastAttack > 25) {
      gc->OnClickAttack();
      lastAttack = frames;
    }
    // One press per jump, as a player taps: the feet report ground for a few frames after take-off.
    if (!dead && !brick && frames - lastJump > 20 && Hero()->groundCheck()->OnGround() && ShouldJump(*Hero())) {
      gc->OnClickJump();
      lastJump = frames;
    }
    h.Frame();
    ++frames;
  }
  if (!Hero()) return false;
  char text[96];
  std::snprintf(text, sizeof text, "x = %.1f after %d frames, %d trap deaths", Hero()->transform().position().x, frames,
                trapDeaths);
  where = text;
  return atDoor() && Hero()->failCount() == 0 && trapDeaths <= 2;
}

// Levels ask more of a player than running right and jumping at every edge: after the five
// teaching levels, most of each seven stop such a player (it finishes half of them at the most).
// The committed replays prove that every level can be finished.
class SimplePlayer : public ::testing::TestWithParam<int> {};

TEST_P(SimplePlayer, IsStoppedByMostLevelsOfEachSeven) {
  const int first = GetParam();
  std::vector<std::string> finished;
  int played = 0;
  for (int level = first; level < first + 7; ++level) {
    // A level counts once it is designed, that is, proven by its own replay.
    if (!std::filesystem::exists(std::filesystem::path(STICKRUN_SOURCE_DIR) / "tests" / "replays" /
                                 ("level_" + std::to_string(level) + ".replay")))
      continue;
    ++played;
    std::string where;
    if (SimplePlayerFinishes(level, where))
      finished.push_back("level " + std::to_string(level + 1) + " (" + where + ")");
    if (std::getenv("BOT_TRACE")) std::printf("level %d: %s\n", level + 1, where.c_str());
  }
  if (played == 0) GTEST_SKIP() << "no level of these seven has its replay yet";
  EXPECT_LE(finished.size() * 2, static_cast<size_t>(played))
      << "running right and jumping at edges finishes " << ::testing::PrintToString(finished);
}

INSTANTIATE_TEST_SUITE_P(Levels, SimplePlayer, ::testing::Values(5, 12, 19, 26, 33, 40),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "From" + std::to_string(info.param + 1);
                         });

}  // namespace
