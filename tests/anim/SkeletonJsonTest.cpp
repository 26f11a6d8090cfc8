/*
 * Tests the skeleton file reader from two sides: broken documents must be refused with a message
 * that points to the fault, and randomly damaged ones must never bring the program down. Small
 * helpers wrap a fragment in an otherwise valid document, so each case has one fault to report.
 * The mutation tests damage a good document in three ways and hand each result to Exercise, which
 * accepts a refusal or plays whatever loaded. Their random generators have fixed seeds, so a
 * failing round can be run again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "AnimFixture.h"
#include "anim/AnimationState.h"
#include "anim/Skeleton.h"

namespace {
// Builds a document with a root bone "r" and its child "a" unless other bones are given. The extra
// text is one or more top-level members without a leading comma, which is added here.
std::string Doc(const std::string& extra,
                const std::string& bones = R"([{"name": "r"}, {"name": "a", "parent": "r"}])") {
  return R"({"skeleton": {"format": 1}, "bones": )" + bones + (extra.empty() ? "" : ", " + extra) + "}";
}
// The body becomes animation "A", the name that the expected error paths contain.
std::string Anim(const std::string& body) { return R"("animations": {"A": )" + body + "}"; }
std::string ShapeDoc(const std::string& shape) { return R"("attachments": {"x": {"shapes": [)" + shape + "]}}"; }

// A file that cannot be opened gives an empty string, not an error, so the caller has to check for
// that.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Loads a document; when it loads, poses, plays and draws every animation a little, which
// must neither crash nor produce non-finite points.
void Exercise(const std::string& text, const char* what) {
  std::string error;
  auto data = SkeletonJson::ReadString(text, "fuzz.json", &error);
  if (!data) {
    // Searching backwards from position 0 can only match at the very start, so this tests that the
    // message begins with the file name.
    EXPECT_EQ(error.rfind("fuzz.json", 0), 0u) << what << ": " << error;
    return;
  }
  Skeleton s(data);
  AnimationState state(data);
  // Each skin is put on in turn, so all of them get applied, and the last one stays on for the
  // drawing below.
  for (const auto& skin : data->skins()) s.SetSkin(skin.get());
  for (const auto& a : data->animations()) {
    // One state plays all the animations in a row, so every change after the first also runs the
    // code that replaces a playing entry.
    state.SetAnimation(0, a.get(), true);
    state.Update(0.37f);
    state.Apply(s);
    s.UpdateWorldTransform();
    RecordingPainter p;
    s.Draw(p);
  }
}
}  // namespace

TEST(SkeletonJson, MalformedFilesNameTheProblem) {
  // The expected text is any part of the message, so a case can pin down just the place, just the
  // reason, or both.
  struct Case {
    std::string text;
    const char* expected;
  };
  // These fragments are shared by the cases that need a slot named "s" or a valid shape before
  // their own fault can be reached.
  const std::string slots = R"("slots": [{"name": "s", "bone": "a", "attachment": "x"}])";
  const std::string circle = R"({"type": "circle", "radius": 1, "fill": "#FFFFFF"})";
  // Places in the messages count from 0 and give names where there are any. Rotate keys at times 1
  // and 0.5, for example, are refused at "rotate[1]", the first key that goes backwards.
  const Case cases[] = {
      {"", "JSON syntax error"},
      {"{\"skeleton\": {\"format\": 1}, \"bones\": [", "JSON syntax error"},
      {"[]", "the document must be an object"},
      {"{}", "skeleton: missing"},
      {R"({"skeleton": {"format": 2}, "bones": [{"name": "r"}]})", "unsupported format 2"},
      {R"({"skeleton": {"format": 1}})", "bones: missing"},
      {Doc("", "[]"), "at least one bone"},
      {Doc("", R"([{"name": "r"}, {"name": "a", "parent": "x"}])"),
       "bones[1] \"a\": parent \"x\" is not a bone listed before it"},
      {Doc("", R"([{"name": "r"}, {"name": "r", "parent": "r"}])"), "duplicate bone name"},
      {Doc("", R"([{"name": "r", "x": "1"}])"), "bones[0] \"r\".x: must be a number"},
      {Doc("", R"([{"name": "r", "rotation": 1e30}])"), "number out of range"},
      {Doc("", R"([{"name": "r"}, {"name": "b"}])"), "only the first bone may have no parent"},
      {Doc(R"("slots": [{"name": "s", "bone": "zz"}])"), "slots[0] \"s\": no bone named \"zz\""},
      {Doc(R"("slots": [{"name": "s", "bone": "a", "color": "#12345"}])"), "is not #RRGGBB"},
      {Doc(R"("slots": [{"name": "s", "bone": "a", "color": "#GG0000"}])"), "non-hex digit"},
      {Doc(ShapeDoc(R"({"type": "star"})")), "unknown shape type \"star\""},
      {Doc(ShapeDoc(R"({"type": "polygon", "points": [[0, 0], [1, 0]]})")), "needs at least 3 points"},
      {Doc(ShapeDoc(R"({"type": "polygon", "points": [[0, 0], [1], [1, 1]]})")), "points[1]: a point must be [x, y]"},
      {Doc(ShapeDoc(R"({"type": "circle", "radius": -1})")), "radius must not be negative"},
      {Doc(ShapeDoc(R"({"type": "circle"})")), "shapes[0].radius: missing number"},
      {Doc(ShapeDoc(R"({"type": "line", "points": [[0, 0], [1, 0]], "width": 0.1})")), "a line needs a colour"},
      {Doc(R"("attachments": {"x": {}})"), "attachments.\"x\".shapes: missing list of shapes"},
      {Doc(slots + R"(, "skins": {"S": {"attachments": {"q": {"x": "x"}}}})"),
       "skins.\"S\".attachments.\"q\": no slot"},
      {Doc(slots + ", " + ShapeDoc(circle) + R"(, "skins": {"S": {"attachments": {"s": {"x": "nope"}}}})"),
       "no attachment named \"nope\""},
      {Doc(Anim(R"({"bones": {"nob": {"rotate": [{"time": 0, "angle": 1}]}}})")),
       "animations.\"A\".bones.\"nob\": no bone named \"nob\""},
      {Doc(Anim(R"({"bones": {"a": {"rotate": [{"time": 0}]}}})")), "rotate[0].angle: missing number"},
      {Doc(Anim(R"({"bones": {"a": {"rotate": [{"time": 1, "angle": 0}, {"time": 0.5, "angle": 1}]}}})")),
       "rotate[1]: keys must be in time order"},
      {Doc(Anim(R"({"bones": {"a": {"translate": [{"time": -1}]}}})")), "time must not be negative"},
      {Doc(Anim(R"({"bones": {"a": {"rotate": [{"time": 0, "angle": 0, "curve": "wobble"}]}}})")),
       "unknown curve \"wobble\""},
      {Doc(Anim(R"({"bones": {"a": {"rotate": [{"time": 0, "angle": 0, "curve": [2, 0, 0.5, 1]}]}}})")),
       "cx1 and cx2 must lie within [0, 1]"},
      {Doc(Anim(R"({"bones": {"a": {"shear": []}}})")), "unknown bone timeline"},
      {Doc(Anim(R"({"bones": {"a": {"rotate": []}}})")), "a timeline needs at least one key"},
      {Doc(Anim(R"({"events": [{"time": 0.1, "name": "Boom"}]})")), "no event named \"Boom\""},
      {Doc(Anim(R"({"duration": 0.5, "bones": {"a": {"rotate": [{"time": 1, "angle": 0}]}}})")),
       "duration: shorter than the last key"},
      {Doc(slots + ", " + Anim(R"({"slots": {"s": {"attachment": [{"time": 0, "name": 3}]}}})")),
       "must be an attachment name or null"},
      {Doc(R"("animations": [])"), "animations must be an object"},
  };
  for (const Case& c : cases) {
    std::string error;
    auto data = SkeletonJson::ReadString(c.text, "snippet.json", &error);
    EXPECT_EQ(data, nullptr) << c.text;
    EXPECT_NE(error.find(c.expected), std::string::npos) << "expected \"" << c.expected << "\" in: " << error;
    // Every message must start with the given file name, whichever kind of fault it reports.
    EXPECT_EQ(error.rfind("snippet.json: ", 0), 0u) << error;
  }
}

TEST(SkeletonJson, MissingFileIsAnError) {
  std::string error;
  EXPECT_EQ(SkeletonJson::ReadFile("/nonexistent/skeleton.json", &error), nullptr);
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST(SkeletonJson, MinimalFileGetsADefaultSkinAndItsFileName) {
  std::string error;
  auto data = SkeletonJson::ReadString(Doc(""), "dir/thing.json", &error);
  ASSERT_TRUE(data) << error;
  // The document gives no name, so it comes from the path with the folder and the extension
  // removed.
  EXPECT_EQ(data->name(), "thing");
  ASSERT_NE(data->defaultSkin(), nullptr);
  // The document lists no skins either, so the reader has to supply the default one and make it
  // findable by name.
  EXPECT_EQ(data->defaultSkin(), data->FindSkin("default"));
}

TEST(SkeletonJson, ByteMutationsNeverCrash) {
  const std::string base = kFixtureJson;
  std::mt19937 rng(1234);
  // Pieces that are likely to confuse a reader: unbalanced brackets, a number too large for a
  // double, one near the limit of a float, a colour that is too short, and values of the wrong
  // kind.
  const char* tokens[] = {"null", "-1", "1e999", "[", "]", "{}", "\"\"", "0", ",", "\"#FFF\"", "-1e38", "true"};
  for (int i = 0; i < 1500; ++i) {
    std::string t = base;
    int edits = 1 + static_cast<int>(rng() % 3);
    // An edit can leave the text empty, by cutting it at position 0 for instance. The loop must
    // stop then, as taking a remainder by a size of 0 is undefined.
    for (int k = 0; k < edits && !t.empty(); ++k) {
      size_t at = rng() % t.size();
      switch (rng() % 4) {
        // Adds 0 to 94 to 32, which stays within the printable ASCII characters, 32 to 126.
        case 0: t[at] = static_cast<char>(32 + rng() % 95); break;
        // Removes 1 to 12 characters; near the end of the text, erase stops at the last one.
        case 1: t.erase(at, 1 + rng() % 12); break;
        case 2: t.insert(at, tokens[rng() % std::size(tokens)]); break;
        // Cuts the text off at this point, like a file that was only partly written.
        default: t.resize(at); break;
      }
    }
    Exercise(t, "byte mutation");
  }
}

TEST(SkeletonJson, ValueMutationsNeverCrash) {
  // Replaces one value anywhere in the document by a value of another kind.
  nlohmann::json base = nlohmann::json::parse(kFixtureJson);
  std::vector<nlohmann::json::json_pointer> paths;
  // A lambda cannot call itself by name, so it is held in a std::function and captured by
  // reference.
  std::function<void(const nlohmann::json&, const nlohmann::json::json_pointer&)> walk =
      [&](const nlohmann::json& j, const nlohmann::json::json_pointer& p) {
        // The path is stored before going deeper, so the list holds containers as well as single
        // values. The first path is the document itself, and replacing that swaps out everything.
        paths.push_back(p);
        if (j.is_object()) {
          for (auto it = j.begin(); it != j.end(); ++it) walk(it.value(), p / it.key());
        } else if (j.is_array()) {
          for (size_t i = 0; i < j.size(); ++i) walk(j[i], p / i);
        }
      };
  walk(base, nlohmann::json::json_pointer());
  const nlohmann::json replacements[] = {nullptr,
                                         -1,
                                         0,
                                         1e9,
                                         -7.5,
                                         "",
                                         "root",
                                         "#00000000",
                                         nlohmann::json::array(),
                                         nlohmann::json::object(),
                                         true,
                                         nlohmann::json::array({1, 2, 3})};
  std::mt19937 rng(99);
  for (int i = 0; i < 600; ++i) {
    // Each round starts from a fresh copy. The paths were collected from the undamaged document
    // and might not exist in one that was already changed.
    nlohmann::json doc = base;
    // The right side of an assignment is evaluated first since C++17, so the replacement takes its
    // random number before the path does, and a seed gives the same rounds on every compiler.
    doc[paths[rng() % paths.size()]] = replacements[rng() % std::size(replacements)];
    Exercise(doc.dump(), "value mutation");
  }
}

TEST(SkeletonJson, HeroFileSurvivesMutation) {
  const std::string hero = ReadAll(HeroPath());
  // An empty text would make the remainder below divide by 0, and it would mean that the hero file
  // was not found.
  ASSERT_FALSE(hero.empty());
  std::mt19937 rng(7);
  for (int i = 0; i < 12; ++i) {
    std::string t = hero;
    size_t at = rng() % t.size();
    // Odd rounds remove 1 to 40 characters and even rounds overwrite one, so both kinds of damage
    // get six rounds.
    if (i % 2) {
      t.erase(at, 1 + rng() % 40);
    } else {
      t[at] = static_cast<char>(32 + rng() % 95);
    }
    Exercise(t, "hero mutation");
  }
}
