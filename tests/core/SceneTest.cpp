/*
 * Checks how scenes and prefabs written as JSON become live objects, and what stays in place when
 * a load fails. Scenes come from inline text or from the fixtures folder, through the immediate,
 * deferred and asynchronous ways of loading. The tests then look objects up by path and read their
 * Probe components, which show the loaded fields, resolved references and bound calls. The failure
 * cases share one parameterised test that first loads a scene with an object to keep. Probe's
 * event log is shared by the process, so a test that counts its entries clears it first.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "TestEngine.h"
#include "core/PrefabLibrary.h"

namespace {

const std::string kFixtures = std::string(STICKRUN_SOURCE_DIR) + "/tests/fixtures";

// One malformed scene: name becomes part of the test's name, json is the text to load, and
// mentions are fragments of the expected message.
struct ErrorCase {
  const char* name;
  const char* json;
  std::vector<const char*> mentions;  // every one must appear in the message
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class SceneErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(SceneErrors, FailWithOneClearMessageAndKeepTheCurrentScene) {
  const ErrorCase& c = GetParam();
  TestEngine t(kFixtures);
  // Loaded first so that there is a scene to lose: after the failure "/Keep" must still be found.
  ASSERT_TRUE(t.Load(R"({"objects":[{"name":"Keep"}]})", "before"));
  EXPECT_FALSE(t.engine().scenes().LoadSceneFromText("bad", c.json, "levels/bad.json"));
  // The message has to lead the reader to the spot, so it is searched for the source name given to
  // the load and then for the fragments of the case, such as the object's path, the component type
  // and the field.
  const std::string& msg = t.engine().scenes().lastError();
  EXPECT_NE(msg.find("levels/bad.json"), std::string::npos) << msg;
  for (const char* m : c.mentions) EXPECT_NE(msg.find(m), std::string::npos) << "missing '" << m << "' in: " << msg;
  EXPECT_NE(GameObject::Find("/Keep"), nullptr);
}

// The fragments check location as well as cause. In UnknownType the bad component sits on a child,
// so the message must carry the full path '/A/B'; in MistypedListElement the 1 is accepted and the
// "x" after it is reported with its zero-based index, 'numbers[1]'.
const ErrorCase kErrors[] = {
    {"NotJson", "{\"objects\": [", {"not valid JSON"}},
    {"NoObjects", R"({"things": []})", {"objects"}},
    {"UnknownType",
     R"({"objects":[{"name":"A","children":[{"name":"B","components":[{"type":"Nope"}]}]}]})",
     {"'/A/B'", "'Nope'", "unknown component type"}},
    {"UnknownField",
     R"({"objects":[{"name":"A","components":[{"type":"Probe","cuont":3}]}]})",
     {"'/A'", "'Probe'", "'cuont'", "unknown field"}},
    {"MistypedInt",
     R"({"objects":[{"name":"A","components":[{"type":"Probe","count":"three"}]}]})",
     {"'/A'", "'count'", "integer"}},
    {"MistypedFloat",
     R"({"objects":[{"name":"A","components":[{"type":"Probe","speed":true}]}]})",
     {"'speed'", "number"}},
    {"MistypedListElement",
     R"({"objects":[{"name":"A","components":[{"type":"Probe","numbers":[1,"x"]}]}]})",
     {"'numbers[1]'"}},
    {"UnresolvedReference",
     R"({"objects":[{"name":"A","components":[{"type":"Probe","target":"/Nowhere"}]}]})",
     {"'/A'", "'target'", "/Nowhere", "does not resolve"}},
    {"ReferenceWithoutComponent",
     R"({"objects":[{"name":"A","components":[{"type":"Probe","other":"/B"}]},{"name":"B"}]})",
     {"'other'", "has no Probe"}},
    {"UnknownObjectKey", R"({"objects":[{"name":"A","colour":1}]})", {"'/A'", "'colour'"}},
    {"UnknownLayer", R"({"objects":[{"name":"A","layer":"Lava"}]})", {"'/A'", "'layer'"}},
    {"MissingPrefab", R"({"objects":[{"prefab":"Ghost"}]})", {"Ghost"}},
    {"PrefabCycle", R"({"objects":[{"prefab":"Loop"}]})", {"Loop"}},
    {"BadOverridePath", R"({"objects":[{"prefab":"Crate","override":{"Nope":{"active":false}}}]})", {"Nope"}},
    // An added component whose type is no name, met while looking for the overridden component.
    {"ComponentTypeNotAName",
     R"({"objects":[{"prefab":"Crate","components":[{"type":[1]}],"override":{"":{"Probe":{"count":1}}}}]})",
     {"Crate"}},
    {"PrefabNotAnObject", R"({"objects":[{"prefab":"NotAnObject"}]})", {"NotAnObject", "expected an object"}},
    {"UnboundMethod",
     R"({"objects":[{"name":"A","components":[{"type":"Probe","onPing":[{"target":".","method":"Pong"}]}]}]})",
     {"'onPing'", "Pong"}},
};

// The last argument turns a case into its test name suffix. GoogleTest takes letters, digits and
// underscores there and needs the names to be unique, which a new row must respect.
INSTANTIATE_TEST_SUITE_P(Core, SceneErrors, ::testing::ValuesIn(kErrors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Scene, FieldsReferencesAndPrefabOverridesFromAFile) {
  TestEngine t(kFixtures);
  ASSERT_TRUE(t.engine().scenes().LoadSceneNow("small")) << t.engine().scenes().lastError();
  GameObject* hero = GameObject::Find("/Hero");
  ASSERT_NE(hero, nullptr);
  Probe* p = hero->GetComponent<Probe>();
  EXPECT_EQ(p->label, "hero");
  // A path in the file has become a handle to the very object that Find returns, not to an equal
  // one.
  EXPECT_EQ(p->target.get(), GameObject::Find("/Ground"));
  EXPECT_EQ(GameObject::Find("/Ground")->layer(), 10);
  GameObject* crate = GameObject::Find("/Crate");
  ASSERT_NE(crate, nullptr);
  EXPECT_FLOAT_EQ(crate->transform().position().x, 3.0f);
  GameObject* lid = crate->FindChild("Lid");
  // From here on the values on the crate and its lid show the prefab with the scene's overrides
  // applied, and references that run from parent to child and back.
  EXPECT_FALSE(lid->activeSelf());
  EXPECT_EQ(lid->GetComponent<Probe>()->count, 7);
  EXPECT_EQ(crate->GetComponent<Probe>()->target.get(), lid);
  EXPECT_EQ(lid->GetComponent<Probe>()->other.get(), crate->GetComponent<Probe>());
}

TEST(Scene, FailedFileLoadKeepsScene) {
  TestEngine t(kFixtures);
  ASSERT_TRUE(t.engine().scenes().LoadSceneNow("small"));
  EXPECT_FALSE(t.engine().scenes().LoadSceneNow("broken"));
  EXPECT_NE(t.engine().scenes().lastError().find("broken.json"), std::string::npos);
  // A name that climbs out of the scenes folder is refused in the same way as a broken or a
  // missing scene.
  EXPECT_FALSE(t.engine().scenes().LoadSceneNow("../etc/passwd"));
  EXPECT_FALSE(t.engine().scenes().LoadSceneNow("missing"));
  EXPECT_NE(GameObject::Find("/Hero"), nullptr);
}

TEST(Scene, LoadSceneTakesEffectAtTheFrameBoundary) {
  TestEngine t(kFixtures);
  t.engine().scenes().LoadScene("small");
  // LoadScene only records the request; the objects appear when the next frame has run.
  EXPECT_EQ(GameObject::Find("/Hero"), nullptr);
  t.Frame();
  EXPECT_NE(GameObject::Find("/Hero"), nullptr);
}

TEST(Scene, AsyncLoadAdvancesOverFramesAndActivatesWhenDone) {
  TestEngine t(kFixtures);
  auto op = t.engine().scenes().LoadSceneAsync("small");
  int frames = 0;
  // The limit of ten keeps a load that does not finish from hanging the test. While isDone is
  // false the hero must be absent, so no half-built scene becomes visible.
  while (!op->isDone && frames < 10) {
    EXPECT_EQ(GameObject::Find("/Hero"), nullptr);
    t.Frame();
    ++frames;
  }
  EXPECT_TRUE(op->isDone);
  // A load that finished within a single frame would not show that the work is spread out.
  EXPECT_GE(frames, 2);
  EXPECT_TRUE(op->error.empty());
  EXPECT_NE(GameObject::Find("/Hero"), nullptr);

  auto bad = t.engine().scenes().LoadSceneAsync("broken");
  t.Frames(3);
  // A failed load is done as well: the caller has to read error to tell the two apart, and the
  // earlier scene stays.
  EXPECT_TRUE(bad->isDone);
  EXPECT_FALSE(bad->error.empty());
  EXPECT_NE(GameObject::Find("/Hero"), nullptr);
}

TEST(Scene, InstantiateCopiesComponentsChildrenAndInnerReferences) {
  TestEngine t(kFixtures);
  ASSERT_TRUE(t.engine().scenes().LoadSceneNow("small"));
  GameObject* crate = GameObject::Find("/Crate");
  GameObject* copy = GameObject::Instantiate(*crate, Vector3{-5, 2, 0}, Quaternion{});
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Crate(Clone)");
  // The position passed in replaces that of the original, which the fixture puts at x = 3.
  EXPECT_FLOAT_EQ(copy->transform().position().x, -5.0f);
  GameObject* lid = copy->FindChild("Lid");
  ASSERT_NE(lid, nullptr);
  EXPECT_EQ(copy->GetComponent<Probe>()->target.get(), lid);  // points into the copy
  EXPECT_EQ(lid->GetComponent<Probe>()->count, 7);
  // A reference out of the copied tree keeps its target.
  GameObject* hero = GameObject::Find("/Hero");
  GameObject* heroCopy = GameObject::Instantiate(*hero);
  // Ground is not part of the hero's tree, so the copy points at the same object as the original
  // does.
  EXPECT_EQ(heroCopy->GetComponent<Probe>()->target.get(), GameObject::Find("/Ground"));
}

TEST(Scene, PrefabTemplatesAreNotLiveAndCopiesAre) {
  TestEngine t(kFixtures);
  // Earlier tests in the same process may have left entries, which would spoil the counts below.
  Probe::Events().clear();
  GameObject* templ = PrefabLibrary::Template("Stack");
  ASSERT_NE(templ, nullptr);
  // Building the template ran neither Awake nor OnEnable on its probes.
  EXPECT_TRUE(Probe::Events().empty());
  GameObject* s = PrefabLibrary::Instantiate("Stack");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Probe::Events().size(), 8u);  // four probes: Awake and OnEnable each
  EXPECT_FLOAT_EQ(s->FindChild("Top")->transform().position().y, 1.0f);
  EXPECT_EQ(s->FindChild("Top")->GetComponent<Probe>()->target.get(), s->FindChild("Top/Lid"));
}

TEST(Scene, PrefabReferenceFieldAndBoundOperations) {
  TestEngine t(kFixtures);
  ASSERT_TRUE(t.Load(R"({"objects":[
    {"name":"A","components":[{"type":"Probe","target":"prefab:Crate",
      "onPing":[{"target":"/B","method":"Ping"},{"target":"/B","method":"Probe.PingWith","arg":3}]}]},
    {"name":"B","components":[{"type":"Probe"}]}]})"));
  Probe* a = GameObject::Find("/A")->GetComponent<Probe>();
  Probe* b = GameObject::Find("/B")->GetComponent<Probe>();
  ASSERT_NE(a->target.get(), nullptr);
  EXPECT_EQ(a->target->name(), "Crate");
  // A "prefab:" reference points at the template itself, which is not live, rather than at a new
  // copy in the scene.
  EXPECT_FALSE(a->target->live());
  a->onPing.Invoke();
  // The event holds two bindings, Ping and PingWith, and each adds one.
  EXPECT_EQ(b->pings, 2);
  // The argument is the number 3 in the JSON but reaches the method as text.
  EXPECT_EQ(b->lastArg, "3");
  GameObject::Destroy(&b->gameObject());
  // Lets a frame pass so that the destruction has taken effect before the event fires again.
  t.Frame();
  a->onPing.Invoke();  // bound to a destroyed object: skipped
}

}  // namespace

TEST(Scene, SetAsLastSiblingMovesAChildToTheEndOfItsParent) {
  TestEngine t(kFixtures);
  ASSERT_TRUE(
      t.Load(R"({"objects": [{"name": "Screen", "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]}]})"));
  GameObject* screen = GameObject::Find("/Screen");
  // Moving A turns A, B, C into B, C, A; moving B then gives C, A, B.
  GameObject::Find("/Screen/A")->SetAsLastSibling();
  GameObject::Find("/Screen/B")->SetAsLastSibling();
  ASSERT_EQ(screen->childCount(), 3u);
  EXPECT_EQ(screen->GetChild(0)->name(), "C");
  EXPECT_EQ(screen->GetChild(1)->name(), "A");
  EXPECT_EQ(screen->GetChild(2)->name(), "B");
  EXPECT_EQ(GameObject::Find("/Screen/B")->parent(), screen);
  GameObject::Find("/Screen/B")->SetAsLastSibling();  // already last
  EXPECT_EQ(screen->GetChild(2)->name(), "B");
}
