/*
 * Holds the save format still: the exact key text of each value, what is read when nothing is
 * stored, and the text form of dates. A SaveKeys function returns a key object whose Get and Set
 * go to PlayerPrefs under its key text, and the tests check one side against the other.
 * PlayerPrefs is shared by the whole process, so the fixture empties it before and after each
 * test. A changed key text would make an existing save read as never written.
 */
#include "vocab/SaveKeys.h"

#include <gtest/gtest.h>

#include <set>

#include "core/LogCapture.h"
#include "store/PlayerPrefs.h"

namespace {

class SaveKeysTest : public ::testing::Test {
 protected:
  // ResetOnce forgets which warnings were already given; without it a warning logged once in an
  // earlier test could be missing from the count in a later one.
  void SetUp() override {
    PlayerPrefs::SetStore(nullptr);
    PlayerPrefs::ResetMemory();
    Log::ResetOnce();
  }
  void TearDown() override { PlayerPrefs::ResetMemory(); }
};

// The result of FromFields is dereferenced directly, so the fields must form a real date.
DateTime At(int y, int mo, int d, int h, int mi, int s) { return *DateTime::FromFields(y, mo, d, h, mi, s); }

}  // namespace

TEST_F(SaveKeysTest, KeysAreBuiltExactlyFromNamesOrNumbers) {
  struct Case {
    std::string built;
    const char* expected;
  };
  // Enum values enter a key by name, with case and underscore kept, as in Green_Lantern. Pets also
  // have keys by number: Tiger gives pet-opened-Tiger or pet-opened-10 depending on the function
  // called.
  const Case cases[] = {
      {SaveKeys::Level().key, "level"},
      {SaveKeys::TotalCoin().key, "total-coin"},
      {SaveKeys::HeroSelected().key, "hero-selected"},
      {SaveKeys::HeroOpened(HeroType::Thor).key, "hero-opened-Thor"},
      {SaveKeys::HeroOpened(HeroType::Green_Lantern).key, "hero-opened-Green_Lantern"},
      {SaveKeys::HeroOpened(HeroType::BatMan).key, "hero-opened-BatMan"},
      {SaveKeys::HeroOpened(HeroType::Default).key, "hero-opened-Default"},
      {SaveKeys::HeroAds(HeroType::Misfortune).key, "hero-ads-Misfortune"},
      {SaveKeys::WeaponSelected().key, "weapon-selected"},
      {SaveKeys::WeaponOpened(WeaponType::Wp12).key, "weapon-opened-Wp12"},
      {SaveKeys::WeaponAds(WeaponType::Default).key, "weapon-ads-Default"},
      {SaveKeys::PetSelected().key, "pet-selected"},
      {SaveKeys::PetOpenedByName(PetTypes::Tiger).key, "pet-opened-Tiger"},
      {SaveKeys::PetOpenedByNumber(PetTypes::Tiger).key, "pet-opened-10"},
      {SaveKeys::PetOpenedByNumber(PetTypes::Bee).key, "pet-opened-6"},
      {SaveKeys::PetOpenedByName(PetTypes::Salmon).key, "pet-opened-Salmon"},
      {SaveKeys::PetAdsByName(PetTypes::Fox).key, "pet-ads-Fox"},
      {SaveKeys::PetWatchAdsByNumber(PetTypes::Fox).key, "watch-ads-pet-7"},
      {SaveKeys::Vibrate().key, "vibrate"},
      {SaveKeys::VolumeSound().key, "volume-sound"},
      {SaveKeys::VolumeMusic().key, "volume-music"},
      {SaveKeys::DayReceived().key, "day-received"},
      {SaveKeys::DayRetention().key, "day-rentention"},
      {SaveKeys::NextFreeSpin().key, "next-free-spin"},
      {SaveKeys::UnlockBand().key, "unlock-band"},
      {SaveKeys::RedUnlock().key, "red-unlock"},
      {SaveKeys::YellowUnlock().key, "yellow-unlock"},
      {SaveKeys::CyanUnlock().key, "cyan-unlock"},
      {SaveKeys::GreenUnlock().key, "green-unlock"},
      {SaveKeys::FirstOpen().key, "first-open"},
      {SaveKeys::FirstLaunch().key, "ngay-dau-mo-game"},
      {SaveKeys::LastPlayDay().key, "ngay-choi-game"},
      {SaveKeys::PlayDaysCounted().key, "lan-choi"},
      // A stray value (a corrupt selection) still makes a distinct key, by its number.
      {SaveKeys::HeroOpened(static_cast<HeroType>(60)).key, "hero-opened-60"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
}

TEST_F(SaveKeysTest, FixedKeysAreDistinctAndListEveryKeyNotBuiltFromAValue) {
  const std::vector<std::string> keys = SaveKeys::FixedKeys();
  // The twenty are the keys in the table above whose functions take no argument. Adding such a key
  // means raising this count; the set on the next line shrinks if two keys share a text.
  EXPECT_EQ(keys.size(), 20u);
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
}

// Each key carries its own default, not a common zero: coins start at 100, the selected weapon at
// 1, both volumes at 1.0, and a date that was never written is nullopt.
TEST_F(SaveKeysTest, AFreshInstallReadsTheDefaults) {
  EXPECT_EQ(SaveKeys::Level().Get(), 0);
  EXPECT_EQ(SaveKeys::TotalCoin().Get(), 100);
  EXPECT_EQ(SaveKeys::HeroSelected().Get(), 0);
  EXPECT_EQ(SaveKeys::WeaponSelected().Get(), 1);
  EXPECT_EQ(SaveKeys::PetSelected().Get(), 0);
  EXPECT_EQ(SaveKeys::Vibrate().Get(), 0);
  EXPECT_EQ(SaveKeys::VolumeSound().Get(), 1.0f);
  EXPECT_EQ(SaveKeys::VolumeMusic().Get(), 1.0f);
  EXPECT_EQ(SaveKeys::DayRetention().Get(), 0);
  EXPECT_EQ(SaveKeys::HeroOpened(HeroType::Spider).Get(), 0);
  EXPECT_EQ(SaveKeys::DayReceived().Get(), std::nullopt);
  EXPECT_EQ(SaveKeys::NextFreeSpin().Get(), std::nullopt);
  // Reading never writes.
  EXPECT_FALSE(PlayerPrefs::HasKey("total-coin"));
}

// Writes through the key objects and reads through PlayerPrefs by literal key. The fallback given
// to each read differs from the value written, 0 against 250 for the coins, so a write under
// another key would show.
TEST_F(SaveKeysTest, WritesGoToTheStoreUnderTheBuiltKey) {
  SaveKeys::TotalCoin().Set(250);
  SaveKeys::VolumeMusic().Set(0.25f);
  SaveKeys::HeroOpened(HeroType::Thor).Set(1);
  EXPECT_EQ(PlayerPrefs::GetInt("total-coin", 0), 250);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume-music", 1.0f), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetInt("hero-opened-Thor", 0), 1);
}

// Writing pet-opened-Tiger leaves pet-opened-10 at 0, and the watch count by number leaves the ads
// count by name at 0. Code that reads a pet value must therefore use the same form as the code
// that wrote it.
TEST_F(SaveKeysTest, ThePetKeyFormsAreSeparate) {
  SaveKeys::PetOpenedByName(PetTypes::Tiger).Set(1);
  EXPECT_EQ(SaveKeys::PetOpenedByName(PetTypes::Tiger).Get(), 1);
  EXPECT_EQ(SaveKeys::PetOpenedByNumber(PetTypes::Tiger).Get(), 0);
  SaveKeys::PetWatchAdsByNumber(PetTypes::Tiger).Set(2);
  EXPECT_EQ(SaveKeys::PetAdsByName(PetTypes::Tiger).Get(), 0);
}

TEST_F(SaveKeysTest, KeysAreCaseSensitive) {
  SaveKeys::HeroOpened(HeroType::BatMan).Set(1);
  // No such key was written, so the read falls back to the 0 passed in.
  EXPECT_EQ(PlayerPrefs::GetInt("hero-opened-Batman", 0), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("hero-opened-BatMan", 0), 1);
}

TEST_F(SaveKeysTest, WrittenDatesReadBackExactly) {
  // A leap day, the last second of a day, a year's end and both ends of the DateTime range, where
  // a slip in the text form would show first.
  const DateTime cases[] = {At(2024, 2, 29, 23, 59, 59), At(1999, 12, 31, 0, 0, 0), At(2031, 1, 1, 12, 0, 1),
                            DateTime::Min(), DateTime::Max()};
  for (const DateTime& when : cases) {
    SaveKeys::NextFreeSpin().Set(when);
    EXPECT_EQ(SaveKeys::NextFreeSpin().Get(), when) << when.ToString();
    EXPECT_EQ(PlayerPrefs::GetString("next-free-spin"), SaveKeys::DateText(when));
  }
  // WriteDate takes the key as text. The stored form has a T between date and time, two digits for
  // each small field and no time zone.
  SaveKeys::WriteDate("day-received", At(2024, 6, 1, 0, 0, 0));
  EXPECT_EQ(PlayerPrefs::GetString("day-received"), "2024-06-01T00:00:00");
}

TEST_F(SaveKeysTest, UnparsableDateTextReadsAsNoDateAndIsLoggedOnce) {
  // Among these are a day that does not exist (30 February), a date without a time and a time with
  // a trailing Z. The short 2024-06-01 stands before the longer text that contains it: the capture
  // is kept through the loop, so in the other order the longer text's warning could be counted for
  // the short one too.
  const char* bad[] = {"6/1/2024 3:00:00 PM", "01.06.2024 15:00:00",  "2024-02-30T00:00:00",
                       "2024-06-01",          "2024-06-01T15:00:00Z", "garbage"};
  LogCapture capture;
  for (const char* text : bad) {
    PlayerPrefs::SetString("ngay-choi-game", text);
    EXPECT_EQ(SaveKeys::LastPlayDay().Get(), std::nullopt) << text;
    // The second read of the same text must add no warning, which the count of 1 below checks.
    EXPECT_EQ(SaveKeys::LastPlayDay().Get(), std::nullopt) << text;
    EXPECT_EQ(capture.Count(text, LogLevel::Warning), 1) << text;
    EXPECT_TRUE(capture.Contains("ngay-choi-game"));
  }
  // An empty text is simply "never written": nothing to report.
  capture.Clear();
  PlayerPrefs::SetString("ngay-choi-game", "");
  EXPECT_EQ(SaveKeys::ReadDate("ngay-choi-game"), std::nullopt);
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(SaveKeysTest, ADateKeyHoldingAnotherTypeReadsAsNoDate) {
  // An int under a date key, as a damaged save might hold, reads like a date that was never
  // written.
  PlayerPrefs::SetInt("day-received", 5);
  EXPECT_EQ(SaveKeys::DayReceived().Get(), std::nullopt);
}
