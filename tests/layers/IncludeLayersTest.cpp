/*
 * Checks the layer rule twice: on a small made-up document and file set, then on the real source
 * tree. The parameterized cases each run one source with one include through Parse and Check,
 * using a set lookup in place of the disk. The last test reads the real document and sources,
 * feeds them through the same functions and reports each violation as its own failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "IncludeLayers.h"

namespace {

namespace fs = std::filesystem;
using IncludeLayers::Source;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Gives layer indexes 0 to 4, from the engine up to src/game. The numbered line under "## Other"
// has the same shape as a layer line, so it shows that the section's end is respected.
const char* kDoc = R"(# Notes

## Layers

Bottom to top.

1. `src/platform/**` (the engine)
2. `src/vocab`
3. `src/world/base`
4. `src/world/platforms`, `src/world/traps`
5. `src/game`

## Other

1. `src/elsewhere` is not a layer
)";

TEST(IncludeLayers, ReadsTheNumberedLinesOfTheLayersSectionOnly) {
  const IncludeLayers::Layers layers = IncludeLayers::Parse(kDoc);
  const IncludeLayers::Layers expected{
      {"src/platform/**"}, {"src/vocab"}, {"src/world/base"}, {"src/world/platforms", "src/world/traps"}, {"src/game"}};
  EXPECT_EQ(layers, expected);
}

TEST(IncludeLayers, ReadsQuotedIncludesOnly) {
  // The third include has spaces around its # and is still read; the angle-bracket one and the
  // commented one are not.
  const std::string text =
      "#include <vector>\n#include \"core/Engine.h\"\n  #  include \"a/b.h\"\n// #include \"c.h\"\n";
  EXPECT_EQ(IncludeLayers::QuotedIncludes(text), (std::vector<std::string>{"core/Engine.h", "a/b.h"}));
}

struct RuleCase {
  const char* name;
  const char* source;
  const char* include;
  // True when Check must return no violation at all, which also covers an include that resolves to
  // no file.
  bool allowed;
};

class IncludeRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(IncludeRule, FollowsTheLayers) {
  // Only these paths exist for the cases. src/stray is in no layer of kDoc, and box2d/box2d.h is
  // left out so that it resolves to nothing.
  const std::set<std::string> files{"src/platform/core/Engine.h",  "src/platform/core/Log.h",
                                    "src/platform/physics/Body.h", "src/vocab/State.h",
                                    "src/world/base/IAttack.h",    "src/world/platforms/Spring.h",
                                    "src/world/traps/Saw.h",       "src/game/GameController.h",
                                    "src/vocab/Const.h",           "src/stray/Thing.h"};
  const RuleCase c = GetParam();
  // Only the source's path and include matter here, so the .cpp itself need not be in the set. For
  // Saw.cpp, "core/Engine.h" misses in src/world/traps/ and src/, then is found under
  // src/platform/.
  const std::vector<Source> sources{{c.source, {c.include}}};
  const auto violations = IncludeLayers::Check(IncludeLayers::Parse(kDoc), sources,
                                               [&](const std::string& p) { return files.count(p) > 0; });
  // The reason is read only when a violation exists, because indexing an empty vector would be
  // undefined.
  EXPECT_EQ(violations.empty(), c.allowed) << c.name << (violations.empty() ? "" : ": " + violations[0].reason);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IncludeRule,
    ::testing::Values(RuleCase{"same folder", "src/world/base/IAttack.cpp", "world/base/IAttack.h", true},
                      RuleCase{"lower layer", "src/world/traps/Saw.cpp", "vocab/State.h", true},
                      RuleCase{"the engine from the game", "src/world/traps/Saw.cpp", "core/Engine.h", true},
                      RuleCase{"inside the engine", "src/platform/physics/Body.cpp", "core/Engine.h", true},
                      RuleCase{"own folder by its bare name", "src/vocab/State.cpp", "Const.h", true},
                      RuleCase{"a library header", "src/game/GameController.cpp", "box2d/box2d.h", true},
                      RuleCase{"higher layer", "src/world/base/IAttack.cpp", "world/platforms/Spring.h", false},
                      RuleCase{"the top from the bottom", "src/vocab/State.cpp", "game/GameController.h", false},
                      RuleCase{"sibling", "src/world/traps/Saw.cpp", "world/platforms/Spring.h", false},
                      RuleCase{"up by a relative path", "src/world/base/IAttack.cpp", "../platforms/Spring.h", false},
                      RuleCase{"the engine reaching the game", "src/platform/core/Log.cpp", "../../vocab/State.h",
                               false},
                      RuleCase{"an unlisted folder", "src/stray/Thing.cpp", "core/Log.h", false},
                      RuleCase{"into an unlisted folder", "src/game/GameController.cpp", "stray/Thing.h", false}),
    [](const ::testing::TestParamInfo<RuleCase>& info) {
      std::string name = info.param.name;
      for (char& ch : name) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "same
        // folder" becomes same_folder. Names must stay distinct after this replacement. The cast
        // is needed because isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

// The real tree against the list in docs/architecture.md.
TEST(IncludeLayers, EveryIncludeOfTheSourcesFollowsTheDocumentedLayers) {
  const fs::path root = STICKRUN_SOURCE_DIR;
  const IncludeLayers::Layers layers = IncludeLayers::Parse(ReadFile(root / "docs" / "architecture.md"));
  // Stops here if the list was not read, since with no layers every source would be reported as
  // unlisted.
  ASSERT_GE(layers.size(), 3u) << "docs/architecture.md has no \"## Layers\" list";

  std::vector<Source> sources;
  for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
    const fs::path& p = entry.path();
    if (!entry.is_regular_file() || (p.extension() != ".h" && p.extension() != ".cpp")) continue;
    // The path is made relative to the root with forward slashes on every platform, the form that
    // FolderOf and the layer entries rely on.
    sources.push_back({fs::relative(p, root).generic_string(), IncludeLayers::QuotedIncludes(ReadFile(p))});
  }
  // A walk that found few or no files would otherwise pass with nothing checked.
  ASSERT_GT(sources.size(), 100u);
  const auto violations = IncludeLayers::Check(
      layers, sources, [&](const std::string& path) { return fs::is_regular_file(root / path); });
  for (const auto& v : violations) {
    // Include is empty when the source's own folder is unlisted, so the message then leaves out
    // the "includes" part. Non-fatal failures let one run list all broken rules.
    ADD_FAILURE() << v.source << (v.include.empty() ? "" : " includes \"" + v.include + "\"") << ": " << v.reason;
  }
}

}  // namespace
