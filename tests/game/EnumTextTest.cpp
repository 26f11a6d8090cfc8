/*
 * Checks that enum values turn into text and back without loss, and that other text and numbers
 * are refused. CheckRoundTrip walks one enum through its whole range and then probes just past
 * both ends; the first test calls it for eleven enums with their expected counts and some fixed
 * pairs. Two further tests pin what stored data depends on: the complete name tables of three
 * enums in value order, and the numbers of the last values. A change to an enum therefore has to
 * be matched here on purpose.
 */
#include "vocab/EnumText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vocab/Direction.h"
#include "vocab/HeroType.h"
#include "vocab/Item.h"
#include "vocab/PetTypes.h"
#include "vocab/RewardType.h"
#include "vocab/SoundType.h"
#include "vocab/State.h"
#include "vocab/TAG.h"
#include "vocab/UnlockTypes.h"
#include "vocab/WallType.h"
#include "vocab/WeaponType.h"

namespace {

// Every enum: its count, and a few values whose number and name are fixed by the saved format,
// the scenes or analytics.
template <class E>
struct EnumCase {
  // The expected number of values, and so also the first number that is not a value.
  int count;
  std::vector<std::pair<E, const char*>> fixed;
};

// Goes from value to name and back for 0 to count - 1, so a gap, a duplicate name or a missing
// name shows up at its index.
template <class E>
void CheckRoundTrip(const EnumCase<E>& c) {
  // An ASSERT leaves only this helper, so a wrong count skips the rest of this enum while the
  // calling test goes on to the next one.
  ASSERT_EQ(EnumCount<E>(), c.count);
  for (int i = 0; i < c.count; ++i) {
    const E value = static_cast<E>(i);
    const char* name = EnumName(value);
    // Must stop here on null, because the lines below build strings from name.
    ASSERT_NE(name, nullptr) << i;
    EXPECT_EQ(ToString(value), name);
    EXPECT_EQ(FromString<E>(name), value) << name;
    EXPECT_EQ(FromNumber<E>(i), value);
  }
  // The loop above proves only that names and values agree with each other; these pairs also catch
  // two names that have swapped places.
  for (const auto& [value, name] : c.fixed) {
    EXPECT_EQ(ToString(value), name);
    EXPECT_EQ(FromString<E>(name), value);
  }
  // Beyond the table: no name, the number as text, no parse.
  EXPECT_EQ(EnumName(static_cast<E>(c.count)), nullptr);
  // With State, whose last value is Coasted = 11, the number 12 has no name and comes out as "12".
  EXPECT_EQ(ToString(static_cast<E>(c.count)), std::to_string(c.count));
  EXPECT_EQ(ToString(static_cast<E>(-1)), "-1");
  // Unlike a cast, FromNumber checks the range and yields no value at either end.
  EXPECT_EQ(FromNumber<E>(c.count), std::nullopt);
  EXPECT_EQ(FromNumber<E>(-1), std::nullopt);
  // Unknown names: empty, the number, different case, padded.
  const std::string first = EnumName(static_cast<E>(0));
  // Parsing is exact: numbers are not taken as names, and blanks are not trimmed. For State this
  // tries an empty text, "0", "Idle " and " Idle".
  for (const std::string& bad :
       {std::string(), std::string("0"), first + " ", " " + first, std::string("NoSuchValue")}) {
    EXPECT_EQ(FromString<E>(bad), std::nullopt) << '"' << bad << '"';
  }
  std::string lower = first;
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  // A first name without capitals would equal its lower-case form and rightly parse, so the check
  // is skipped for it.
  if (lower != first) {
    EXPECT_EQ(FromString<E>(lower), std::nullopt) << lower;
  }
}

}  // namespace

TEST(EnumText, EveryEnumRoundTripsByNameAndRejectsOtherText) {
  CheckRoundTrip<State>({12,
                         {{State::Idle, "Idle"},
                          {State::Finish, "Finish"},
                          {State::WallJump, "WallJump"},
                          {State::StandDanger, "StandDanger"},
                          {State::Coasted, "Coasted"}}});
  CheckRoundTrip<RewardType>({10,
                              {{RewardType::Unlock_Band, "Unlock_Band"},
                               {RewardType::X2_Coin, "X2_Coin"},
                               {RewardType::Chicken_Jocky, "Chicken_Jocky"},
                               {RewardType::Get_Prize, "Get_Prize"}}});
  CheckRoundTrip<UnlockTypes>({8,
                               {{UnlockTypes::Free, "Free"},
                                {UnlockTypes::Daily_Reward, "Daily_Reward"},
                                {UnlockTypes::Level, "Level"},
                                {UnlockTypes::Premium, "Premium"},
                                {UnlockTypes::Other, "Other"}}});
  CheckRoundTrip<HeroType>({54,
                            {{HeroType::Default, "Default"},
                             {HeroType::Thor, "Thor"},
                             {HeroType::Green_Lantern, "Green_Lantern"},
                             {HeroType::BatMan, "BatMan"},
                             {HeroType::Misfortune, "Misfortune"}}});
  CheckRoundTrip<WeaponType>(
      {13, {{WeaponType::Default, "Default"}, {WeaponType::Wp1, "Wp1"}, {WeaponType::Wp12, "Wp12"}}});
  CheckRoundTrip<PetTypes>({11, {{PetTypes::None, "None"}, {PetTypes::Salmon, "Salmon"}, {PetTypes::Tiger, "Tiger"}}});
  CheckRoundTrip<SoundType>({23,
                             {{SoundType::Click, "Click"},
                              {SoundType::TNT, "TNT"},
                              {SoundType::Coin_Collect_1, "Coin_Collect_1"},
                              {SoundType::Enemy_Dead, "Enemy_Dead"}}});
  CheckRoundTrip<WallType>(
      {7, {{WallType::Ground, "Ground"}, {WallType::Pendulum, "Pendulum"}, {WallType::Dash, "Dash"}}});
  CheckRoundTrip<Item>({5, {{Item::Coin, "Coin"}, {Item::Diamon, "Diamon"}, {Item::Apple, "Apple"}}});
  CheckRoundTrip<Direction>({3, {{Direction::Vertical, "Vertical"}, {Direction::Circle, "Circle"}}});
  CheckRoundTrip<TAG>({2, {{TAG::None, "None"}, {TAG::Stone, "Stone"}}});
}

// The value names of these three reach saved keys and analytics: the whole tables are the
// saved format.
TEST(EnumText, SavedFormatNamesAreExactlyTheseInValueOrder) {
  // The position in the list is the number of the value: Default is 0 and Thor is 4. Moving,
  // respelling, adding or removing a name fails the comparison.
  const std::vector<std::string> heroes = {
      "Default",     "Iron",       "Spider",       "Captain",  "Thor",          "Wanda",        "Panther",
      "Flash",       "Superman",   "Luffy",        "Pubg",     "Choper",        "Lee",          "Goku",
      "Kelly",       "Sakura",     "Bunny",        "Hulk",     "Green_Lantern", "Falcon",       "Joker",
      "Sasuke",      "Squid_Man",  "SquidSoldier", "IronMask", "Wolverin",      "MatrixMan",    "Blue_Rainbow",
      "Red_Rainbow", "Venom",      "CraftMan",     "Nobita",   "Jessi",         "Red_Impostor", "Mumy",
      "Mario",       "Shazam",     "BatMan",       "HellBoy",  "Ashe",          "Vegeta",       "James",
      "Vegito",      "Haley_Quin", "Naruto",       "Loki",     "Yasuo",         "Jinx",         "Master_Ji",
      "Akali",       "Lux",        "Sona",         "LeeSin",   "Misfortune"};
  const std::vector<std::string> weapons = {"Default", "Wp1", "Wp2", "Wp3",  "Wp4",  "Wp5", "Wp6",
                                            "Wp7",     "Wp8", "Wp9", "Wp10", "Wp11", "Wp12"};
  const std::vector<std::string> pets = {"None", "Axolotl", "Camel",  "Chicken", "Pig",  "Salmon",
                                         "Bee",  "Fox",     "Parrot", "Squid",   "Tiger"};
  // Copies the names into strings, so that the comparison is by characters and not by pointer.
  auto names = [](auto span) { return std::vector<std::string>(span.begin(), span.end()); };
  // The argument serves to choose the enum by its type; the whole table comes back, not the name
  // of value zero.
  EXPECT_EQ(names(EnumNamesOf(HeroType{})), heroes);
  EXPECT_EQ(names(EnumNamesOf(WeaponType{})), weapons);
  EXPECT_EQ(names(EnumNamesOf(PetTypes{})), pets);
}

TEST(EnumText, ValuesAreThirtyTwoBitAndConsecutiveFromZero) {
  // Checked while compiling, so a changed underlying type breaks the build before a test can run.
  static_assert(sizeof(HeroType) == 4 && sizeof(State) == 4 && sizeof(PetTypes) == 4);
  // The last value is one below the count, here 54 - 1 = 53, so a value inserted earlier would
  // shift it and be noticed.
  EXPECT_EQ(static_cast<int>(HeroType::Misfortune), 53);
  EXPECT_EQ(static_cast<int>(PetTypes::Tiger), 10);
  EXPECT_EQ(static_cast<int>(WeaponType::Wp12), 12);
  EXPECT_EQ(static_cast<int>(SoundType::Enemy_Dead), 22);
  EXPECT_EQ(static_cast<int>(State::Coasted), 11);
  EXPECT_EQ(static_cast<int>(RewardType::Get_Prize), 9);
}
