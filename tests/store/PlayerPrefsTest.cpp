/*
 * Checks that PlayerPrefs reads and writes through the store currently set, and falls back to
 * values in memory when none is set. That state is static and shared by the whole process, so the
 * fixture clears both the store pointer and the memory values around each test. The DataFolder
 * tests cover how a given or empty argument becomes a folder that exists on disk.
 */
#include "store/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "store/DataFolder.h"
#include "store/SettingsStore.h"

namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::SetStore(nullptr);
    PlayerPrefs::ResetMemory();
  }
  void TearDown() override {
    PlayerPrefs::SetStore(nullptr);
    PlayerPrefs::ResetMemory();
  }
};

}  // namespace

TEST_F(PlayerPrefsTest, WithoutAStoreValuesLiveInMemoryWithTheSameReadRules) {
  EXPECT_EQ(PlayerPrefs::store(), nullptr);
  EXPECT_EQ(PlayerPrefs::GetInt("total-coin", 100), 100);
  EXPECT_EQ(PlayerPrefs::GetString("day-received"), "");
  PlayerPrefs::SetInt("level", 5);
  PlayerPrefs::SetFloat("volume-music", 0.25f);
  PlayerPrefs::SetString("day-received", "2024-06-01T00:00:00");
  EXPECT_EQ(PlayerPrefs::GetInt("level", 0), 5);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume-music", 1.0f), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("day-received"), "2024-06-01T00:00:00");
  EXPECT_EQ(PlayerPrefs::GetInt("day-received", 7), 7);  // stored as a string
  EXPECT_TRUE(PlayerPrefs::HasKey("level"));
  PlayerPrefs::ResetMemory();
  EXPECT_FALSE(PlayerPrefs::HasKey("level"));
}

TEST_F(PlayerPrefsTest, WritesGoToTheCurrentStoreAndSurviveReopen) {
  TempFolder dir;
  // Written before a store is set, so it must stay out of the store and reappear once the store is
  // detached.
  PlayerPrefs::SetInt("memory-only", 1);
  {
    SettingsStore store;
    ASSERT_TRUE(store.Open(dir.str()));
    PlayerPrefs::SetStore(&store);
    EXPECT_FALSE(PlayerPrefs::HasKey("memory-only"));
    PlayerPrefs::SetInt("level", 12);
    PlayerPrefs::SetFloat("volume-sound", 0.5f);
    PlayerPrefs::SetString("next-free-spin", "2024-06-01T13:00:00");
    // Detached while the store is still alive, so PlayerPrefs is not left pointing at a destroyed
    // object.
    PlayerPrefs::SetStore(nullptr);
  }
  EXPECT_EQ(PlayerPrefs::GetInt("memory-only"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("level"));
  SettingsStore reopened;
  ASSERT_TRUE(reopened.Open(dir.str()));
  EXPECT_EQ(reopened.GetInt("level"), 12);
  EXPECT_EQ(reopened.GetFloat("volume-sound"), 0.5f);
  EXPECT_EQ(reopened.GetString("next-free-spin"), "2024-06-01T13:00:00");
}

TEST(DataFolder, GivenFolderIsCreatedAndTrailingSlashesDropped) {
  TempFolder dir;
  const std::filesystem::path nested = dir.path() / "a" / "b";
  // Neither a nor b exists yet, so Resolve has to create both levels.
  EXPECT_EQ(DataFolder::Resolve(nested.string() + "//"), nested.string());
  EXPECT_TRUE(std::filesystem::is_directory(nested));
}

TEST(DataFolder, DefaultIsThePerUserFolderOfTheGame) {
  TempFolder dir;
  ::setenv("XDG_DATA_HOME", dir.str().c_str(), 1);
  const std::string resolved = DataFolder::Resolve("");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(resolved, (dir.path() / "stickrun").string());
  EXPECT_TRUE(std::filesystem::is_directory(resolved));
}

TEST(DataFolder, UncreatableFolderGivesEmpty) {
  TempFolder dir;
  { std::ofstream(dir.path() / "file") << "x"; }
  // A regular file stands where a parent folder is needed, so the result is empty.
  EXPECT_EQ(DataFolder::Resolve((dir.path() / "file" / "sub").string()), "");
}
