#pragma once
#include <cstdint>
#include <string>
#include <set>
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
// Every Set is committed before it returns (see StoreDurability), except inside a batch: between
// BeginBatch and the matching EndBatch (or the life of a StoreBatch) writes are held and then
// committed together in one transaction, so a change of several keys (the end of a level, a
// purchase, a reward) is saved whole or not at all. Values are also kept in memory, so reads
// never touch the disk. Reading a missing key, or a key stored with another type, gives the
// caller's default. Keys are arbitrary byte strings, case-sensitive.
//
// A file that SQLite reports as corrupt or not a database (or that holds another program's
// tables, or is not a file) is never overwritten: the rows that can still be read are saved,
// the file is renamed to "settings.db.corrupt-YYYYMMDD-HHMMSS" (plus "-1", "-2", ... if that
// name is taken) with its "-wal"/"-journal" companions, one error is logged, and a fresh store
// starts with the saved rows.
//
// Any other failure (a full disk, an I/O error, a read-only file, a file-size limit, a lock)
// keeps the file as it is: the values it holds are read if they can be, play goes on with the
// values in memory, one line is logged, and the unsaved keys are written again later (at later
// writes, backing off, and at every Flush and Close).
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
  // Closes the file (writing unsaved keys first); values stay readable in memory. Safe to call
  // when not open.
  void Close();
  // Makes every completed write safe against power loss too (folds the log into the file and
  // flushes both to disk; a few milliseconds). For the engine to call when the app is paused,
  // sent to the background or quits; not needed for a crash or kill. Also retries unsaved keys.
  void Flush();
  // Holds writes until the matching EndBatch, then commits them in one transaction. Nests: only
  // the outermost EndBatch commits. Reads see the new values at once. Prefer StoreBatch.
  void BeginBatch();
  void EndBatch();
  // Number of keys changed in memory but not yet committed to the file (a failed or held write).
  int unsavedCount() const { return static_cast<int>(_dirty.size()); }
  // The SQLite VFS to open the file with (tests inject disk faults through one); "" = default.
  void SetVfs(std::string name) { _vfs = std::move(name); }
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
  // How many writes reached the file so far (commits and deletions): a caller that must copy the
  // file elsewhere after each change (a browser's storage) compares it between frames.
  unsigned long long commits() const { return _commits; }

 private:
  enum class Failure : std::uint8_t { None, Unreadable, Unavailable };
  using ValueMap = std::unordered_map<std::string, SettingValue>;

  Failure TryOpen(std::string& reason, ValueMap& values);
  bool LoadValues(sqlite3* db, ValueMap& values, std::string& reason, bool warn);
  void Salvage(ValueMap& values);
  void ReadWhatCan(ValueMap& values);
  bool MoveAside(const std::string& reason, int salvaged);
  void CloseDb();
  void Write(const std::string& key, const SettingValue& value);
  // Commits every unsaved key in one transaction; false (values kept unsaved) on failure.
  bool CommitDirty(bool force);
  bool TryReopen();

  sqlite3* _db = nullptr;
  sqlite3_stmt* _upsert = nullptr;
  sqlite3_stmt* _delete = nullptr;
  std::unordered_map<std::string, SettingValue> _values;
  std::set<std::string> _dirty;
  std::string _path;
  std::string _movedAside;
  std::string _vfs;
  StoreDurability _durability = StoreDurability::ProcessCrash;
  int _batchDepth = 0;
  // After a failure, later writes retry only every 1, 2, 4, ... 64 writes.
  int _failures = 0;
  int _skipsLeft = 0;
  bool _openFailed = false;
  bool _retryOpen = false;
  bool _warnedNotSaved = false;
  bool _warnedWriteFailed = false;
  unsigned long long _commits = 0;
};
