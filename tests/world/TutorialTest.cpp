#include <string>
#include <vector>

#include "WorldFixture.h"
#include "world/base/ILevelGuide.h"
#include "world/tutorial/GuideBox.h"
#include "world/tutorial/TutorialStep.h"
#include "world/tutorial/TutotialController.h"

// The lessons of the first level and the guide boxes, with a stand-in for the game controller.
namespace {

// Registers itself as the current guide while it lives, so calls made through ILevelGuide land in
// `calls`. Only show and hide change `showing`; flash and stop are just logged.
class GuideProbe : public ILevelGuide {
 public:
  GuideProbe() { ILevelGuide::SetCurrent(this); }
  ~GuideProbe() override { ILevelGuide::ClearCurrent(this); }
  void OnShowGuide(const std::string& txt, int) override {
    calls.push_back("show " + txt);
    showing = true;
  }
  void OnHideGuide() override {
    calls.push_back("hide");
    showing = false;
  }
  void OnShowAndHideGuide(const std::string& txt) override { calls.push_back("flash " + txt); }
  void OnControllStop() override { calls.push_back("stop"); }
  std::vector<std::string> calls;
  bool showing = false;
};

class Tutorial : public WorldTest {
 public:
  // The controls and the mask as siblings under one screen object, the hint boxes, the
  // tutorial, zones of the given steps along x = 2, 4, 6, ... and the stand-in hero far left.
  bool Level(const std::vector<int>& steps) {
    // Each zone text starts with its own comma, so the zones can follow the hero's text directly
    // and an empty list still gives valid JSON.
    std::string zones;
    // Steps {0, 1, 2} give /Step0 at x = 2, /Step1 at x = 4 and /Step2 at x = 6. The name carries
    // the index, not the step value: {-1, 4, 3} makes /Step2 the zone of step 3.
    for (size_t i = 0; i < steps.size(); ++i) {
      zones += R"(,{"name": "Step)" + std::to_string(i) + R"(", "position": )" +
               At(2.0f * static_cast<float>(i + 1), 0) +
               R"(, "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [1, 2]},
                   {"type": "TutorialStep", "_step": )" +
               std::to_string(steps[i]) + "}]}";
    }
    // The mask starts inactive and first among its siblings, which is the order the lessons are
    // checked against. The hero gets gravity scale 0, as there is no ground to hold him.
    return Load(R"({"name": "Screen", "children": [
          {"name": "Mask", "active": false, "components": [{"type": "UIRect"}]},
          {"name": "BtnLeft", "components": [{"type": "UIRect"}]},
          {"name": "BtnRight", "components": [{"type": "UIRect"}]},
          {"name": "BtnJump", "components": [{"type": "UIRect"}]},
          {"name": "BtnAttack", "components": [{"type": "UIRect"}]}]},
        {"name": "BoxMove", "active": false}, {"name": "BoxJump", "active": false}, {"name": "BoxAtk", "active": false},
        {"name": "Tutorial", "components": [{"type": "TutotialController", "_btnMoveLeft": "/Screen/BtnLeft",
          "_btnMoveRight": "/Screen/BtnRight", "_btnJump": "/Screen/BtnJump", "_mask": "/Screen/Mask",
          "_boxMove": "/BoxMove", "_boxJump": "/BoxJump", "_boxAtk": "/BoxAtk"}]},)" +
                Player(-5, 0, 0) + zones);
  }
  void WalkTo(float x) {
    // Jumps there without crossing the zones between. The 1.6 tall hero then spans y = -0.5 to
    // 1.1, well inside a zone's -1 to 1.
    Find("/Hero")->transform().SetPosition({x, -0.5f, 0.0f});
    // Three frames are 0.05 s, enough for at least two physics steps of 0.02 s to notice the
    // overlap.
    Frames(3);
  }
  static std::vector<std::string> ScreenOrder() {
    std::vector<std::string> names;
    GameObject* screen = Find("/Screen");
    for (size_t i = 0; i < screen->childCount(); ++i) names.push_back(screen->GetChild(i)->name());
    return names;
  }
  // Built after the engine in the base class and destroyed before it, so the guide is unregistered
  // while the engine still exists. Each test has a new fixture and starts with an empty log.
  GuideProbe guide;
};

TEST_F(Tutorial, MoveLessonLiftsTheMoveButtonsOverTheMaskHidesJumpAndEndsWhenMoving) {
  ASSERT_TRUE(Level({0}));
  auto* tutorial = TutotialController::Instance();
  ASSERT_NE(tutorial, nullptr);
  WalkTo(2);
  EXPECT_TRUE(Find("/Screen/Mask")->activeSelf());
  // From Mask, BtnLeft, BtnRight, BtnJump, BtnAttack, the mask went to the end and the two move
  // buttons after it; the others kept their order.
  EXPECT_EQ(ScreenOrder(), (std::vector<std::string>{"BtnJump", "BtnAttack", "Mask", "BtnLeft", "BtnRight"}));
  EXPECT_FALSE(Find("/Screen/BtnJump")->activeSelf());
  EXPECT_TRUE(Find("/BoxMove")->activeSelf());
  EXPECT_EQ(guide.calls, std::vector<std::string>{"show Press <sprite=0> or <sprite=1> to Move"});
  EXPECT_FALSE(Find("/Step0")->activeSelf()) << "each zone fires once";
  tutorial->OnDoneJump();  // not the lesson on screen
  EXPECT_TRUE(Find("/Screen/Mask")->activeSelf());
  tutorial->OnDoneMove();
  EXPECT_FALSE(Find("/Screen/Mask")->activeSelf());
  EXPECT_FALSE(Find("/BoxMove")->activeSelf());
  EXPECT_EQ(guide.calls.back(), "hide");
  tutorial->OnDoneMove();  // pressed again later: leaves other guide texts alone
  // Still the one show and the one hide: a lesson that has ended sends no second hide.
  EXPECT_EQ(guide.calls.size(), 2u);
}

TEST_F(Tutorial, JumpAndAttackLessonsStopTheHeroAndShowTheirBoxes) {
  ASSERT_TRUE(Level({0, 1, 2}));
  auto* tutorial = TutotialController::Instance();
  WalkTo(2);
  tutorial->OnDoneMove();
  WalkTo(4);
  EXPECT_TRUE(Find("/Screen/BtnJump")->activeSelf()) << "shown again";
  EXPECT_EQ(ScreenOrder().back(), "BtnJump");
  EXPECT_TRUE(Find("/BoxJump")->activeSelf());
  tutorial->OnDoneJump();
  WalkTo(6);
  EXPECT_TRUE(Find("/BoxAtk")->activeSelf());
  EXPECT_EQ(ScreenOrder().back(), "Mask") << "no control is lifted for the sword";
  tutorial->OnDoneAtk();
  // The jump and attack lessons send "stop" right after their text; the move lesson sends none,
  // since the hero must move to finish it.
  EXPECT_EQ(guide.calls, (std::vector<std::string>{"show Press <sprite=0> or <sprite=1> to Move", "hide",
                                                   "show Press <sprite=2> to Jump", "stop", "hide",
                                                   "show Press <sprite=4> to Attack", "stop", "hide"}));
}

TEST_F(Tutorial, ZonesOutsideTheLessonsOnlyDeactivateAndStepThreeFlashesThePortalHint) {
  ASSERT_TRUE(Level({-1, 4, 3}));
  WalkTo(2);
  WalkTo(4);
  EXPECT_FALSE(Find("/Step0")->activeSelf());
  EXPECT_FALSE(Find("/Step1")->activeSelf());
  EXPECT_TRUE(guide.calls.empty());
  EXPECT_FALSE(Find("/Screen/Mask")->activeSelf());
  WalkTo(6);
  EXPECT_EQ(guide.calls, std::vector<std::string>{"flash Let's jump on portal"});
}

TEST_F(Tutorial, GuideBoxesShowWhileTheHeroStandsInThemAndLeavingEitherHides) {
  ASSERT_TRUE(Load(Player(-5, 0, 0) + R"(,
      {"name": "BoxA", "position": [0, 0], "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [4, 2]},
        {"type": "GuideBox", "_message": "Hold <sprite=1>"}]},
      {"name": "BoxB", "position": [2, 0], "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [2, 2]},
        {"type": "GuideBox", "_message": "Jump now"}]})"));
  // BoxA covers x = -2 to 2 and BoxB 1 to 3. The hero is 0.44 wide, so at 0 he touches only A, at
  // 1.5 both and at 2.5 only B.
  Find("/Hero")->transform().SetPosition({0.0f, -0.5f, 0.0f});
  Frames(2);
  EXPECT_EQ(guide.calls, std::vector<std::string>{"show Hold <sprite=1>"});
  Find("/Hero")->transform().SetPosition({1.5f, -0.5f, 0.0f});  // in both
  Frames(2);
  EXPECT_EQ(guide.calls.back(), "show Jump now");
  Find("/Hero")->transform().SetPosition({2.5f, -0.5f, 0.0f});  // left A only
  Frames(2);
  // Hidden although he still stands in BoxB, whose message came last: leaving a box hides the
  // guide whichever text is up.
  EXPECT_FALSE(guide.showing);
  Find("/Hero")->transform().SetPosition({9.0f, -0.5f, 0.0f});
  Frames(2);
  // The second hide comes from leaving BoxB, with the guide already hidden.
  EXPECT_EQ(guide.calls, (std::vector<std::string>{"show Hold <sprite=1>", "show Jump now", "hide", "hide"}));
}

}  // namespace
