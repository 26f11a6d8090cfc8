// The store on a failing disk: a healthy file is never moved aside, play goes on with the values
// in memory, and unsaved keys are written once the disk works again. Faults come from the
// "faulty" SQLite VFS of the test support.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "FaultyVfs.h"
#include "TempFolder.h"
#include "core/LogCapture.h"
#include "store/SettingsStore.h"
#include "store/StoreBatch.h"

namespace fs = std::filesystem;

namespace {

class StoreFaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FaultyVfs::Install();
    FaultyVfs::Reset();
  }
  void TearDown() override { FaultyVfs::Reset(); }

  // A player's progress, written by a healthy store; optionally left in rollback-journal mode,
  // as a file copied from elsewhere or written by an older build is.
  void WriteProgress(bool walMode) {
    {
      SettingsStore store;
      ASSERT_TRUE(store.Open(dir.str()));
      store.SetInt("level", 12);
      store.SetInt("total-coin", 4321);
      store.SetInt("hero-opened-Ninja", 1);
    }
    if (!walMode) {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(dir.db().c_str(), &db), SQLITE_OK);
      sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
      sqlite3_close(db);
      ASSERT_FALSE(fs::exists(dir.path() / "settings.db-wal"));
    }
  }

  // What a healthy store reads from the folder now.
  void ExpectSaved(int level, int coins) {
    FaultyVfs::Reset();
    SettingsStore store;
    ASSERT_TRUE(store.Open(dir.str()));
    EXPECT_TRUE(store.movedAsidePath().empty());
    EXPECT_EQ(store.GetInt("level"), level);
    EXPECT_EQ(store.GetInt("total-coin"), coins);
    EXPECT_EQ(store.GetInt("hero-opened-Ninja"), 1);
  }

  bool AnythingMovedAside() const {
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      if (entry.path().filename().string().find("corrupt") != std::string::npos) return true;
    }
    return false;
  }

  TempFolder dir;
};

}  // namespace

TEST_F(StoreFaultTest, AFailingDiskAtOpenKeepsTheFileAndItsValues) {
  struct Case {
    const char* name;
    bool walMode;
    void (*fault)();
  };
  const Case cases[] = {
      {"read-only file not in WAL mode", false, [] { FaultyVfs::ReadOnly(); }},
      {"read-only file in WAL mode", true, [] { FaultyVfs::ReadOnly(); }},
      {"I/O error on write", false, [] { FaultyVfs::FailWrites(SQLITE_IOERR_WRITE); }},
      {"disk full", false, [] { FaultyVfs::FailWrites(SQLITE_FULL); }},
      {"disk full in WAL mode", true, [] { FaultyVfs::FailWrites(SQLITE_FULL); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
    WriteProgress(c.walMode);
    c.fault();
    LogCapture capture;
    {
      SettingsStore store;
      store.SetVfs(FaultyVfs::kName);
      store.Open(dir.str());
      EXPECT_TRUE(store.movedAsidePath().empty());
      EXPECT_FALSE(AnythingMovedAside());
      // Play goes on with the saved values.
      EXPECT_EQ(store.GetInt("level"), 12);
      EXPECT_EQ(store.GetInt("total-coin"), 4321);
      EXPECT_EQ(store.GetInt("hero-opened-Ninja"), 1);
      store.SetInt("level", 13);
      store.SetInt("total-coin", 4400);
      EXPECT_EQ(store.GetInt("level"), 13);
      EXPECT_EQ(store.unsavedCount(), 2);
      EXPECT_EQ(capture.Count("settings store", LogLevel::Error), 1) << "one line says the store is not saved";
      // The disk comes back before the game quits: closing saves what was held.
      FaultyVfs::Reset();
    }
    ExpectSaved(13, 4400);
  }
}

TEST_F(StoreFaultTest, AWriteThatFailsIsRetriedWithTheNextOnes) {
  WriteProgress(true);
  SettingsStore store;
  store.SetVfs(FaultyVfs::kName);
  ASSERT_TRUE(store.Open(dir.str()));
  LogCapture capture;
  FaultyVfs::FailWrites(SQLITE_FULL);
  store.SetInt("total-coin", 5000);
  store.SetInt("total-coin", 5100);
  EXPECT_EQ(store.unsavedCount(), 1);
  EXPECT_EQ(capture.Count("failed", LogLevel::Error), 1);
  FaultyVfs::Reset();
  // Later writes back off after failures; enough of them reach the disk again.
  for (int i = 0; i < 8 && store.unsavedCount() > 0; ++i) store.SetInt("level", 14);
  EXPECT_EQ(store.unsavedCount(), 0);
  EXPECT_EQ(capture.Count("saved again", LogLevel::Info), 1);
  // A kill now loses nothing: the file alone holds both.
  SettingsStore other;
  ASSERT_TRUE(other.Open(dir.str()));
  EXPECT_EQ(other.GetInt("total-coin"), 5100);
  EXPECT_EQ(other.GetInt("level"), 14);
}

TEST_F(StoreFaultTest, ABatchCommitsItsKeysTogetherOrNotAtAll) {
  WriteProgress(true);
  {
    SettingsStore store;
    store.SetVfs(FaultyVfs::kName);
    ASSERT_TRUE(store.Open(dir.str()));
    // The disk fails after the first commit: a batch is that one commit.
    FaultyVfs::FailAfterCommits(1, SQLITE_IOERR_WRITE);
    {
      StoreBatch batch(store);
      store.SetInt("level", 13);
      EXPECT_EQ(store.GetInt("level"), 13) << "reads see a batch's writes at once";
      {
        StoreBatch inner(store);
        store.SetInt("total-coin", 4426);
      }
      EXPECT_EQ(FaultyVfs::commits(), 0) << "an inner batch does not commit";
    }
    EXPECT_EQ(FaultyVfs::commits(), 1);
    EXPECT_EQ(store.unsavedCount(), 0);
    // The next change fails as a whole.
    {
      StoreBatch batch(store);
      store.SetInt("level", 14);
      store.SetInt("total-coin", 4500);
    }
    EXPECT_EQ(store.unsavedCount(), 2);
    // Killed here: nothing of the second change reaches the file.
    sqlite3* copy = nullptr;
    ASSERT_EQ(sqlite3_open(dir.db().c_str(), &copy), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(copy, "SELECT value FROM settings WHERE key IN ('level', 'total-coin') ORDER BY key DESC", -1,
                       &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 4426);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 13);
    sqlite3_finalize(stmt);
    sqlite3_close(copy);
    FaultyVfs::Reset();
  }
  ExpectSaved(14, 4500);
}

TEST_F(StoreFaultTest, AFilePageShortKeepsEveryRowStillReadable) {
  {
    SettingsStore store;
    ASSERT_TRUE(store.Open(dir.str()));
    StoreBatch batch(store);
    for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(1000 + i), std::string(100, 'a' + i % 26));
  }
  const auto size = fs::file_size(dir.db());
  ASSERT_GT(size, 8u * 4096u);
  fs::resize_file(dir.db(), size - 4096);

  LogCapture capture;
  SettingsStore store;
  ASSERT_TRUE(store.Open(dir.str()));
  EXPECT_FALSE(store.movedAsidePath().empty());
  const auto keys = store.Keys();
  // One page of about 35 rows is lost; every row read is right.
  EXPECT_GE(keys.size(), 340u);
  EXPECT_LT(keys.size(), 400u);
  for (const std::string& key : keys) {
    const int i = std::stoi(key.substr(3)) - 1000;
    EXPECT_EQ(store.GetString(key), std::string(100, 'a' + i % 26)) << key;
  }
  EXPECT_TRUE(store.CheckIntegrity());
  EXPECT_EQ(capture.Count(std::to_string(keys.size()) + " value(s) still readable", LogLevel::Error), 1);
  store.Close();
  SettingsStore again;
  ASSERT_TRUE(again.Open(dir.str()));
  EXPECT_EQ(again.Keys(), keys) << "the saved rows are in the new file";
}
