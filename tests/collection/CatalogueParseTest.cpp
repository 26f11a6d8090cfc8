/*
 * Feeds catalogue text to the hero, pet and weapon parsers and checks both outcomes: a parsed
 * config, or an empty result with a message that says where the fault is. The malformed hero cases
 * sit in one table, and a parameterised test runs the same checks over each row. The remaining
 * tests cover entry order, the rule tying a pet's Id to its type, lookups on a parsed config, and
 * reading from disk when the file is not there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/ConfigCharacters.h"
#include "collection/ConfigPet.h"
#include "collection/ConfigWeapon.h"
#include "core/LogCapture.h"
#include "core/SceneManager.h"

namespace {

// The valid entry that HeroFile puts at index 0. The entry under test therefore sits at index 1,
// which is why the cases expect "TotalSkins[1]". Its type Thor and Id 4 are also what the
// HeroTwice case repeats.
const char* kGoodHero = R"({"HeroName": "Thor", "TypeOpen": "Coin", "TypeHero": "Thor", "Id": 4, "Price": 600})";

// The second entry is pasted in as raw JSON without quoting, so HeroFile("7") gives a list whose
// second element is the number 7.
std::string HeroFile(const std::string& second) {
  return std::string(R"({"TotalSkins": [)") + kGoodHero + ", " + second + "]}";
}

struct BadCase {
  const char* name;
  std::string text;
  std::vector<const char*> mentions;  // every one must appear in the message
};

// GoogleTest finds this by argument-dependent lookup and prints the case name for a failing
// parameter. Without it the struct would be shown as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class MalformedHeroCatalogue : public ::testing::TestWithParam<BadCase> {};

TEST_P(MalformedHeroCatalogue, IsRejectedWithTheFileEntryAndField) {
  const BadCase& c = GetParam();
  std::string error;
  // The second argument only labels the text for the message. The JSON itself comes from c.text,
  // so no file of that name is needed here.
  EXPECT_FALSE(ConfigCharacters::Parse(c.text, "catalogues/heroes.json", error).has_value());
  EXPECT_NE(error.find("catalogues/heroes.json"), std::string::npos) << error;
  // Each fragment is searched for on its own, so the order and the wording around the fragments
  // may change without breaking a case.
  for (const char* m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << "missing '" << m << "' in: " << error;
}

// Each row has one fault, and its fragments name the entry, the field and, where it helps, the
// value found. UnknownUnlockName also expects "Daily_Reward", which is not in its input, so the
// message has to list the accepted names as well as the bad one. PriceTooBig uses 99999999999
// because it is a whole number but lies above 2147483647, the top of a signed 32-bit int.
const BadCase kBad[] = {
    {"NotJson", "{\"TotalSkins\": [", {"not valid JSON"}},
    {"NotAnObject", "[1, 2]", {"TotalSkins", "an array"}},
    {"NoList", R"({})", {"missing", "TotalSkins"}},
    {"OtherRootKey", R"({"TotalSkins": [], "Extra": 1})", {"unknown key", "Extra"}},
    {"ListNotAList", R"({"TotalSkins": {}})", {"TotalSkins", "list", "an object"}},
    {"EntryNotObject", HeroFile("7"), {"TotalSkins[1]", "expected an object"}},
    {"MissingField",
     HeroFile(R"({"HeroName": "Loki", "TypeOpen": "Coin", "TypeHero": "Loki", "Id": 45})"),
     {"TotalSkins[1]", "missing field", "Price"}},
    {"UnknownField",
     HeroFile(R"({"HeroName": "Loki", "TypeOpen": "Coin", "TypeHero": "Loki", "Id": 45, "Prise": 5, "Price": 5})"),
     {"TotalSkins[1]", "unknown field", "Prise"}},
    {"UnknownUnlockName",
     HeroFile(R"({"HeroName": "Loki", "TypeOpen": "Coins", "TypeHero": "Loki", "Id": 45, "Price": 5})"),
     {"TotalSkins[1]", "TypeOpen", "\"Coins\"", "Daily_Reward"}},
    {"WrongCaseHeroName",
     HeroFile(R"({"HeroName": "Loki", "TypeOpen": "Coin", "TypeHero": "loki", "Id": 45, "Price": 5})"),
     {"TotalSkins[1]", "TypeHero", "\"loki\""}},
    {"EnumAsNumber",
     HeroFile(R"({"HeroName": "Loki", "TypeOpen": 1, "TypeHero": "Loki", "Id": 45, "Price": 5})"),
     {"TotalSkins[1]", "TypeOpen", "an integer 1"}},
    {"PriceAsText",
     HeroFile(R"({"HeroName": "Loki", "TypeOpen": "Coin", "TypeHero": "Loki", "Id": 45, "Price": "5"})"),
     {"TotalSkins[1]", "Price", "whole number", "\"5\""}},
    {"PriceFraction",
     HeroFile(R"({"HeroName": "Loki", "TypeOpen": "Coin", "TypeHero": "Loki", "Id": 45, "Price": 2.5})"),
     {"TotalSkins[1]", "Price", "whole number"}},
    {"PriceTooBig",
     HeroFile(R"({"HeroName": "Loki", "TypeOpen": "Coin", "TypeHero": "Loki", "Id": 45, "Price": 99999999999})"),
     {"TotalSkins[1]", "Price", "32 bits"}},
    {"PriceNegative",
     HeroFile(R"({"HeroName": "Loki", "TypeOpen": "Coin", "TypeHero": "Loki", "Id": 45, "Price": -5})"),
     {"TotalSkins[1]", "Price", "0 or more"}},
    {"NameNotText",
     HeroFile(R"({"HeroName": null, "TypeOpen": "Coin", "TypeHero": "Loki", "Id": 45, "Price": 5})"),
     {"TotalSkins[1]", "HeroName", "null"}},
    {"HeroTwice",
     HeroFile(R"({"HeroName": "Thor again", "TypeOpen": "Ads", "TypeHero": "Thor", "Id": 4, "Price": 2})"),
     {"TotalSkins[1]", "TypeHero", "Thor", "twice"}},
};

// The case name becomes the last part of the test name, as in
// Cases/MalformedHeroCatalogue.IsRejectedWithTheFileEntryAndField/PriceAsText. GoogleTest needs
// these names to be unique and made of letters, digits and underscores, so a new row must follow
// that.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedHeroCatalogue, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST(CatalogueParse, AWellFormedFileKeepsEntriesInOrder) {
  std::string error;
  auto config = ConfigCharacters::Parse(
      HeroFile(
          R"({"HeroName": "Green Lantern", "TypeOpen": "Level", "TypeHero": "Green_Lantern", "Id": 18, "Price": 10})"),
      "mem", error);
  // The optional is dereferenced from here on, so a failed parse has to stop the test.
  ASSERT_TRUE(config) << error;
  ASSERT_EQ(config->TotalSkins.size(), 2u);
  EXPECT_EQ(config->TotalSkins[0].TypeHero, HeroType::Thor);
  EXPECT_EQ(config->TotalSkins[0].Price, 600);
  EXPECT_EQ(config->TotalSkins[1].HeroName, "Green Lantern");
  EXPECT_EQ(config->TotalSkins[1].TypeOpen, UnlockTypes::Level);
  EXPECT_EQ(config->TotalSkins[1].TypeHero, HeroType::Green_Lantern);
  // The 10 matches the Price of the Level entry, not its Id of 18. Addresses are compared, so the
  // result must point into TotalSkins itself and not at a copy.
  EXPECT_EQ(config->FindLevelHero(10), &config->TotalSkins[1]);
  // An empty list is valid, while a missing list is an error (the NoList case).
  EXPECT_TRUE(ConfigCharacters::Parse(R"({"TotalSkins": []})", "mem", error).has_value());
}

TEST(CatalogueParse, APetWhoseIdIsNotItsTypeIsRejected) {
  std::string error;
  EXPECT_FALSE(
      ConfigPet::Parse(
          R"({"TotalPet": [{"PetName": "Tiger", "TypeOpen": "Coin", "TypePet": "Tiger", "Id": 9, "Price": 5}]})",
          "pets.json", error)
          .has_value());
  // The pet's Id must equal the number of its type. Tiger with Id 9 is refused, and the message
  // must also give 10.
  EXPECT_NE(error.find("pets.json: TotalPet[0], field \"Id\""), std::string::npos) << error;
  EXPECT_NE(error.find("10"), std::string::npos) << error;
}

TEST(CatalogueParse, WeaponFieldsAreTheirOwn) {
  std::string error;
  auto ok = ConfigWeapon::Parse(
      R"({"TotalWeapon": [{"WeaponName": "Axe", "TypeOpen": "Ads", "TypeWeapon": "Wp12", "Id": 12, "Price": 3}]})", "w",
      error);
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(ok->TotalWeapon[0].TypeWeapon, WeaponType::Wp12);
  EXPECT_FALSE(
      ConfigWeapon::Parse(
          R"({"TotalWeapon": [{"HeroName": "Axe", "TypeOpen": "Ads", "TypeWeapon": "Wp12", "Id": 12, "Price": 3}]})",
          "w", error)
          .has_value());
  // The entry has an unknown HeroName and also lacks WeaponName. Looking for "HeroName" makes sure
  // the message names the stray field and not just the absent one.
  EXPECT_NE(error.find("HeroName"), std::string::npos) << error;
}

TEST(CatalogueParse, AMissingFileNamesThePath) {
  std::string error;
  EXPECT_FALSE(ConfigCharacters::Load("/nonexistent/catalogues/heroes.json", error).has_value());
  EXPECT_NE(error.find("/nonexistent/catalogues/heroes.json"), std::string::npos) << error;
}

TEST(CatalogueParse, AnUnreadableAssetCatalogueIsEmptyAndLoggedOnce) {
  // Held by value, so the old path is still intact when it is put back after the directory has
  // been changed.
  const std::string old = SceneManager::assetsDir();
  SceneManager::SetAssetsDir("/nonexistent-assets");
  // The capture has to exist before the first FromAssets call, because that is where the error is
  // logged.
  LogCapture capture;
  const ConfigPet& first = ConfigPet::FromAssets();
  const ConfigPet& again = ConfigPet::FromAssets();
  SceneManager::SetAssetsDir(old);
  EXPECT_TRUE(first.TotalPet.empty());
  // Both calls give the same object and one error is logged, so the failed read is kept and not
  // tried again.
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(capture.Count("pet catalogue", LogLevel::Error), 1);
}

TEST(CatalogueParse, TheTabQueryMixesOtherTypesInCatalogueOrder) {
  std::string error;
  auto config = ConfigCharacters::Parse(R"({"TotalSkins": [
      {"HeroName": "", "TypeOpen": "Spin", "TypeHero": "Iron", "Id": 1, "Price": 0},
      {"HeroName": "", "TypeOpen": "Coin", "TypeHero": "Thor", "Id": 4, "Price": 5},
      {"HeroName": "", "TypeOpen": "Premium", "TypeHero": "Default", "Id": 0, "Price": 0},
      {"HeroName": "", "TypeOpen": "Free", "TypeHero": "Loki", "Id": 45, "Price": 0},
      {"HeroName": "", "TypeOpen": "Daily_Reward", "TypeHero": "Spider", "Id": 2, "Price": 0}]})",
                                        "mem", error);
  ASSERT_TRUE(config) << error;
  // Of the five entries, the Spin, Premium and Daily_Reward ones answer to Other, while the Coin
  // and Free ones do not. Comparing whole vectors checks the order as well: Iron, Default, Spider,
  // as in the text.
  std::vector<HeroType> other;
  for (const SkinCharacter* e : config->Query(UnlockTypes::Other)) other.push_back(e->TypeHero);
  EXPECT_EQ(other, (std::vector<HeroType>{HeroType::Iron, HeroType::Default, HeroType::Spider}));
  EXPECT_EQ(config->Query(UnlockTypes::Coin).size(), 1u);
  EXPECT_TRUE(config->Query(UnlockTypes::Free).size() == 1u);  // a direct query still finds it
  EXPECT_TRUE(config->Query(UnlockTypes::Ads).empty());
}
