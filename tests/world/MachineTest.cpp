/*
 * Checks the lever, the pressure plate, the sliding door with its camera visit, and the fan, with
 * a plain object named Hero moved by hand where one is needed. A test loads a small JSON scene,
 * sets a position or calls a method, lets frames or seconds pass, and then reads angles, local
 * positions, active flags or the order of event calls. The waits carry meaning: overlaps are
 * noticed as frames run and moves take time, so several checks sit on purpose between the start of
 * a move and its end.
 */
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "core/LayerMask.h"
#include "physics/AreaEffector2D.h"
#include "physics/Physics2D.h"
#include "render/Camera.h"
#include "render/CameraController.h"
#include "render/ParticleSystem.h"
#include "world/base/IHeroControl.h"
#include "world/mechanisms/DelayHideDoor.h"
#include "world/mechanisms/FanCtrl.h"
#include "world/mechanisms/RollDoorCtrl.h"
#include "world/mechanisms/StandCtrl.h"
#include "world/mechanisms/SwitchCtrl.h"

// Switches, plates, sliding doors, the door sequence and fans, with a stand-in hero.
namespace {

// A stand-in for what the camera visits ask of the hero.
class FreezeProbe : public Component, public IHeroControl {
 public:
  // Both methods write to one list, so a test can check their order as well as their number: a
  // complete visit reads frozen, then idle.
  void OnActiveMe(bool active) override { calls.push_back(active ? "active" : "frozen"); }
  void SetMyState(State value) override { calls.push_back(value == State::Idle ? "idle" : "other"); }
  std::vector<std::string> calls;
};

// The calls of a scene-wired list, in order.
struct Calls {
  std::vector<std::string> seen;
  void Listen(SceneEvent& e, const std::string& name) {
    // The listener keeps a pointer to this object and a copy of the name, so the event must not
    // fire once the Calls object is gone.
    e.AddListener([this, name] { seen.push_back(name); });
  }
};

// The controller starts on /Hero, which makes that the target a door visit has to give back. A
// scene with this camera therefore needs an object of that name.
std::string Camera() {
  return R"({"name": "Main Camera", "position": [0, 0, -10],
    "components": [{"type": "Camera", "orthographicSize": 5}, {"type": "CameraController", "targets": ["/Hero"]}]})";
}

// Degrees with a sign: the stick rests at 45 when the lever is off and at -45 when it is on, with
// upright at 0.
float LeverAngle() { return WorldTest::Find("/Lever/Stick")->transform().localEulerAngles().z; }

// Also sets y and z to 0, so a test that needs another height has to set the position again.
void MoveHero(float x) { WorldTest::Find("/Hero")->transform().SetPosition({x, 0.0f, 0.0f}); }

// ---- the lever switch ----

TEST_F(WorldTest, LeverPushStartsOnlyWhenTheHeroComesFromTheSideItLeansTo) {
  struct Case {
    float d;  // switch x - hero x when the hero appears inside
    bool pushing;
    const char* layer;
  };
  const Case cases[] = {
      {0.7f, true, "Obstacle"},   // off, from the left: the lever leans towards the hero
      {0.4f, false, "Default"},   // off, less than 0.5 to the left
      {-0.4f, false, "Default"},  // off, from the right
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    // The lever stands at x 0, so a hero at -d gives the wanted difference: 0.7 puts it at -0.7,
    // to the left.
    ASSERT_TRUE(Load(Placed("Lever", 0, 0) + "," + Player(-c.d, 0, 0)));
    Frames(3);
    auto* lever = Get<SwitchCtrl>("/Lever");
    EXPECT_EQ(lever->pushing(), c.pushing);
    EXPECT_EQ(Find("/Lever")->layer(), LayerMask::NameToLayer(c.layer));
    EXPECT_FALSE(lever->isOn());
  }
}

TEST_F(WorldTest, LeverFollowsTheHeroAndFlipsOnceNearUpright) {
  ASSERT_TRUE(Load(Placed("Lever", 0, 0) + "," + Player(-0.7f, 0, 0)));
  auto* lever = Get<SwitchCtrl>("/Lever");
  Calls calls;
  calls.Listen(lever->EventOpen, "open");
  calls.Listen(lever->EventClose, "close");
  Frames(3);
  ASSERT_TRUE(lever->pushing());
  // While pushed, the stick leans by (distance - 0.3) * 45 degrees: 0.7 gives 18, 0.5 gives 9 and
  // 0.38 gives 3.6.
  EXPECT_NEAR(LeverAngle(), (0.7f - 0.3f) * 45.0f, 0.01f);
  MoveHero(-0.5f);
  Frames(2);
  EXPECT_NEAR(LeverAngle(), 9.0f, 0.01f);
  EXPECT_FALSE(lever->isOn());
  MoveHero(-0.38f);  // a = 3.6: within 5 of upright
  Frames(2);
  EXPECT_TRUE(lever->isOn());
  EXPECT_FALSE(lever->pushing());
  EXPECT_TRUE(Find("/Lever/Base/LampOn")->activeSelf());
  EXPECT_TRUE(Find("/Lever/Stick/KnobOn")->activeSelf());
  // After the flip the stick swings on without the hero. The calls are read only after the swing,
  // so a second open during it would show up too.
  Seconds(0.4f);
  EXPECT_NEAR(LeverAngle(), -45.0f, 0.01f) << "swung to the on side";
  EXPECT_EQ(calls.seen, std::vector<std::string>{"open"});
}

TEST_F(WorldTest, LeverLeftHalfPushedSwingsBackWithoutACall) {
  ASSERT_TRUE(Load(Placed("Lever", 0, 0) + "," + Player(-0.7f, 0, 0)));
  auto* lever = Get<SwitchCtrl>("/Lever");
  Calls calls;
  calls.Listen(lever->EventOpen, "open");
  calls.Listen(lever->EventClose, "close");
  Frames(2);
  // (0.55 - 0.3) * 45 is 11.25 degrees, still outside the 5 that flip the lever, so walking away
  // now has to undo the push.
  MoveHero(-0.55f);
  Frames(2);
  ASSERT_NEAR(LeverAngle(), 11.25f, 0.01f);
  MoveHero(-5.0f);  // walks away
  Frames(2);
  EXPECT_FALSE(lever->pushing());
  Seconds(0.4f);
  EXPECT_NEAR(LeverAngle(), 45.0f, 0.01f);
  EXPECT_FALSE(lever->isOn());
  EXPECT_TRUE(calls.seen.empty());
}

TEST_F(WorldTest, LeverStruckTwiceCallsOpenThenCloseButNotWhilePushed) {
  ASSERT_TRUE(Load(Placed("Lever", 0, 0) + "," + Player(-5, 0, 0)));
  auto* lever = Get<SwitchCtrl>("/Lever");
  Calls calls;
  calls.Listen(lever->EventOpen, "open");
  calls.Listen(lever->EventClose, "close");
  // The hero waits at -5, out of reach, so nothing holds the lever. A strike takes effect within
  // the call, and no frame is needed between the two.
  lever->OnBeHit(1, {1, 0});
  EXPECT_TRUE(lever->isOn());
  lever->OnBeHit(1, {1, 0});
  EXPECT_FALSE(lever->isOn());
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"open", "close"}));
  // A hero pushing the lever holds it against the sword.
  MoveHero(-0.7f);
  Frames(3);
  ASSERT_TRUE(lever->pushing());
  lever->OnBeHit(1, {1, 0});
  EXPECT_FALSE(lever->isOn());
  EXPECT_EQ(calls.seen.size(), 2u);
}

TEST_F(WorldTest, LeverListsReachTheirTargetsFromSceneData) {
  // The lists are wired by target path and method name in the scene data, not by AddListener, so
  // this covers the way from the loaded text to the fan's methods.
  ASSERT_TRUE(Load(Placed("Lever", 0, 0, R"({"": {"SwitchCtrl": {
      "EventOpen": [{"target": "/Fan", "method": "OnOpen"}],
      "EventClose": [{"target": "/Fan", "method": "OnStop"}]}}})") +
                   "," + Placed("Fan", 5, 0) + "," + Player(-5, 0, 0)));
  EXPECT_FALSE(Find("/Fan/Wind")->activeSelf());
  Get<SwitchCtrl>("/Lever")->OnBeHit(1, {1, 0});
  EXPECT_TRUE(Find("/Fan/Wind")->activeSelf());
  Get<SwitchCtrl>("/Lever")->OnBeHit(1, {1, 0});
  EXPECT_FALSE(Find("/Fan/Wind")->activeSelf());
}

// ---- the pressure plate ----

TEST_F(WorldTest, PlatePressedAndLeftQuicklyCallsOnThenOffAfterEachMove) {
  ASSERT_TRUE(Load(Placed("PressurePlate", 0, 0) + "," + Player(-5, 0.05f, 0)));
  auto* plate = Get<StandCtrl>("/PressurePlate");
  Calls calls;
  calls.Listen(plate->EventOn, "on");
  calls.Listen(plate->EventOff, "off");
  MoveHero(0.0f);
  // No frame runs between the two moves, so the plate meets the hero only at the height of 0.05.
  Find("/Hero")->transform().SetPosition({0.0f, 0.05f, 0.0f});
  Frames(3);
  EXPECT_TRUE(plate->hasOpen());
  Seconds(0.1f);
  MoveHero(-5.0f);  // left after 0.1 s
  Frames(2);
  EXPECT_FALSE(plate->hasOpen());
  EXPECT_TRUE(calls.seen.empty()) << "neither move has ended yet";
  // Leaving early does not cancel the press: its call still comes when the downward move ends, and
  // off follows after the move back. Reading the list between the two shows that they come one
  // after the other.
  Seconds(0.15f);
  EXPECT_EQ(calls.seen, std::vector<std::string>{"on"});
  Seconds(0.2f);
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"on", "off"}));
  EXPECT_NEAR(Find("/PressurePlate/Plate")->transform().localPosition().y, 0.0f, 1e-4f);
}

TEST_F(WorldTest, PlateStaysDownUnderABodyAndAnyBodyPressesIt) {
  // The box has no Player tag and no hero component. Its lower edge starts at 0.6 - 0.3 = 0.3, and
  // it falls onto the plate by itself.
  const std::string crate = R"({"name": "Box", "position": [0, 0.6],
    "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [0.6, 0.6]}]})";
  ASSERT_TRUE(Load(Ground("Floor", 0, -0.5f, 10, 1) + "," + Placed("PressurePlate", 0, 0) + "," + crate));
  auto* plate = Get<StandCtrl>("/PressurePlate");
  int on = 0;
  plate->EventOn.AddListener([&on] { ++on; });
  Seconds(1.0f);
  EXPECT_TRUE(plate->hasOpen());
  // One call after a full second shows that a body at rest does not trigger the plate again.
  EXPECT_EQ(on, 1);
  EXPECT_NEAR(Find("/PressurePlate/Plate")->transform().localPosition().y, StandCtrl::kPressedHeight, 1e-4f);
}

// ---- sliding doors ----

TEST_F(WorldTest, SlidingDoorStopsShortOfItsMarkerOnTheRestSideAndCloses) {
  struct Case {
    const char* direct;
    float marker;  // along the axis the door slides on
    float open;
  };
  // The leaf stops 1.25 short of the marker, on the side it came from: 4.25 gives 3.0, -3.0 gives
  // -1.75 and 2.0 gives 0.75.
  const Case cases[] = {
      {"Horizontal", 4.25f, 3.0f},
      {"Horizontal", -3.0f, -1.75f},
      {"Vertical", 2.0f, 0.75f},
      {"Circle", -2.0f, -0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.direct) + " " + std::to_string(c.marker));
    // The setting reads crosswise: Horizontal slides the leaf along y, while Vertical and Circle
    // slide it along x.
    const bool alongY = std::string(c.direct) == "Horizontal";
    const std::string marker = alongY ? At(0, c.marker) : At(c.marker, 0);
    ASSERT_TRUE(Load(Placed("SlidingDoor", 0, 0,
                            R"({"": {"RollDoorCtrl": {"_direct": ")" + std::string(c.direct) +
                                R"(", "_timeMotion": 0.5}}, "Marker": {"position": )" + marker + "}}")));
    auto* door = Get<RollDoorCtrl>("/SlidingDoor");
    door->OnOpenDoor();
    // The motion lasts 0.5 s, so this looks at its middle; the next 0.3 s bring the total to 0.55,
    // just past the end.
    Seconds(0.25f);
    const Vector3 half = Find("/SlidingDoor/Leaf")->transform().localPosition();
    EXPECT_GT(std::abs(alongY ? half.y : half.x), 0.05f) << "on its way";
    Seconds(0.3f);
    const Vector3 open = Find("/SlidingDoor/Leaf")->transform().localPosition();
    EXPECT_NEAR(alongY ? open.y : open.x, c.open, 1e-4f);
    EXPECT_NEAR(alongY ? open.x : open.y, 0.0f, 1e-4f);
    door->OnCloseDoor();
    Seconds(0.55f);
    const Vector3 closed = Find("/SlidingDoor/Leaf")->transform().localPosition();
    EXPECT_NEAR(closed.x, 0.0f, 1e-4f);
    EXPECT_NEAR(closed.y, 0.0f, 1e-4f);
  }
}

TEST_F(WorldTest, SlidingDoorLeafCarriesItsWallWithIt) {
  ASSERT_TRUE(Load(Placed("SlidingDoor", 0, 0)));
  Get<RollDoorCtrl>("/SlidingDoor")->OnOpenDoor();
  Seconds(1.2f);
  // Physics queries use the collider positions physics knows, so the moved transforms are handed
  // over before asking.
  Physics2D::SyncTransforms();
  // The opened leaf sits 3 higher, so what blocked height 1 is now found at height 4. Checking
  // both points tells a moved wall from one that vanished.
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 1.0f}), nullptr) << "the way is clear";
  EXPECT_NE(Physics2D::OverlapPoint({0.0f, 4.0f}), nullptr);
}

// ---- the door sequence ----

TEST_F(WorldTest, DoorSequenceShowsTheDoorOpensItAndGivesTheCameraBackOnce) {
  ASSERT_TRUE(Load(Player(-3, 0, 0) + "," + Camera() + "," + Placed("SlidingDoor", 6, 0)));
  auto* probe = Find("/Hero")->AddComponent<FreezeProbe>();
  auto* cam = Get<CameraController>("/Main Camera");
  auto* visit = Get<DelayHideDoor>("/SlidingDoor/Visit");
  // Times count from this call: the door is moving by 1.05 s, the camera is still on it at 2.4 s
  // and back on the hero at 2.55 s.
  visit->OnMoveToDoor();
  EXPECT_EQ(cam->firstTarget(), &Find("/SlidingDoor")->transform());
  EXPECT_EQ(probe->calls, std::vector<std::string>{"frozen"});
  Seconds(0.5f);
  // Had this restarted the sequence, the camera would return about 0.5 s later and a second frozen
  // would be listed, and the checks at 2.55 s would fail.
  visit->OnMoveToDoor();  // a second call changes nothing
  Seconds(0.55f);         // 1.05 s: the door slides
  EXPECT_GT(Find("/SlidingDoor/Leaf")->transform().localPosition().y, 0.0f);
  Seconds(1.35f);  // 2.4 s
  EXPECT_EQ(cam->firstTarget(), &Find("/SlidingDoor")->transform());
  Seconds(0.15f);  // 2.55 s
  EXPECT_EQ(cam->firstTarget(), &Find("/Hero")->transform());
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"frozen", "idle"}));
  Seconds(1.0f);
  EXPECT_EQ(probe->calls.size(), 2u);
}

TEST_F(WorldTest, DoorSequenceWithoutAHeroStillMovesTheCameraAndOpens) {
  // This Hero has a name and a position but no components: the camera has its target, yet there is
  // nothing to freeze or release.
  ASSERT_TRUE(Load(R"({"name": "Hero", "position": [-3, 0]},)" + Camera() + "," + Placed("SlidingDoor", 6, 0)));
  auto* cam = Get<CameraController>("/Main Camera");
  Get<DelayHideDoor>("/SlidingDoor/Visit")->OnMoveToDoor();
  Seconds(2.6f);
  EXPECT_EQ(cam->firstTarget(), &Find("/Hero")->transform()) << "the camera's own target came back";
  EXPECT_NEAR(Find("/SlidingDoor/Leaf")->transform().localPosition().y, 3.0f, 1e-4f);
}

// ---- fans ----

TEST_F(WorldTest, FanStartsAsSetAndItsWindLiftsABody) {
  const std::string box = R"({"name": "Box", "layer": "Obstacle", "position": [0, 1.5],
    "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [0.5, 0.5]}]})";
  // Both settings use the same box: without wind it has dropped below its starting height of 1.5
  // after half a second, with wind it is above it.
  for (bool isOpen : {false, true}) {
    SCOPED_TRACE(isOpen);
    ASSERT_TRUE(
        Load(Placed("Fan", 0, 0, R"({"": {"FanCtrl": {"_isOpen": )" + std::string(isOpen ? "true" : "false") + "}}}") +
             "," + box));
    auto* fan = Get<FanCtrl>("/Fan");
    EXPECT_EQ(Find("/Fan/Wind")->activeSelf(), isOpen);
    EXPECT_EQ(Get<ParticleSystem>("/Fan/Wind/Fx")->isPlaying(), isOpen);
    Seconds(0.5f);
    EXPECT_EQ(Pos("/Box").y > 1.5f, isOpen) << "lifted by the wind, or falling";
    fan->OnStop();
    EXPECT_FALSE(Find("/Fan/Wind")->activeSelf());
    // isOpen reports the setting from the scene and not whether the wind blows, so with _isOpen
    // true it still reads true after OnStop.
    EXPECT_EQ(fan->isOpen(), isOpen) << "its setting is not changed";
    fan->OnOpen();
    EXPECT_TRUE(Find("/Fan/Wind")->activeSelf());
    EXPECT_TRUE(Get<ParticleSystem>("/Fan/Wind/Fx")->isPlaying());
  }
}

}  // namespace
