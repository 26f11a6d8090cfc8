/*
 * Exercises SettingsStore against real files in a temporary folder: values are set, the store is
 * closed and a second store opened on the same folder shows what reached the disk. The damage
 * tests rewrite the database file between those two steps and expect the bad file to be renamed,
 * its bytes kept, and a working store put in its place. A simulated clock fixes the timestamp in
 * the renamed file's name, and LogCapture counts the lines logged, so it has to exist before the
 * Open it watches.
 */
#include "store/SettingsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "TempFolder.h"
#include "core/LocalClock.h"
#include "core/LogCapture.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the comparison byte for byte. A file that cannot be opened reads as an empty
// string.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Runs a linear congruential generator, so the same size and seed give the same bytes on every
// run. Unsigned overflow wraps by definition. Seed 1 steps to 1103527590; shifted right by 16 that
// is 0x41C6, so the first byte is 0xC6.
std::string Garbage(std::size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) {
    seed = seed * 1103515245u + 12345u;
    bytes[i] = static_cast<char>(seed >> 16);
  }
  return bytes;
}

// The store's file has to go first, because sqlite3_open would otherwise open it and add the new
// table beside the store's own.
void OtherProgramsDatabase(const fs::path& db, const char* createSql) {
  fs::remove(db);
  sqlite3* other = nullptr;
  sqlite3_open(db.c_str(), &other);
  sqlite3_exec(other, createSql, nullptr, nullptr, nullptr);
  sqlite3_close(other);
}

class SettingsStoreTest : public ::testing::Test {
 protected:
  // Moved-aside files carry the local time in their name; this instant becomes the suffix
  // 20240601-102030 that the tests expect.
  void SetUp() override { LocalClock::UseSimulated(DateTime::Parse("2024-06-01T10:20:30").value()); }
  void TearDown() override { LocalClock::UseReal(); }

  // Writes a healthy store with 300 keys and closes it.
  void WriteHealthyStore() {
    SettingsStore store;
    ASSERT_TRUE(store.Open(dir.str()));
    // 300 values of 200 bytes make at least 60000 bytes, so the file is long enough for damage at
    // fixed offsets such as 4096 and 8192.
    for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'x'));
    store.Close();
  }

  TempFolder dir;
};

}  // namespace

TEST_F(SettingsStoreTest, ReopenKeepsValuesOfEveryType) {
  // The explicit length is needed: built from the literal alone, the string would end at the NUL
  // and hold only "a".
  const std::string withNul("a\0b", 3);
  {
    SettingsStore store;
    ASSERT_TRUE(store.Open(dir.str()));
    store.SetInt("level", 46);
    store.SetInt("min", INT_MIN);
    store.SetInt("max", INT_MAX);
    store.SetFloat("volume-sound", 0.1f);
    store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    store.SetFloat("negative-zero", -0.0f);
    store.SetString("day-received", "2024-06-01T10:20:30");
    store.SetString("empty", "");
    store.SetString("unicode", "Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t");
    store.SetString("nul", withNul);
    // The second write replaces the type along with the value, so an integer read afterwards gets
    // its default.
    store.SetInt("changes-type", 5);
    store.SetString("changes-type", "now text");
    store.SetInt("overwritten", 1);
    store.SetInt("overwritten", 2);
  }
  SettingsStore store;
  ASSERT_TRUE(store.Open(dir.str()));
  EXPECT_TRUE(store.movedAsidePath().empty());
  EXPECT_EQ(store.GetInt("level"), 46);
  EXPECT_EQ(store.GetInt("min"), INT_MIN);
  EXPECT_EQ(store.GetInt("max"), INT_MAX);
  EXPECT_EQ(store.GetFloat("volume-sound"), 0.1f);
  EXPECT_EQ(store.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  // Negative zero compares equal to zero, so only the sign bit can show that it survived. The
  // positive default makes a missing key fail too.
  EXPECT_TRUE(std::signbit(store.GetFloat("negative-zero", 1.0f)));
  EXPECT_EQ(store.GetString("day-received"), "2024-06-01T10:20:30");
  EXPECT_TRUE(store.HasKey("empty"));
  // A stored empty string is a value, not a missing key, so the default must not be returned.
  EXPECT_EQ(store.GetString("empty", "default"), "");
  EXPECT_EQ(store.GetString("unicode"), "Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t");
  EXPECT_EQ(store.GetString("nul"), withNul);
  EXPECT_EQ(store.GetString("changes-type"), "now text");
  EXPECT_EQ(store.GetInt("changes-type", -1), -1);
  EXPECT_EQ(store.GetInt("overwritten"), 2);
  // Fourteen writes go to twelve distinct keys, because two keys are written twice.
  EXPECT_EQ(store.Keys().size(), 12u);
  EXPECT_TRUE(store.CheckIntegrity());
}

TEST_F(SettingsStoreTest, MissingKeyReadsAsTheCallersDefault) {
  SettingsStore store;
  ASSERT_TRUE(store.Open(dir.str()));
  EXPECT_EQ(store.GetInt("total-coin", 100), 100);
  EXPECT_EQ(store.GetInt("level"), 0);
  EXPECT_EQ(store.GetFloat("volume-music", 1.0f), 1.0f);
  EXPECT_EQ(store.GetString("next-free-spin"), "");
  EXPECT_EQ(store.GetString("next-free-spin", "x"), "x");
  EXPECT_FALSE(store.HasKey("level"));
}

TEST_F(SettingsStoreTest, TypeMismatchReadsAsTheDefaultBeforeAndAfterReopen) {
  // The first pass reads values just set through the same object; the second writes nothing and
  // reads what the file gave back.
  for (int pass = 0; pass < 2; ++pass) {
    SettingsStore store;
    ASSERT_TRUE(store.Open(dir.str()));
    if (pass == 0) {
      store.SetString("s", "12");
      store.SetInt("i", 12);
      store.SetFloat("f", 12.0f);
    }
    // No conversion takes place, even though the text "12" would parse as a number.
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetString("f"), "");
    EXPECT_EQ(store.GetString("s"), "12");
    EXPECT_EQ(store.GetInt("i"), 12);
    EXPECT_EQ(store.GetFloat("f"), 12.0f);
  }
}

TEST_F(SettingsStoreTest, KeysAreStoredLiterally) {
  // The keys mix SQL quoting, LIKE wildcards, a parameter marker, an empty key, two names
  // differing only in case, and two that match up to an embedded NUL. The lengths 10 and 9 count
  // that NUL, which a plain literal would stop at.
  const std::vector<std::string> keys = {
      "a'b",
      "\"quoted\"",
      "x'); DROP TABLE settings; --",
      "' OR '1'='1",
      "",
      "with space",
      "%",
      "_",
      "?1",
      "hero-opened-BatMan",
      "hero-opened-Batman",
      std::string("nul\0inside", 10),
      std::string("nul\0other", 9),
      "\xE2\x9C\x93",
  };
  {
    SettingsStore store;
    ASSERT_TRUE(store.Open(dir.str()));
    // Values start at 1 because GetInt returns 0 for a missing key, which would hide a lost first
    // entry.
    for (std::size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<int>(i) + 1);
  }
  SettingsStore store;
  ASSERT_TRUE(store.Open(dir.str()));
  std::vector<std::string> sorted = keys;
  std::sort(sorted.begin(), sorted.end());
  // Keys must come back in byte order. std::string compares characters as unsigned, so the key
  // starting with 0xE2 sorts after the ASCII ones.
  EXPECT_EQ(store.Keys(), sorted);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(store.GetInt(keys[i]), static_cast<int>(i) + 1) << keys[i];
  }
  // This would be found if the two keys containing a NUL had been cut off at it.
  EXPECT_FALSE(store.HasKey("nul"));
  EXPECT_TRUE(store.CheckIntegrity());
}

TEST_F(SettingsStoreTest, DeleteKeyIsPersisted) {
  {
    SettingsStore store;
    ASSERT_TRUE(store.Open(dir.str()));
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.DeleteKey("a");
    // Deleting an absent key must leave the others as they are.
    store.DeleteKey("never-written");
  }
  SettingsStore store;
  ASSERT_TRUE(store.Open(dir.str()));
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.GetInt("b"), 2);
}

// Each kind of damage must be moved aside untouched, reported once, and replaced by a fresh store.
TEST_F(SettingsStoreTest, UnreadableFileIsMovedAsideAndAFreshStoreStarts) {
  struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
  };
  const Damage damages[] = {
      {"garbage bytes", [](const fs::path& db) { WriteBytes(db, Garbage(5000, 1)); }},
      {"short garbage", [](const fs::path& db) { WriteBytes(db, "not a database"); }},
      {"truncated", [](const fs::path& db) { fs::resize_file(db, fs::file_size(db) / 2 + 100); }},
      {"damaged page",
       [](const fs::path& db) {
         // Bytes 4096 to 8191 are replaced, so the file header stays intact and the damage shows
         // only when later content is read.
         std::string bytes = ReadBytes(db);
         const std::string junk = Garbage(4096, 7);
         bytes.replace(4096, 4096, junk);
         WriteBytes(db, bytes);
       }},
      {"damaged header",
       [](const fs::path& db) {
         std::string bytes = ReadBytes(db);
         // SQLite files begin with the 16 bytes "SQLite format 3" and a NUL. Changing the 3 to a 2
         // spoils only that signature; the content behind it is unchanged.
         bytes.replace(0, 16, "SQLite format 2\0", 16);
         WriteBytes(db, bytes);
       }},
      {"another program's table of the same name",
       [](const fs::path& db) {
         // A valid database whose table has the expected name but other columns, so checking the
         // name alone would not tell it apart.
         OtherProgramsDatabase(db, "CREATE TABLE settings(id INTEGER PRIMARY KEY, name TEXT)");
       }},
      {"another program's tables",
       [](const fs::path& db) {
         OtherProgramsDatabase(db, "CREATE TABLE scores(id INTEGER PRIMARY KEY, points INT)");
       }},
      {"a folder in its place",
       [](const fs::path& db) {
         fs::remove(db);
         // The inner folder makes the obstacle non-empty, so it cannot be cleared by removing an
         // empty directory.
         fs::create_directories(db / "inside");
       }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    // Each case starts in an empty folder; a file moved aside by the previous case would otherwise
    // take the expected name.
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
    WriteHealthyStore();
    damage.apply(dir.db());
    const bool folder = fs::is_directory(dir.db());
    // A folder has no bytes to compare, so for that case only the existence of the moved entry is
    // checked.
    const std::string before = folder ? "" : ReadBytes(dir.db());

    LogCapture capture;
    SettingsStore store;
    ASSERT_TRUE(store.Open(dir.str()));
    const fs::path aside = dir.path() / "settings.db.corrupt-20240601-102030";
    EXPECT_EQ(store.movedAsidePath(), aside.string());
    EXPECT_TRUE(fs::exists(aside));
    if (!folder) {
      EXPECT_TRUE(ReadBytes(aside) == before) << "the moved-aside file was changed";
    }
    EXPECT_EQ(capture.Count("moved it to " + aside.string(), LogLevel::Error), 1);
    // Together with the count above, this shows that the error is the only line captured.
    EXPECT_EQ(capture.Lines().size(), 1u);

    // Nothing is made up: a key kept from the damaged file holds its written value.
    for (const std::string& key : store.Keys()) EXPECT_EQ(store.GetString(key), std::string(200, 'x')) << key;
    store.SetInt("level", 3);
    store.Close();
    // Opening once more shows that the replacement is itself a sound store and is not moved aside
    // in turn.
    SettingsStore again;
    ASSERT_TRUE(again.Open(dir.str()));
    EXPECT_EQ(again.GetInt("level"), 3);
    EXPECT_TRUE(again.movedAsidePath().empty());
  }
}

TEST_F(SettingsStoreTest, ASecondCorruptionNeverOverwritesTheFirstMovedAsideFile) {
  const std::string first = Garbage(3000, 11);
  const std::string second = Garbage(3000, 12);
  const std::string third = Garbage(3000, 13);
  const fs::path base = dir.path() / "settings.db.corrupt-20240601-102030";
  LogCapture capture;
  // The clock stands still, so all three files want the same name and the later ones must take the
  // suffixes -1 and -2.
  std::vector<std::pair<std::string, fs::path>> expected = {
      {first, base}, {second, base.string() + "-1"}, {third, base.string() + "-2"}};
  for (const auto& [bytes, aside] : expected) {
    // The store opened in the previous round is already destroyed, so its fresh file can be
    // overwritten with the next garbage.
    WriteBytes(dir.db(), bytes);
    SettingsStore store;
    ASSERT_TRUE(store.Open(dir.str()));
    EXPECT_EQ(store.movedAsidePath(), aside.string());
  }
  // Compared only after all three moves, so that a later move overwriting an earlier file would
  // show.
  for (const auto& [bytes, aside] : expected) EXPECT_TRUE(ReadBytes(aside) == bytes) << aside;
  EXPECT_EQ(capture.Count("moved it to", LogLevel::Error), 3);
}

TEST_F(SettingsStoreTest, UnreadableFileMovesAsideWithItsWriteAheadLogUntouched) {
  // The files of a store whose last writes are still in its "-wal" file, as a killed process
  // leaves them, with the main file then damaged.
  WriteHealthyStore();
  TempFolder copy;
  {
    SettingsStore store;
    ASSERT_TRUE(store.Open(dir.str()));
    store.SetInt("in-the-log", 1);
    // Copied while the store is open, because closing the last connection normally folds the log
    // into the main file and deletes it.
    fs::copy_file(dir.db(), copy.db());
    fs::copy_file(dir.path() / "settings.db-wal", copy.path() / "settings.db-wal");
  }
  std::string damaged = ReadBytes(copy.db());
  // Everything from byte 8192 on becomes garbage of the same length, so the file size and the
  // header still look right.
  damaged.replace(8192, damaged.size() - 8192, Garbage(damaged.size() - 8192, 3));
  WriteBytes(copy.db(), damaged);
  const std::string wal = ReadBytes(copy.path() / "settings.db-wal");
  ASSERT_FALSE(wal.empty());

  LogCapture capture;
  SettingsStore store;
  ASSERT_TRUE(store.Open(copy.str()));
  const std::string aside = store.movedAsidePath();
  ASSERT_FALSE(aside.empty());
  EXPECT_TRUE(ReadBytes(aside) == damaged) << "the moved-aside file was changed";
  EXPECT_TRUE(ReadBytes(aside + "-wal") == wal) << "the moved-aside log was changed";
  // Rows still readable are kept, each with its written value.
  for (const std::string& key : store.Keys()) {
    // This key was written as an integer and may be recovered or not, but if it is present it must
    // hold 1.
    if (key == "in-the-log") {
      EXPECT_EQ(store.GetInt(key), 1);
    } else {
      EXPECT_EQ(store.GetString(key), std::string(200, 'x')) << key;
    }
  }
  store.SetInt("fresh", 1);
  EXPECT_TRUE(store.CheckIntegrity());
}

TEST_F(SettingsStoreTest, WithoutAFileValuesStayInMemoryAndOneWarningIsLogged) {
  // A regular file where the folder should be: nothing can be created there.
  WriteBytes(dir.path() / "blocker", "x");
  LogCapture capture;
  SettingsStore store;
  EXPECT_FALSE(store.Open((dir.path() / "blocker" / "data").string()));
  EXPECT_FALSE(store.isOpen());
  // A failed Open must not stop the object from taking writes and answering reads.
  store.SetInt("level", 4);
  store.SetString("name", "x");
  EXPECT_EQ(store.GetInt("level"), 4);
  EXPECT_EQ(capture.Count("cannot create folder", LogLevel::Error), 1);
  EXPECT_EQ(capture.Count("kept in memory only", LogLevel::Warning), 1);
  EXPECT_FALSE(fs::exists(dir.path() / "blocker" / "data"));
}

TEST_F(SettingsStoreTest, FlushPutsEveryWriteInTheMainFile) {
  SettingsStore store;
  ASSERT_TRUE(store.Open(dir.str()));
  store.SetInt("level", 8);
  store.SetString("day-received", "2024-06-01T10:20:30");
  store.Flush();
  // The main file alone, without its log, must now hold the writes.
  TempFolder copy;
  // The first store is still open at this point, so the copy shows the work of Flush and not of a
  // close.
  fs::copy_file(dir.db(), copy.db());
  SettingsStore fromFile;
  ASSERT_TRUE(fromFile.Open(copy.str()));
  EXPECT_EQ(fromFile.GetInt("level"), 8);
  EXPECT_EQ(fromFile.GetString("day-received"), "2024-06-01T10:20:30");
}

TEST_F(SettingsStoreTest, ClosedStoreKeepsItsValuesReadable) {
  SettingsStore store;
  ASSERT_TRUE(store.Open(dir.str()));
  store.SetInt("level", 9);
  store.Close();
  // Reads after Close can no longer depend on the database, so the values must have stayed in
  // memory.
  EXPECT_EQ(store.GetInt("level"), 9);
  store.Close();  // twice is harmless
}
