#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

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

class EveryLevel : public ::testing::TestWithParam<int> {};

// Each level scene can be played to its finish door with the relay of the on-screen controls.
// Levels with a committed replay (tests/replays) need moves this runner does not make; their
// replays prove them instead (LevelReplayTest).
TEST_P(EveryLevel, IsFinishable) {
  const std::filesystem::path replay = std::filesystem::path(STICKRUN_SOURCE_DIR) / "tests" / "replays" /
                                       ("level_" + std::to_string(GetParam()) + ".replay");
  if (std::filesystem::exists(replay)) GTEST_SKIP() << "played by its replay";
  GameHarness h;
  h.Boot();
  h.Frames(20);  // start-up: the saved level (scene "0") is loaded first
  GameController* gc = GameController::Instance();
  ASSERT_NE(gc, nullptr);
  h.engine().scenes().LoadScene(std::to_string(GetParam()));
  h.Frames(45);  // the hero grows and lands
  ASSERT_NE(Hero(), nullptr);
  gc->OnControllMove(1.0f);
  GameObject* door = GameObject::FindWithTag("Finish");
  ASSERT_NE(door, nullptr);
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
  while (Hero() && !atDoor() && frames < 60 * 75) {
    const bool dead = Hero()->MyState() == State::Finish || Hero()->MyState() == State::Dead;
    if (dead && !dying && Hero()->MyState() == State::Finish) {
      ++trapDeaths;
      if (std::getenv("BOT_TRACE")) std::printf("trap death at x = %.2f\n", Hero()->transform().position().x);
    }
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
    if (std::getenv("BOT_TRACE") && frames % 10 == 0) {
      auto p = Hero()->transform().position();
      std::printf("f%d x=%.2f y=%.2f state=%d fails=%d\n", frames, p.x, p.y, (int)Hero()->MyState(),
                  Hero()->failCount());
    }
  }
  ASSERT_NE(Hero(), nullptr);
  EXPECT_TRUE(atDoor()) << "level " << GetParam() + 1 << ": stuck at x = " << Hero()->transform().position().x;
  EXPECT_EQ(Hero()->failCount(), 0) << "level " << GetParam() + 1;
  // Timed traps may catch a runner who does not wait for them, but not again and again.
  EXPECT_LE(trapDeaths, 2) << "level " << GetParam() + 1;
  if (std::getenv("BOT_TRACE"))
    std::printf("level %d: %d frames, %d trap deaths\n", GetParam() + 1, frames, trapDeaths);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::Range(0, 47));

}  // namespace
