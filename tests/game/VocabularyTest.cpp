/*
 * Checks the words and numbers by which the game tells scene objects apart: tags, keywords inside
 * object names, and layer masks. The expected values are written out here, so a change to a table
 * must be made in this test too.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "vocab/Const.h"
#include "vocab/Keywords.h"
#include "vocab/Layers.h"
#include "vocab/Tags.h"

TEST(Vocabulary, TagsAreExactAndCaseSensitive) {
  // All() holds 17 tags, yet the loop below finds 18 names known, so IsKnown accepts a tag that
  // All() does not list.
  EXPECT_EQ(Tags::All().size(), 17u);
  std::set<std::string> unique(Tags::All().begin(), Tags::All().end());
  EXPECT_EQ(unique.size(), 17u);
  for (const char* tag :
       {"Player", "Ground", "Item", "Finish", "Floor", "Trap", "Arrow", "CheckPoint", "TrySkin", "PushGround",
        "ThrowGround", "TNT", "Dash", "JumpBox", "Gate", "FadeSwitch", "ClimbWall", "Untagged"}) {
    EXPECT_TRUE(Tags::IsKnown(tag)) << tag;
  }
  for (const char* tag : {"player", "Traps", "TrapBox", "Tnt", "", "Ground "}) EXPECT_FALSE(Tags::IsKnown(tag)) << tag;
  // The constant's value is Trap; the text TrapBox is itself no known tag, as the line above
  // checks.
  EXPECT_STREQ(Const::TAG_TRAP_BOX, "Trap");
}

TEST(Vocabulary, KeywordsMatchCaseSensitiveSubstrings) {
  struct Case {
    const char* name;
    const char* keyword;
    bool match;
  };
  // The keyword may stand anywhere in the name, but its case must match: ice is found in "Ground
  // ice 2" and not in "Ice Block". An empty keyword matches nothing, unlike a plain substring
  // search, which would find it in every name.
  const Case cases[] = {
      {"Coin (12)", Keywords::kCoin, true},
      {"coin", Keywords::kCoin, false},
      {"Ground ice 2", Keywords::kIce, true},
      {"Ice Block", Keywords::kIce, false},
      {"Finish lose", Keywords::kLose, true},
      {"Finish Lose", Keywords::kLose, false},
      {"Big pendulum", Keywords::kPendulum, true},
      {"Pendulum", Keywords::kPendulum, false},
      {"ImprisionDoor", Keywords::kImprision, true},
      {"Container_3", Keywords::kContainer, true},
      {"moving platform", Keywords::kPlatform, true},
      {"Platform", Keywords::kPlatform, false},
      {"", Keywords::kCoin, false},
      {"anything", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Keywords::In(c.name, c.keyword), c.match) << c.name << " / " << c.keyword;
}

TEST(Vocabulary, LayerMasksOfThePositionTests) {
  // Bit n of a mask stands for layer n, so the feet mask of layers 8 and 10 is 256 + 1024 = 1280.
  EXPECT_EQ(Layers::kGroundMask, 1 << 8);
  EXPECT_EQ(Layers::kFeetMask, (1 << 8) | (1 << 10));
  EXPECT_EQ(Layers::kAttackMask, (1 << 10) | (1 << 11));
  EXPECT_EQ(Layers::kEnemyWallMask, (1 << 8) | (1 << 15));
  EXPECT_EQ(Layers::kPlayerMask, 1 << 7);
  std::set<int> numbers;
  std::set<std::string> names;
  for (const Layers::Named& l : Layers::All()) {
    numbers.insert(l.layer);
    names.insert(l.name);
  }
  EXPECT_EQ(numbers, (std::set<int>{0, 7, 8, 9, 10, 11, 15}));
  EXPECT_EQ(names.size(), 7u);
  EXPECT_TRUE(names.count("Default") && names.count("Obstacle"));
}
