/*
 * Steps animated UI objects frame by frame and checks the states, values and method calls that
 * result. A test takes a controller from the library, either a stock one or one written inline and
 * registered by Define, attaches it to an object in a UiWorld, sets triggers or parameters and
 * then runs frames. The frame counts are the clock: 60 frames make one second. Later tests feed in
 * wrong names, broken controller text and scene data.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "anim/Animator.h"
#include "anim/AnimatorController.h"
#include "anim/AnimatorLibrary.h"
#include "core/FileSystem.h"
#include "core/GameObject.h"
#include "core/LogCapture.h"
#include "core/Time.h"
#include "ui/CanvasGroup.h"
#include "ui/UIImage.h"
#include "ui/UIRect.h"

namespace {

const std::string kAssets = std::string(STICKRUN_SOURCE_DIR) + "/assets";

// A panel of the kind the menus use: a rect, an image, a canvas group and an animator.
struct Panel {
  GameObject* object = nullptr;
  Animator* animator = nullptr;
  CanvasGroup* group = nullptr;
  float scale() const { return object->transform().localScale().x; }
};

// The active flag is applied before the components are added, so with false they join an inactive
// object. No frame runs here, which lets a test still change the animator, such as its update
// mode, before its first step.
Panel MakePanel(UiWorld& w, const std::string& controller, bool active = true) {
  GameObject* canvas = w.MakeCanvas("Canvas");
  Panel p;
  p.object = w.MakeBox(canvas, "Panel", {0, 0}, {600, 400});
  p.object->SetActive(active);
  p.group = p.object->AddComponent<CanvasGroup>();
  p.object->AddComponent<UiProbe>();
  p.animator = p.object->AddComponent<Animator>();
  p.animator->SetController(AnimatorLibrary::Get(controller));
  return p;
}

// Loads a controller from text, failing the test on any problem.
void Define(const std::string& name, const std::string& text) {
  // Parses first only to collect the errors, then loads the same text under the name that
  // AnimatorLibrary::Get will look up. ASSERT returns from this function alone: after a failure
  // the load is skipped, but the calling test goes on.
  std::vector<std::string> errors;
  ASSERT_NE(AnimatorController::Parse(text, name, name, errors), nullptr);
  ASSERT_TRUE(errors.empty()) << errors.front();
  AnimatorLibrary::Load(name, text, name);
}

TEST(UiAnimator, StandardControllersLoadWithoutProblems) {
  for (const char* name : {"panel_show_hide", "guide_bubble", "pulse"}) {
    std::string text;
    std::string error;
    ASSERT_TRUE(FileSystem::ReadText(kAssets + "/animators/" + name + ".json", text, error)) << error;
    std::vector<std::string> errors;
    EXPECT_NE(AnimatorController::Parse(text, name, name, errors), nullptr) << name;
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << name << ": " << errors.front();
  }
}

TEST(UiAnimator, ShowTriggerRunsThePopToItsEndAndHideRunsItBack) {
  UiWorld w;
  Panel p = MakePanel(w, "panel_show_hide", false);
  // The pause button: activate, then trigger "show".
  p.object->SetActive(true);
  p.animator->SetTrigger("show");
  w.Frame();
  // One frame is enough to enter the state but not to finish the pop. The upper bounds show that
  // it starts small and faint instead of jumping to its end.
  EXPECT_EQ(p.animator->currentState(), "show");
  EXPECT_LT(p.group->alpha(), 0.5f);
  EXPECT_LT(p.scale(), 0.95f);
  w.Frames(30);
  EXPECT_FLOAT_EQ(p.group->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(p.scale(), 1.0f);

  // Continue: trigger "hide"; the "show" trigger of before must not bring it back.
  p.animator->SetTrigger("hide");
  w.Frames(30);
  EXPECT_EQ(p.animator->currentState(), "hide");
  EXPECT_FLOAT_EQ(p.group->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(p.scale(), 0.8f);

  // Shown again after being deactivated: it starts over from its default state.
  p.object->SetActive(false);
  // No trigger is set this time. The panel was left in "hide", so reaching "show" proves that
  // reactivation reset the animator.
  p.object->SetActive(true);
  w.Frames(30);
  EXPECT_EQ(p.animator->currentState(), "show");
  EXPECT_FLOAT_EQ(p.group->alpha(), 1.0f);
}

TEST(UiAnimator, UnscaledPanelsAnimateWhileTheGameIsPaused) {
  UiWorld w;
  // The time scale is global, so it has to be set back to 1 before the test ends.
  Time::SetTimeScale(0.0f);
  Panel p = MakePanel(w, "panel_show_hide");
  w.Frames(30);
  EXPECT_FLOAT_EQ(p.group->alpha(), 1.0f);
  EXPECT_TRUE(p.animator->usesUnscaledTime());

  // The same controller on game time stands still.
  Panel q = MakePanel(w, "panel_show_hide");
  // Switched before q has had a frame, so no unscaled time has moved it and its alpha must still
  // be near the start.
  q.animator->SetUpdateMode(AnimatorUpdateMode::Normal);
  w.Frames(30);
  EXPECT_LT(q.group->alpha(), 0.2f);
  Time::SetTimeScale(1.0f);
  w.Frames(30);
  EXPECT_FLOAT_EQ(q.group->alpha(), 1.0f);
}

TEST(UiAnimator, BoolDrivesTheGuideBubble) {
  UiWorld w;
  Panel p = MakePanel(w, "guide_bubble");
  w.Frames(3);
  EXPECT_EQ(p.animator->currentState(), "hidden");
  EXPECT_FLOAT_EQ(p.group->alpha(), 0.0f);
  p.animator->SetBool("show", true);
  EXPECT_TRUE(p.animator->GetBool("show"));
  w.Frames(30);
  EXPECT_EQ(p.animator->currentState(), "show");
  EXPECT_FLOAT_EQ(p.group->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(p.scale(), 1.0f);
  w.Frames(30);
  EXPECT_EQ(p.animator->currentState(), "show");  // a bool holds, unlike a trigger
  p.animator->SetBool("show", false);
  w.Frames(30);
  EXPECT_EQ(p.animator->currentState(), "hide");
  EXPECT_FLOAT_EQ(p.group->alpha(), 0.0f);
}

TEST(UiAnimator, WithoutACanvasGroupAlphaFadesTheImageColour) {
  UiWorld w;
  GameObject* canvas = w.MakeCanvas("Canvas");
  GameObject* bubble = w.MakeBox(canvas, "Bubble", {0, 0}, {300, 100});
  auto* image = bubble->GetComponent<UIImage>();
  // Alpha starts at 1, so the 0 read below must come from the animator. Red is checked to show
  // that the rest of the colour survives.
  image->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  bubble->AddComponent<Animator>()->SetController(AnimatorLibrary::Get("guide_bubble"));
  w.Frames(2);
  EXPECT_FLOAT_EQ(image->color().a, 0.0f);
  EXPECT_FLOAT_EQ(image->color().r, 0.2f);
}

TEST(UiAnimator, ClipEventsCallTheObjectsOperationsOncePerPass) {
  // The first state has no clip, so nothing fires before a trigger. The "OnArg" event sits exactly
  // at the end of its clip, the time most easily skipped or repeated.
  Define("events_test", R"({
    "parameters": {"go": "trigger", "spin": "trigger"},
    "states": [{"name": "idle"},
               {"name": "once", "clip": {"length": 0.5, "events": [{"time": 0.2, "method": "OnEvent"},
                                                                   {"time": 0.5, "method": "OnArg", "arg": "end"}]}},
               {"name": "loop", "clip": {"length": 0.5, "loop": true, "events": [{"time": 0.0, "method": "OnEvent"}]}}],
    "transitions": [{"from": "any", "to": "once", "when": "go"}, {"from": "any", "to": "loop", "when": "spin"}]})");
  UiWorld w;
  Panel p = MakePanel(w, "events_test");
  auto* probe = p.object->GetComponent<UiProbe>();
  p.animator->SetTrigger("go");
  // 2 s is four times the clip's length, yet without "loop" each event may fire only once.
  w.Frames(120);
  EXPECT_EQ(probe->events, 1);
  EXPECT_EQ(probe->args, (std::vector<std::string>{"end"}));

  probe->events = 0;
  p.animator->SetTrigger("spin");
  w.Frames(120);  // 2 s: passes at 0, 0.5, 1.0 and 1.5 s
  EXPECT_EQ(probe->events, 4);
}

TEST(UiAnimator, ClipsDriveChildrenFieldsAndActiveFlags) {
  // A path names a child, and an empty one the animator's own object. "UIImage.color" names a
  // component and its field, while "rotation" and "active" act on the object itself. "step" holds
  // a key's value until the next key. The last two hex digits of a colour are its alpha.
  Define("parts_test", R"({
    "states": [{"name": "open", "clip": {"curves": [
      {"path": "Lid", "property": "rotation", "keys": [[0, 0], [1, 90]]},
      {"path": "Lid", "property": "position.y", "keys": [[0, 0, "step"], [1, 20]]},
      {"path": "Glow", "property": "UIImage.color", "keys": [[0, "#FF000000"], [1, "#FF0000FF"]]},
      {"path": "Glow", "property": "UIImage.fillAmount", "keys": [[0, 0], [1, 1]]},
      {"path": "", "property": "UiProbe.level", "keys": [[0, 2], [1, 4]]},
      {"path": "Spark", "property": "active", "keys": [[0, false], [0.5, true]]}]}}]})");
  UiWorld w;
  GameObject* canvas = w.MakeCanvas("Canvas");
  GameObject* chest = w.MakeBox(canvas, "Chest", {0, 0}, {100, 100});
  auto* probe = chest->AddComponent<UiProbe>();
  GameObject* lid = w.MakeBox(chest, "Lid", {0, 0}, {100, 20});
  GameObject* glow = w.MakeBox(chest, "Glow", {0, 0}, {100, 100});
  GameObject* spark = w.MakeBox(chest, "Spark", {0, 0}, {10, 10});
  auto* animator = chest->AddComponent<Animator>();
  animator->SetController(AnimatorLibrary::Get("parts_test"));
  w.Frames(15);  // 0.25 s
  // A quarter of the way: 90 × 0.25 = 22.5. One frame is worth 1.5 degrees, more than the
  // tolerance, so a single frame too many or too few fails.
  EXPECT_NEAR(lid->transform().localEulerAngles().z, 22.5f, 0.5f);
  // The step key still holds 0, where a linear curve would give 5.
  EXPECT_FLOAT_EQ(lid->transform().localPosition().y, 0.0f);
  EXPECT_NEAR(glow->GetComponent<UIImage>()->color().a, 0.25f, 0.01f);
  EXPECT_NEAR(probe->level, 2.5f, 0.05f);
  EXPECT_FALSE(spark->activeSelf());
  // 75 frames in total, 1.25 s, lie past the last keys, so the curves must rest on their final
  // values.
  w.Frames(60);
  EXPECT_NEAR(lid->transform().localEulerAngles().z, 90.0f, 1e-3f);
  EXPECT_FLOAT_EQ(lid->transform().localPosition().y, 20.0f);
  EXPECT_FLOAT_EQ(glow->GetComponent<UIImage>()->fillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(probe->level, 4.0f);
  EXPECT_TRUE(spark->activeSelf());
}

TEST(UiAnimator, ExitTimesAndBlendsMoveBetweenStates) {
  // With no length given, "a" lasts until its last key at 0.5 s. "exitTime" counts in clip
  // lengths, so 1 means that end, while "duration" is the blend in seconds. The transition to "c"
  // has neither and switches within a frame once its condition holds.
  Define("chain_test", R"({
    "parameters": {"count": "int"},
    "states": [{"name": "a", "clip": {"curves": [{"path": "", "property": "UiProbe.level", "keys": [[0, 0], [0.5, 10]]}]}},
               {"name": "b", "clip": {"curves": [{"path": "", "property": "UiProbe.level", "keys": [[0, 20]]}]}},
               {"name": "c"}],
    "transitions": [{"from": "a", "to": "b", "exitTime": 1, "duration": 0.5},
                    {"from": "b", "to": "c", "when": "count > 2"}]})");
  UiWorld w;
  Panel p = MakePanel(w, "chain_test");
  auto* probe = p.object->GetComponent<UiProbe>();
  w.Frames(31);  // a ends after 0.5 s
  EXPECT_EQ(p.animator->currentState(), "b");
  EXPECT_TRUE(p.animator->IsInTransition());
  w.Frames(15);  // halfway through the blend from 10 to 20
  // 15 of the blend's 30 frames have passed: 10 + (20 - 10) × 0.5 = 15.
  EXPECT_NEAR(probe->level, 15.0f, 0.5f);
  w.Frames(30);
  EXPECT_FALSE(p.animator->IsInTransition());
  EXPECT_FLOAT_EQ(probe->level, 20.0f);
  // The comparison is strict: 2 stays in "b", 3 moves on.
  p.animator->SetInteger("count", 2);
  w.Frame();
  EXPECT_EQ(p.animator->currentState(), "b");
  p.animator->SetInteger("count", 3);
  w.Frame();
  EXPECT_EQ(p.animator->currentState(), "c");
  // No transition leads from "c" to "a", so Play has to jump. One frame into the restarted clip
  // the level is about 0.33.
  p.animator->Play("a");
  w.Frame();
  EXPECT_EQ(p.animator->currentState(), "a");
  EXPECT_LT(probe->level, 1.0f);
}

TEST(UiAnimator, MissingStatesAndParametersAreLoggedOnceAndChangeNothing) {
  UiWorld w;
  Panel p = MakePanel(w, "panel_show_hide");
  w.Frames(30);
  LogCapture capture;
  // Frames run between the rounds, so a warning repeated per call or per frame would be counted
  // more than once.
  for (int i = 0; i < 3; ++i) {
    p.animator->Play("roulet-show");
    p.animator->SetTrigger("open");
    p.animator->SetBool("hide", true);  // a trigger, not a bool
    w.Frame();
  }
  EXPECT_EQ(p.animator->currentState(), "show");
  EXPECT_FLOAT_EQ(p.group->alpha(), 1.0f);
  EXPECT_EQ(capture.Count("roulet-show", LogLevel::Warning), 1);
  EXPECT_EQ(capture.Count("'open'", LogLevel::Warning), 1);
  EXPECT_EQ(capture.Count("'hide'", LogLevel::Warning), 1);
  // The trigger was not set by the bad call.
  w.Frames(30);
  EXPECT_EQ(p.animator->currentState(), "show");
}

TEST(UiAnimator, BadControllerFilesAreReportedAndPlayNothing) {
  struct Case {
    const char* text;
    const char* mention;
  } cases[] = {
      {"{", "not valid JSON"},
      {R"({"states": []})", "states"},
      {R"({"states": [{"name": "a"}], "transitions": [{"to": "zz", "when": "x"}]})", "zz"},
      {R"({"parameters": {"x": "trigger"}, "states": [{"name": "a"}], "transitions": [{"to": "a", "when": "!x"}]})",
       "negated"},
      {R"({"states": [{"name": "a", "clip": {"curves": [{"property": "wobble", "keys": [[0, 1]]}]}}]})", "wobble"},
      {R"({"states": [{"name": "a", "clip": {"curves": [{"property": "scale", "keys": [[0, 1], [1, [1, 2]]]}]}}]})",
       "elements"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> errors;
    AnimatorController::Parse(c.text, "bad", "animators/bad.json", errors);
    ASSERT_FALSE(errors.empty()) << c.text;
    // The first message must name the file, but the detail may stand in any of them.
    EXPECT_NE(errors.front().find("animators/bad.json"), std::string::npos) << errors.front();
    bool mentioned = false;
    for (const auto& e : errors) mentioned = mentioned || e.find(c.mention) != std::string::npos;
    EXPECT_TRUE(mentioned) << c.text << " → " << errors.front();
  }
  UiWorld w;
  LogCapture capture;
  GameObject* g = GameObject::Create("Thing");
  auto* a = g->AddComponent<Animator>();
  a->SetController(AnimatorLibrary::Get("no_such_controller"));
  a->SetTrigger("show");
  w.Frames(3);
  EXPECT_EQ(a->currentState(), "");
  EXPECT_TRUE(capture.Contains("no_such_controller", LogLevel::Warning));
}

TEST(UiAnimator, ControllerNamedInSceneDataLoadsOnAwake) {
  UiWorld w;
  // "Pause" starts inactive, so its animator wakes only at SetActive below. The button's target is
  // a path relative to the button, and "arg" becomes the trigger name given to SetTrigger.
  ASSERT_TRUE(w.test().Load(R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Pause", "active": false, "components": [
        {"type": "UIRect", "sizeDelta": [800, 600]}, {"type": "CanvasGroup"}, {"type": "UIImage"},
        {"type": "Animator", "controller": "panel_show_hide"}]},
      {"name": "PauseButton", "components": [
        {"type": "UIRect"}, {"type": "UIImage"},
        {"type": "Button", "onClick": [{"target": "../Pause", "method": "Animator.SetTrigger", "arg": "hide"}]}]}]}]})"));
  GameObject* pause = GameObject::Find("/Canvas/Pause");
  pause->SetActive(true);
  w.Frames(30);
  // No trigger has been set yet, so full alpha shows that the controller was found by name and
  // played its default state.
  EXPECT_FLOAT_EQ(pause->GetComponent<CanvasGroup>()->alpha(), 1.0f);
  EXPECT_TRUE(w.ui().ClickByPath("/Canvas/PauseButton"));
  w.Frames(30);
  EXPECT_EQ(pause->GetComponent<Animator>()->currentState(), "hide");
}

}  // namespace
