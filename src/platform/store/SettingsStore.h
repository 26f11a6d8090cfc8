#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A value in the settings store; the alternative held is its stored type.
using SettingValue = std::variant<int, float, std::string>;

// How far a completed write is guaranteed to survive.
enum class StoreDurability : std::uint8_t {
  // The write is in the operating system once Set returns: it survives a crash or kill of the
  // process. If the machine itself loses power, writes since the last Flush or automatic
  // checkpoint may be lost, but the file stays sound. Fast (tens of microseconds).
  ProcessCrash,
  // Each write is also flushed to the disk (fsync) before Set returns; survives power loss.
  // Costs a disk flush per write (about ten times slower here; far more on slow flash).
  PowerLoss,
};

// The persistent store of integers, floats and strings by key: one SQLite file,
// "settings.db", in the data folder.
//
// Every Set is committed before it returns (see StoreDurability). Values are also kept in
// memory, so reads never touch the disk. Reading a missing key, or a key stored with another
// type, gives the caller's default. Keys are arbitrary byte strings, case-sensitive.
//
// A file that cannot be opened or fails its integrity check is never overwritten: it is renamed
// to "settings.db.corrupt-YYYYMMDD-HHMMSS" (plus "-1", "-2", ... if that name is taken), with
// its "-wal"/"-journal" companions, one error is logged, and a fresh store is started.
//
// When the store is not open (before Open, after Close, or if Open failed) it works as an
// in-memory map: values set are readable but not saved. Main thread only.
class SettingsStore {
 public:
  static constexpr const char* kFileName = "settings.db";

  SettingsStore() = default;
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Opens (creating if needed) dataDir/settings.db and loads its values. dataDir is created if
  // missing. Returns false (logged) if no store could be opened, e.g. an unwritable folder or a
  // file locked by another process; the store then stays in memory only.
  bool Open(const std::string& dataDir, StoreDurability durability = StoreDurability::ProcessCrash);
  // Closes the file; values stay readable in memory. Safe to call when not open.
  void Close();
  // Makes every completed write safe against power loss too (folds the log into the file and
  // flushes both to disk; a few milliseconds). For the engine to call when the app is paused,
  // sent to the background or quits; not needed for a crash or kill. No-op when not open.
  void Flush();
  bool isOpen() const { return _db != nullptr; }
  // Full path of the file; "" before the first Open.
  const std::string& path() const { return _path; }
  // Where the last Open moved an unreadable file; "" if it moved none.
  const std::string& movedAsidePath() const { return _movedAside; }

  int GetInt(const std::string& key, int def = 0) const;
  float GetFloat(const std::string& key, float def = 0.0f) const;
  std::string GetString(const std::string& key, std::string def = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  // Removes a key (tooling; the game never deletes).
  void DeleteKey(const std::string& key);

  // The value of a key with its type; null when absent.
  const SettingValue* Find(const std::string& key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
  }
  // Every key held, sorted (tooling, tests).
  std::vector<std::string> Keys() const;
  // Runs SQLite's full integrity check on the open file; false when not open or unsound.
  bool CheckIntegrity() const;

 private:
  enum class Failure : std::uint8_t { None, Unreadable, Unavailable };

  Failure TryOpen(StoreDurability durability, std::string& reason);
  bool LoadValues(std::string& reason);
  bool MoveAside(const std::string& reason);
  void CloseDb();
  void Write(const std::string& key, const SettingValue& value);

  sqlite3* _db = nullptr;
  sqlite3_stmt* _upsert = nullptr;
  sqlite3_stmt* _delete = nullptr;
  std::unordered_map<std::string, SettingValue> _values;
  std::string _path;
  std::string _movedAside;
  bool _openFailed = false;
  bool _warnedNotSaved = false;
  bool _warnedWriteFailed = false;
};
