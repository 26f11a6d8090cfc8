/*
 * Checks every row of one table of prefabs against what the hero meets in the game: tag, layer,
 * name, trigger flag and component. The first test loads each prefab through scene JSON, also
 * checks its sprites, animators and keywords, and runs a few frames after each load. The second
 * creates the same prefabs through PrefabLibrary and repeats the core checks on the copies. Both
 * follow a row's contact path to the object that is touched, which may lie deep inside the prefab,
 * so a new row is covered by both tests at once.
 */
#include <string>
#include <typeinfo>
#include <vector>

#include "WorldFixture.h"
#include "anim/Animator.h"
#include "anim/AnimatorLibrary.h"
#include "core/PrefabLibrary.h"
#include "vocab/Keywords.h"
#include "vocab/Layers.h"
#include "vocab/Tags.h"
#include "physics/Collider2D.h"
#include "render/SpriteLibrary.h"
#include "render/SpriteRenderer.h"
#include "world/platforms/AddChildPlatform.h"
#include "world/base/BaseObstacle.h"
#include "world/goals/CheckPointCtrl.h"
#include "world/goals/CoinCollect.h"
#include "world/goals/FinishBox.h"
#include "world/goals/ImprisionCtrl.h"
#include "world/goals/TreasureCtrl.h"
#include "world/mechanisms/FanCtrl.h"
#include "world/mechanisms/StandCtrl.h"
#include "world/mechanisms/SwitchCtrl.h"
#include "world/mechanisms/DoorTargetCtrl.h"
#include "world/platforms/BreakPlatformCtrl.h"
#include "world/platforms/BrickBreakCtrl.h"
#include "world/platforms/CoastedRollerCtrl.h"
#include "world/platforms/Elevator.h"
#include "world/platforms/FallGround.h"
#include "world/platforms/ElevatorCtrl.h"
#include "world/platforms/PendulumCtrl.h"
#include "world/platforms/PushGround.h"
#include "world/platforms/SpingCtrl.h"
#include "world/platforms/TeleportCtrl.h"
#include "world/platforms/ThrowGround.h"
#include "world/traps/LavaDropCtrl.h"
#include "world/traps/SpikeCtrl.h"
#include "world/traps/TNTCtrl.h"

namespace {

// What the object that the hero (or its sensors) meets must carry.
struct PrefabCase {
  // Serves three times: as the prefab's name in the JSON, as the path of the loaded root, and as
  // the start of an instantiated copy's name.
  const char* name;
  // Tag and layer are those of the contact object, which need not match the root's.
  const char* tag;
  int layer;
  // Must be spelled exactly as in Keywords::All(). The search for stray keywords skips only an
  // identical string, so a shortened form would make the row fail on its own keyword.
  const char* keyword;  // in the object's name, or ""
  bool trigger;         // its first collider is a trigger
  // Runs on the contact object and not on the root, so a component that sits elsewhere in the
  // prefab is not found by it.
  bool (*has)(const GameObject&);
  const char* contactPath;  // the object inside the prefab that the hero meets ("" the root)
};

template <class T>
bool Has(const GameObject& g) {
  // Each use in the table, such as Has<Animator>, becomes an ordinary function whose address fits
  // the field in PrefabCase.
  return g.GetComponent<T>() != nullptr;
}
// For rows that ask for no particular component. It keeps the field callable, so the tests need no
// null check.
bool Plain(const GameObject&) { return true; }

// A row describes the object at its contact path. For "Crusher" that is Block/Spikes, so the
// trap's own component on Block is not asked for here, while an empty path means the root itself.
const PrefabCase kPrefabs[] = {
    {"Crusher", "Trap", 0, "", true, Plain, "Block/Spikes"},
    {"FallingSaw", "Trap", 0, "", true, Plain, "Edge"},
    {"LoopingSaw", "Trap", 0, "", true, Plain, "Mover"},
    {"SawSpinning", "Trap", 0, "", true, Plain, ""},
    {"ArrowLauncher", "Arrow", 0, "", true, Plain, "Arrow"},
    {"KillZone", "Floor", 0, "", true, Plain, ""},
    {"Spikes", "Trap", 0, "", true, Plain, ""},
    {"Spikes3", "Trap", 0, "", true, Plain, ""},
    {"Saw", "Trap", 0, "", true, Has<Animator>, ""},
    {"Arrow", "Arrow", 0, "", true, Plain, ""},
    {"CheckPoint", "CheckPoint", 0, "", true, Has<CheckPointCtrl>, ""},
    {"Coin", "Item", 0, "Coin", true, Has<CoinCollect>, ""},
    {"FinishDoor", "Finish", 0, "", true, Has<DoorTargetCtrl>, ""},
    {"FinishDoorLocked", "Finish", 0, "", true, Has<DoorTargetCtrl>, ""},
    {"TNT", "TNT", Layers::kObstacle, "", false, Has<TNTCtrl>, ""},
    {"Crate", "Item", Layers::kObstacle, "", false, Has<BaseObstacle>, ""},
    {"CrateFixed", "Item", Layers::kObstacle, "", false, Has<BaseObstacle>, ""},
    {"SpringFloor", "PushGround", Layers::kGround, "", false, Has<PushGround>, ""},
    {"ThrowPad", "ThrowGround", Layers::kGround, "", false, Has<ThrowGround>, ""},
    {"ClimbWall2", "Ground", Layers::kGround, "ClimbWall", false, Plain, ""},
    {"ClimbWall3", "Ground", Layers::kGround, "ClimbWall", false, Plain, ""},
    {"ClimbWall4", "Ground", Layers::kGround, "ClimbWall", false, Plain, ""},
    {"ClimbWall6", "Ground", Layers::kGround, "ClimbWall", false, Plain, ""},
    {"MonkeyWall3", "Ground", Layers::kGround, "MonkeyWall", true, Plain, ""},
    {"MonkeyWall4", "Ground", Layers::kGround, "MonkeyWall", true, Plain, ""},
    {"MonkeyWall6", "Ground", Layers::kGround, "MonkeyWall", true, Plain, ""},
    {"Candle", "Ground", Layers::kGround, "Candle", false, Plain, ""},
    {"SlidePad", "Dash", 0, "", true, Plain, ""},
    {"Ground1x1", "Ground", Layers::kGround, "", false, Plain, ""},
    {"Ground2x1", "Ground", Layers::kGround, "", false, Plain, ""},
    {"Ground4x1", "Ground", Layers::kGround, "", false, Plain, ""},
    {"Ground8x1", "Ground", Layers::kGround, "", false, Plain, ""},
    {"Ground16x1", "Ground", Layers::kGround, "", false, Plain, ""},
    {"Ground4x2", "Ground", Layers::kGround, "", false, Plain, ""},
    {"Ground8x2", "Ground", Layers::kGround, "", false, Plain, ""},
    {"Ground16x2", "Ground", Layers::kGround, "", false, Plain, ""},
    {"Ground32x2", "Ground", Layers::kGround, "", false, Plain, ""},
    {"Ground8x4", "Ground", Layers::kGround, "", false, Plain, ""},
    {"Stone1x1", "Ground", Layers::kGround, "", false, Plain, ""},
    {"Stone1x2", "Ground", Layers::kGround, "", false, Plain, ""},
    {"Stone1x3", "Ground", Layers::kGround, "", false, Plain, ""},
    {"Stone1x4", "Ground", Layers::kGround, "", false, Plain, ""},
    {"Stone2x2", "Ground", Layers::kGround, "", false, Plain, ""},
    {"Stone4x1", "Ground", Layers::kGround, "", false, Plain, ""},
    {"Stone8x1", "Ground", Layers::kGround, "", false, Plain, ""},
    {"Ground_ice4", "Ground", Layers::kGround, "ice", false, Plain, ""},
    {"Ground_ice8", "Ground", Layers::kGround, "ice", false, Plain, ""},
    {"Ground_iron4", "Ground", Layers::kGround, "iron", false, Plain, ""},
    {"Ground_iron8", "Ground", Layers::kGround, "iron", false, Plain, ""},
    {"ElevatorVertical", "Ground", Layers::kGround, "platform", false, Has<AddChildPlatform>, "platform"},
    {"ElevatorHorizontal", "Ground", Layers::kGround, "platform", false, Has<AddChildPlatform>, "platform"},
    {"ElevatorCircle", "Ground", Layers::kGround, "platform", false, Has<AddChildPlatform>, "Pivot/platform"},
    {"Pendulum", "Ground", Layers::kGround, "pendulum", true, Plain, "pendulum"},
    {"Coaster", "Item", Layers::kGround, "Coaster", false, Has<CoastedRollerCtrl>, ""},
    // Timed traps.
    {"SpikesTimed", "Trap", 0, "", true, Has<SpikeCtrl>, ""},
    {"PikeTrap3", "Trap", 0, "", true, Plain, "Pikes"},
    {"PikeTrap5", "Trap", 0, "", true, Plain, "Pikes"},
    {"LongTrap", "Trap", 0, "", true, Plain, "Pikes"},
    {"LavaDrop", "Trap", 0, "", true, Has<LavaDropCtrl>, "Spout/Drop"},
    // Ground pieces.
    {"ElevatorAnimated", "Ground", Layers::kGround, "Container", false, Has<Elevator>, "Container"},
    {"FallGround", "Untagged", 0, "", true, Has<FallGround>, ""},
    {"BreakPlatform", "Ground", Layers::kGround, "", false, Has<BreakPlatformCtrl>, ""},
    {"Brick", "Item", Layers::kObstacle, "", false, Has<BrickBreakCtrl>, ""},
    {"Spring", "Untagged", 0, "", true, Has<SpingCtrl>, ""},
    {"SlideStep", "Item", Layers::kObstacle, "", false, Plain, "Handle"},
    {"TeleportPair", "Untagged", 0, "", true, Has<TeleportCtrl>, "GateA"},
    // Machines and goals.
    {"Lever", "Untagged", Layers::kObstacle, "", true, Has<SwitchCtrl>, ""},
    {"PressurePlate", "Untagged", 0, "", true, Has<StandCtrl>, ""},
    {"SlidingDoor", "Ground", Layers::kGround, "", false, Plain, "Leaf"},
    {"Fan", "Ground", Layers::kGround, "", false, Has<FanCtrl>, ""},
    {"TreasureChest", "Item", Layers::kObstacle, "", true, Has<TreasureCtrl>, ""},
    {"FinishBox", "Finish", 0, "", true, Has<FinishBox>, ""},
    {"CageImprision", "Finish", 0, "Imprision", true, Has<ImprisionCtrl>, ""},
    {"BossReward", "Item", Layers::kObstacle, "", false, Has<TreasureCtrl>, "Treasure"},
};

// Every sprite named in the tree exists and every animator found its controller.
void CheckLooks(const GameObject& root, const std::string& prefab) {
  // Passing true takes in inactive children as well, so parts that are hidden at the start are
  // checked too. These are expectations and not assertions, so one run lists every bad sprite and
  // animator of a prefab.
  for (SpriteRenderer* r : root.GetComponentsInChildren<SpriteRenderer>(true)) {
    EXPECT_TRUE(SpriteLibrary::Instance().Has(r->sprite()))
        << prefab << ": " << r->gameObject().path() << " draws an unknown sprite '" << r->sprite() << "'";
  }
  for (Animator* a : root.GetComponentsInChildren<Animator>(true)) {
    // A hidden animator has not loaded its controller yet: the name it will load must exist.
    const bool found = a->gameObject().activeInHierarchy() ? a->controller() != nullptr
                                                           : AnimatorLibrary::Get(a->controllerName()) != nullptr;
    // The path in the message points to the exact child, since a prefab can hold several
    // animators.
    EXPECT_TRUE(found) << prefab << ": " << a->gameObject().path() << " has no controller";
  }
}

TEST_F(WorldTest, EveryPrefabLoadsInOneLineWithItsTagLayerAndName) {
  for (const PrefabCase& c : kPrefabs) {
    SCOPED_TRACE(c.name);
    // The position differs from the origin so that the check on x below shows that the scene's
    // value reached the root.
    ASSERT_TRUE(Load(std::string(R"({"prefab": ")") + c.name + R"(", "position": [3, 2]})"));
    GameObject* root = Find(std::string("/") + c.name);
    // The assertions guard pointers that are used right after them. A failed one ends the whole
    // test, so later rows go unchecked until it passes, while a failed expectation lets the loop
    // go on.
    ASSERT_NE(root, nullptr);
    EXPECT_FLOAT_EQ(root->transform().position().x, 3.0f);
    // The path is relative to the root. An empty one is told by its first character being the
    // terminator.
    GameObject* contact = *c.contactPath ? root->FindChild(c.contactPath) : root;
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->tag(), c.tag);
    // A tag misspelt the same way in the prefab and in the table would pass the comparison above;
    // the list of known tags catches it.
    EXPECT_TRUE(Tags::IsKnown(contact->tag()));
    EXPECT_EQ(contact->layer(), c.layer);
    if (*c.keyword) {
      EXPECT_TRUE(Keywords::In(contact->name(), c.keyword)) << contact->name() << " lacks " << c.keyword;
    }
    // No other keyword hides in the name by accident ("Price" would hold "ice").
    for (const char* k : Keywords::All()) {
      // Compares the text and not the pointers, as both sides start as C strings. For
      // "Ground_ice4" the keyword "ice" is skipped, but "iron" must not be found.
      if (std::string(k) != c.keyword) {
        EXPECT_FALSE(Keywords::In(contact->name(), k)) << contact->name() << " holds " << k;
      }
    }
    // An object may carry several colliders; the one that GetComponent returns has to match the
    // trigger flag in the table.
    auto* collider = contact->GetComponent<Collider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->isTrigger(), c.trigger);
    EXPECT_TRUE(c.has(*contact));
    CheckLooks(*root, c.name);
    // A few frames let the components start and update, so that trouble beyond loading also
    // reaches the log that is checked at the end.
    Frames(3);
  }
  // Checked once after the loop, so this failure does not say which prefab complained; the log
  // itself has to tell.
  EXPECT_EQ(log.Count("", LogLevel::Warning), 0) << "the prefabs load and run without complaint";
}

TEST_F(WorldTest, EveryPrefabInstantiatesFromTheLibrary) {
  for (const PrefabCase& c : kPrefabs) {
    SCOPED_TRACE(c.name);
    // No scene JSON is involved here, so this covers the library's own way of making a prefab.
    GameObject* copy = PrefabLibrary::Instantiate(c.name);
    ASSERT_NE(copy, nullptr);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. A copy may carry a suffix after the prefab's name, but nothing in front of it.
    EXPECT_EQ(copy->name().rfind(c.name, 0), 0u) << copy->name();
    // The contact is looked up inside the copy, which shows that the children were created along
    // with the root.
    GameObject* contact = *c.contactPath ? copy->FindChild(c.contactPath) : copy;
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->tag(), c.tag);
    EXPECT_EQ(contact->layer(), c.layer);
    EXPECT_TRUE(c.has(*contact));
  }
  // The frames come after the loop, so the copies run together in one scene, whereas the test
  // above steps after each load.
  Frames(3);
  EXPECT_EQ(log.Count("", LogLevel::Warning), 0);
}

}  // namespace
