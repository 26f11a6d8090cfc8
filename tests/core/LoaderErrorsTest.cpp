// Every data loader turns any file into a clear error naming the file: numbers out of range,
// nesting too deep for a recursive walk, and text that is not JSON at all. Nothing throws.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "anim/AnimatorController.h"
#include "anim/SkeletonJson.h"
#include "audio/synth/RecipeParser.h"
#include "collection/ConfigCharacters.h"
#include "collection/ConfigPet.h"
#include "collection/ConfigWeapon.h"
#include "core/JsonText.h"
#include "core/LogCapture.h"
#include "core/SceneBuild.h"
#include "core/SceneBuilder.h"
#include "physics/PhysicsSettings.h"
#include "render/SpriteLibrary.h"
#include "ui/SpriteAsset.h"

namespace {

// A loader run on a document; returns every message it gave (errors and logged lines).
using Loader = std::function<std::string(const std::string& text, const std::string& source)>;

// Joins the lines of every level, so a message is found no matter how severe it was logged.
std::string Logged(const LogCapture& capture) {
  std::string all;
  for (const auto& line : capture.Lines()) all += line.text + "\n";
  return all;
}

struct Named {
  const char* name;
  Loader load;
};

// The loaders report errors in different ways: a result object, an out parameter, a list or the
// log. Each entry turns its way into one string, where empty means that the document was accepted.
const Named kLoaders[] = {
    {"scene",
     [](const std::string& text, const std::string& source) {
       auto build = SceneBuilder::BuildScene(text, source);
       return build->ok() ? std::string() : build->message();
     }},
    {"physics settings",
     [](const std::string& text, const std::string& source) {
       // The capture has to exist before the call, because this loader reports only through the
       // log.
       LogCapture capture;
       PhysicsSettings::FromText(text, source);
       return Logged(capture);
     }},
    {"skeleton",
     [](const std::string& text, const std::string& source) {
       std::string error;
       return SkeletonJson::ReadString(text, source, &error) ? std::string() : error;
     }},
    {"animator",
     [](const std::string& text, const std::string& source) {
       std::vector<std::string> errors;
       AnimatorController::Parse(text, "a", source, errors);
       // Only the first error is passed on, so that one must already name the file and the reason.
       return errors.empty() ? std::string() : errors.front();
     }},
    {"sprites",
     [](const std::string& text, const std::string& source) {
       LogCapture capture;
       SpriteLibrary library;
       library.LoadText(text, source);
       return library.errors().empty() ? std::string() : library.errors().front();
     }},
    {"inline icons",
     [](const std::string& text, const std::string& source) {
       LogCapture capture;
       SpriteAsset asset;
       SpriteAsset::Parse(text, source, asset);
       return Logged(capture);
     }},
    {"sound recipe",
     [](const std::string& text, const std::string& source) {
       SoundRecipe recipe;
       std::string error;
       return RecipeParser::Parse(text, source, recipe, error) ? std::string() : error;
     }},
    {"hero catalogue",
     [](const std::string& text, const std::string& source) {
       std::string error;
       return ConfigCharacters::Parse(text, source, error) ? std::string() : error;
     }},
    {"weapon catalogue",
     [](const std::string& text, const std::string& source) {
       std::string error;
       return ConfigWeapon::Parse(text, source, error) ? std::string() : error;
     }},
    {"pet catalogue",
     [](const std::string& text, const std::string& source) {
       std::string error;
       return ConfigPet::Parse(text, source, error) ? std::string() : error;
     }},
};

// The surrounding object counts as a level too, so the result is depth + 1 levels deep.
std::string Deep(int depth) { return "{\"objects\": " + std::string(depth, '[') + std::string(depth, ']') + "}"; }

}  // namespace

// Runs every loader on every bad document. The texts need not suit the loader, as they must be
// refused before their content matters.
TEST(LoaderErrors, AnyFileGivesAnErrorNamingTheFile) {
  struct Bad {
    const char* name;
    std::string text;
    const char* says;
  };
  // The text 1e999 is well-formed JSON, but it is too large for a double. The parser must report
  // this as an error and not pass on infinity.
  const Bad bads[] = {
      {"number out of range", R"({"objects": [], "gravity": [0, -1e999], "x": 1e999})", "number overflow"},
      {"nested 10,000 deep", Deep(10000), "nested deeper"},
      {"nested one level too deep", Deep(JsonText::kMaxDepth), "nested deeper"},
      {"not JSON", "{\"objects\": [", "not valid JSON"},
      {"empty", "", "not valid JSON"},
  };
  for (const Named& loader : kLoaders) {
    for (const Bad& bad : bads) {
      // Adds the loader and the document to any failure, since all pairs share the same checks.
      SCOPED_TRACE(std::string(loader.name) + ", " + bad.name);
      // The path differs for each loader, so a message can only contain it if the loader used the
      // source it was given.
      const std::string source = "assets/some/file-" + std::string(loader.name) + ".json";
      std::string message;
      // If the loader throws or accepts the text, the message stays empty and both searches below
      // fail as well.
      EXPECT_NO_THROW(message = loader.load(bad.text, source));
      EXPECT_NE(message.find(source), std::string::npos) << message;
      EXPECT_NE(message.find(bad.says), std::string::npos) << message;
    }
  }
}

TEST(LoaderErrors, DepthCountsNestedArraysAndObjects) {
  EXPECT_EQ(JsonText::Depth(nlohmann::json(3)), 0);
  // The deepest branch counts: outer object 1, array 2, inner object 3, empty array 4. The empty
  // array still adds a level, and the shallower "c" does not matter.
  EXPECT_EQ(JsonText::Depth(nlohmann::json::parse(R"({"a": [1, {"b": []}], "c": {}})")), 4);
  std::string error;
  // Tests both sides of the limit. Deep adds one level, so this text has exactly kMaxDepth levels
  // and passes, while the next has one more and is refused.
  EXPECT_TRUE(JsonText::Parse(Deep(JsonText::kMaxDepth - 1), error));
  EXPECT_FALSE(JsonText::Parse(Deep(JsonText::kMaxDepth), error));
}
