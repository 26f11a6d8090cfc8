/*
 * Checks when the engine calls a component's lifecycle methods, along with delayed destruction,
 * time scale, parenting and lookups. Probe components write lines such as "a:Awake" into one
 * shared list, which the tests compare with the expected order. The table cases prepare a scene in
 * setup, clear the list and record only what act causes. Tests that need counts, times or
 * positions stand on their own below. The order of events within a frame and the frame length
 * matter to nearly every expected list.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Probe.h"
#include "TestEngine.h"
#include "core/Time.h"

namespace {

// The colon is part of the ending that is compared. Without it, dropping "Update" would also drop
// "a:LateUpdate" and "a:FixedUpdate".
std::vector<std::string> Without(const std::vector<std::string>& ev, std::initializer_list<const char*> calls) {
  std::vector<std::string> out;
  for (auto& e : ev) {
    bool drop = false;
    for (const char* c : calls) drop = drop || e.ends_with(std::string(":") + c);
    if (!drop) out.push_back(e);
  }
  return out;
}

struct LifecycleCase {
  const char* name;
  std::function<void(TestEngine&)> setup;  // before recording
  std::function<void(TestEngine&)> act;    // recorded
  std::vector<std::string> expected;
  bool ignoreFrameCalls = false;  // drop Update/LateUpdate/FixedUpdate from the record
};

// The object is live at once, so under an active parent Awake and OnEnable are recorded before
// this returns. Start waits for a frame.
GameObject* MakeProbe(const char* name, GameObject* parent = nullptr) {
  GameObject* g = GameObject::Create(name, parent);
  g->AddComponent<Probe>();
  return g;
}

// GoogleTest finds this by its name and argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

class LifecycleTable : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTable, CallsInOrder) {
  const LifecycleCase& c = GetParam();
  TestEngine t;
  Probe::Events().clear();
  if (c.setup) c.setup(t);
  // Removes what setup recorded, so the expected lists hold only the calls made by act.
  Probe::Events().clear();
  c.act(t);
  auto got = c.ignoreFrameCalls ? Without(Probe::Events(), {"Update", "LateUpdate", "FixedUpdate"}) : Probe::Events();
  EXPECT_EQ(got, c.expected);
}

const LifecycleCase kCases[] = {
    {"CreatedLive", nullptr, [](TestEngine&) { MakeProbe("a"); }, {"a:Awake", "a:OnEnable"}},
    {"FirstFrameStartsBeforeUpdate",
     [](TestEngine&) { MakeProbe("a"); },
     [](TestEngine& t) { t.Frame(); },
     {"a:Start", "a:Update", "a:LateUpdate"}},
    // 1/60 s frames and a 0.02 s step: the second frame holds the first physics step.
    {"PhysicsStepOnSecondFrame",
     [](TestEngine& t) {
       MakeProbe("a");
       // One frame is about 0.0167 s, less than the 0.02 s step. The second brings the total to
       // about 0.0333 s, enough for exactly one step.
       t.Frame();
     },
     [](TestEngine& t) { t.Frame(); },
     {"a:FixedUpdate", "a:Update", "a:LateUpdate"}},
    {"DeactivateParentDisablesChild",
     [](TestEngine& t) {
       GameObject* p = MakeProbe("p");
       MakeProbe("c", p);
       // Uses up the Start calls, so that they cannot appear in the recorded part.
       t.Frame();
     },
     [](TestEngine&) { GameObject::Find("/p")->SetActive(false); },
     {"p:OnDisable", "c:OnDisable"}},
    {"ReactivateEnablesWithoutSecondAwakeOrStart",
     [](TestEngine& t) {
       GameObject* p = MakeProbe("p");
       t.Frame();
       p->SetActive(false);
     },
     [](TestEngine& t) {
       GameObject::Find("/p")->SetActive(true);
       t.Frame();
     },
     {"p:OnEnable", "p:FixedUpdate", "p:Update", "p:LateUpdate"}},
    {"AwakeWaitsForActivation",
     [](TestEngine& t) { t.Load(R"({"objects":[{"name":"s","active":false,"components":[{"type":"Probe"}]}]})"); },
     [](TestEngine& t) {
       // This frame records nothing, because the object is inactive. Activation then calls Awake
       // and OnEnable immediately, without waiting for the next frame.
       t.Frame();
       GameObject::Find("/s")->SetActive(true);
     },
     {"s:Awake", "s:OnEnable"}},
    {"DisabledComponentAwakesButDoesNotStart",
     [](TestEngine&) {},
     [](TestEngine& t) {
       t.Load(R"({"objects":[{"name":"d","components":[{"type":"Probe","enabled":false}]}]})");
       // The disabled component has had Awake but gets no call in this frame. Start comes in the
       // frame after it is enabled, ahead of that frame's physics step.
       t.Frame();
       GameObject::Find("/d")->GetComponent<Probe>()->SetEnabled(true);
       t.Frame();
     },
     {"d:Awake", "d:OnEnable", "d:Start", "d:FixedUpdate", "d:Update", "d:LateUpdate"}},
    {"DestroyAtFrameBoundary",
     [](TestEngine& t) {
       MakeProbe("x");
       t.Frame();
     },
     [](TestEngine& t) {
       GameObject::Destroy(GameObject::Find("/x"));
       // Separates the request from its effect. The object still gets its full next frame and is
       // torn down at the end of it, and the second frame adds nothing.
       Probe::Events().push_back("marker");
       t.Frame();
       t.Frame();
     },
     {"marker", "x:FixedUpdate", "x:Update", "x:LateUpdate", "x:OnDisable", "x:OnDestroy"}},
    {"DestroyChildrenWithParent",
     [](TestEngine& t) {
       GameObject* p = MakeProbe("p");
       MakeProbe("c", p);
       t.Frame();
     },
     [](TestEngine& t) {
       // Teardown goes in two rounds, parent first in each: OnDisable for both objects, then
       // OnDestroy for both. Frame calls are left out, as both still run during this frame.
       GameObject::Destroy(GameObject::Find("/p"));
       t.Frame();
     },
     {"p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"},
     true},
    {"DestroyComponentOnly",
     [](TestEngine& t) {
       MakeProbe("x");
       t.Frame();
     },
     [](TestEngine& t) {
       GameObject* x = GameObject::Find("/x");
       GameObject::Destroy(x->GetComponent<Probe>());
       t.Frame();
       // The object outlives its component, so the pointer x is still good here.
       EXPECT_EQ(x->GetComponent<Probe>(), nullptr);
       EXPECT_NE(GameObject::Find("/x"), nullptr);
     },
     {"x:OnDisable", "x:OnDestroy"},
     true},
    {"SceneLoadDestroysOldAndKeepsSurvivors",
     [](TestEngine& t) {
       MakeProbe("old");
       GameObject* keep = MakeProbe("keep");
       // The survivor must not appear in the record at all: it is neither disabled nor enabled
       // again. The old object is fully gone before the new one wakes.
       GameObject::DontDestroyOnLoad(keep);
       t.Frame();
     },
     [](TestEngine& t) { t.Load(R"({"objects":[{"name":"new","components":[{"type":"Probe"}]}]})"); },
     {"old:OnDisable", "old:OnDestroy", "new:Awake", "new:OnEnable"}},
};

// Uses the case name as the test name, so names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Core, LifecycleTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lifecycle, DelayedDestroyWaitsGameTime) {
  TestEngine t;
  GameObject* x = MakeProbe("x");
  // The handle turns false once the object is destroyed, which the plain pointer cannot show.
  Handle<GameObject> h(x);
  GameObject::Destroy(x, 0.5f);
  // 29 frames are about 0.483 s and 31 are about 0.517 s. The test avoids frame 30, which falls
  // right on the 0.5 s limit where rounding could decide.
  t.Frames(29);
  EXPECT_TRUE(h);
  t.Frames(2);
  EXPECT_FALSE(h);
}

TEST(Lifecycle, TimeScaleZeroHoldsPhysicsStepsButNotUpdates) {
  TestEngine t;
  MakeProbe("a");
  Time::SetTimeScale(0.0f);
  Probe::Events().clear();
  t.Frames(10);
  auto& ev = Probe::Events();
  EXPECT_EQ(std::count(ev.begin(), ev.end(), "a:FixedUpdate"), 0);
  EXPECT_EQ(std::count(ev.begin(), ev.end(), "a:Update"), 10);
  Time::SetTimeScale(1.0f);
  Probe::Events().clear();
  // 60 frames make one second, and 1 / 0.02 gives 50 steps. Frames spent at scale zero must not be
  // made up for here.
  t.Frames(60);
  EXPECT_EQ(std::count(ev.begin(), ev.end(), "a:FixedUpdate"), 50);
}

// An object made inside Update wakes at once but gets no Start or Update in the same frame. The
// flag keeps the spawner from making another one in the second frame.
TEST(Lifecycle, ComponentCreatedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      GameObject::Create("late")->AddComponent<Probe>();
    }
  };
  TestEngine t;
  GameObject::Create("s")->AddComponent<Spawner>();
  Probe::Events().clear();
  t.Frame();
  EXPECT_EQ(Probe::Events(), (std::vector<std::string>{"late:Awake", "late:OnEnable"}));
  Probe::Events().clear();
  t.Frame();
  EXPECT_EQ(Probe::Events(),
            (std::vector<std::string>{"late:Start", "late:FixedUpdate", "late:Update", "late:LateUpdate"}));
}

TEST(Lifecycle, ReparentKeepsWorldPositionUnlessAsked) {
  TestEngine t;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  a->transform().SetPosition({3, 4, 0});
  b->transform().SetPosition({10, 0, 0});
  b->transform().SetLocalEulerAngles({0, 0, 90});
  a->SetParent(b);
  EXPECT_NEAR(a->transform().position().x, 3, 1e-4);
  EXPECT_NEAR(a->transform().position().y, 4, 1e-4);
  EXPECT_EQ(a->path(), "/b/a");
  GameObject* c = GameObject::Create("c");
  c->transform().SetPosition({1, 0, 0});
  // With false the local position (1, 0) is kept. The parent's turn of 90 degrees makes it (0, 1),
  // and its position adds 10 to x, giving (10, 1).
  c->SetParent(b, false);
  EXPECT_NEAR(c->transform().position().x, 10, 1e-4);
  EXPECT_NEAR(c->transform().position().y, 1, 1e-4);
}

TEST(Lifecycle, YawTurnMirrorsRight) {
  TestEngine t;
  GameObject* a = GameObject::Create("a");
  a->transform().SetLocalEulerAngles({0, 180, 0});
  EXPECT_NEAR(a->transform().right().x, -1, 1e-5);
  GameObject* child = GameObject::Create("c", a);
  child->transform().SetLocalPosition({2, 1, 0});
  // A half turn about the y axis changes the sign of x and leaves y alone, so local (2, 1) lands
  // at (-2, 1).
  EXPECT_NEAR(child->transform().position().x, -2, 1e-5);
  EXPECT_NEAR(child->transform().position().y, 1, 1e-5);
}

TEST(Lifecycle, FindByTagAndPathAndComponentLookups) {
  TestEngine t;
  ASSERT_TRUE(t.Load(R"({"objects":[
    {"name":"root","children":[
      {"name":"mid","tag":"Player","children":[{"name":"leaf","components":[{"type":"Probe"}]}]},
      {"name":"off","tag":"Player","active":false}]}]})"));
  EXPECT_EQ(GameObject::FindWithTag("Player")->name(), "mid");
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u);  // inactive ones are not found
  GameObject* root = GameObject::Find("/root");
  ASSERT_NE(root, nullptr);
  EXPECT_NE(root->GetComponentInChildren<Probe>(), nullptr);
  GameObject* leaf = GameObject::Find("/root/mid/leaf");
  ASSERT_NE(leaf, nullptr);
  // Each ".." goes up one object, from leaf to mid and then root. Unlike the tag search, a path
  // also reaches an inactive object.
  EXPECT_EQ(leaf->FindChild("../../off")->name(), "off");
  // The search upwards begins with the object itself, so leaf finds its own Probe. It does not
  // look down, so root finds none.
  EXPECT_EQ(leaf->GetComponentInParent<Probe>(), leaf->GetComponent<Probe>());
  EXPECT_EQ(root->GetComponentInParent<Probe>(), nullptr);
}

}  // namespace
