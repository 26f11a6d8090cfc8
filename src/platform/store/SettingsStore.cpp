#include "store/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>

#include "core/LocalClock.h"
#include "core/Log.h"

namespace {

namespace fs = std::filesystem;

// Stored in the "type" column next to each value.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;

constexpr int kSchemaVersion = 1;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value"
    ") WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kSelectAll = "SELECT key, type, value FROM settings";
// Any table but ours means the file belongs to something else.
constexpr const char* kForeignTable =
    "SELECT name FROM sqlite_schema WHERE type = 'table' AND name <> 'settings' LIMIT 1";
constexpr const char* kOurTable = "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'settings'";

std::string ErrorText(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  if (db) {
    const char* message = sqlite3_errmsg(db);
    if (message && text != message) text += std::string(": ") + message;
  }
  return text;
}

// Runs a statement that returns at most one text row; the row lands in result.
int ExecOne(sqlite3* db, const char* sql, std::string* result) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    if (result) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      *result = text ? reinterpret_cast<const char*>(text) : "";
    }
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    rc = SQLITE_OK;
  }
  sqlite3_finalize(stmt);
  return rc;
}

// Only SQLite's own verdict on the contents makes a file unreadable; every other failure (a full
// disk, an I/O error, a read-only file, a lock, no memory) says nothing about them, and moving
// the file aside would hide a healthy store.
bool IsCorrupt(int rc) {
  const int primary = rc & 0xFF;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Reads one row of the settings table into values; false if its type or value is unknown or
// was clamped into the int range.
bool ReadRow(sqlite3_stmt* stmt, std::unordered_map<std::string, SettingValue>& values) {
  const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
  const int type = sqlite3_column_int(stmt, 1);
  const int storage = sqlite3_column_type(stmt, 2);
  if (type == kTypeInt && storage == SQLITE_INTEGER) {
    const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
    constexpr sqlite3_int64 kLo = std::numeric_limits<int>::min();
    constexpr sqlite3_int64 kHi = std::numeric_limits<int>::max();
    values[std::move(key)] = static_cast<int>(std::clamp(v, kLo, kHi));
    return v >= kLo && v <= kHi;
  }
  if (type == kTypeFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
    values[std::move(key)] = static_cast<float>(sqlite3_column_double(stmt, 2));
    return true;
  }
  if (type == kTypeFloat && storage == SQLITE_NULL) {
    // SQLite stores a NaN as NULL.
    values[std::move(key)] = std::numeric_limits<float>::quiet_NaN();
    return true;
  }
  if (type == kTypeString && storage == SQLITE_TEXT) {
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
    values[std::move(key)] = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)));
    return true;
  }
  return false;
}

void BindValue(sqlite3_stmt* upsert, const std::string& key, const SettingValue& value) {
  sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(upsert, 2, kTypeInt);
    sqlite3_bind_int(upsert, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    sqlite3_bind_int(upsert, 2, kTypeFloat);
    sqlite3_bind_double(upsert, 3, static_cast<double>(*f));
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_int(upsert, 2, kTypeString);
    sqlite3_bind_text(upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
}

std::string Stamp() {
  const DateTime now = LocalClock::Now();
  char text[32] = {};
  std::snprintf(text, sizeof(text), "%04d%02d%02d-%02d%02d%02d", now.year(), now.month(), now.day(), now.hour(),
                now.minute(), now.second());
  return text;
}

bool AnyExists(const std::string& base) {
  std::error_code ec;
  return fs::exists(base, ec) || fs::exists(base + "-wal", ec) || fs::exists(base + "-journal", ec) ||
         fs::exists(base + "-shm", ec);
}

}  // namespace

SettingsStore::~SettingsStore() { Close(); }

bool SettingsStore::Open(const std::string& dataDir, StoreDurability durability) {
  CloseDb();
  _values.clear();
  _dirty.clear();
  _movedAside.clear();
  _durability = durability;
  _batchDepth = 0;
  _failures = 0;
  _skipsLeft = 0;
  _openFailed = false;
  _retryOpen = false;
  _warnedNotSaved = false;
  _warnedWriteFailed = false;

  std::error_code ec;
  fs::create_directories(dataDir, ec);
  _path = (fs::path(dataDir) / kFileName).string();
  if (ec) {
    Log::Error("settings store: cannot create folder ", dataDir, " (", ec.message(), "); settings are not saved");
    _openFailed = true;
    return false;
  }

  std::string reason;
  ValueMap values;
  Failure failure = TryOpen(reason, values);
  if (failure == Failure::Unreadable) {
    // values holds what could still be read of the damaged file.
    if (!MoveAside(reason, static_cast<int>(values.size()))) {
      _values = std::move(values);
      _openFailed = true;
      return false;
    }
    ValueMap fresh;
    failure = TryOpen(reason, fresh);
    _values = std::move(values);
    if (failure == Failure::None) {
      for (const auto& entry : _values) _dirty.insert(entry.first);
      CommitDirty(true);
      return true;
    }
  } else if (failure == Failure::None) {
    _values = std::move(values);
    return true;
  }
  if (failure == Failure::Unavailable) {
    ReadWhatCan(_values);
    Log::Error("settings store: cannot write ", _path, " (", reason, "); playing on with the ", _values.size(),
               " value(s) it holds in memory, saving is retried later");
    _openFailed = true;
    _retryOpen = true;
    _failures = 1;
    _warnedWriteFailed = true;
    return false;
  }
  Log::Error("settings store: cannot open ", _path, " (", reason, "); settings are not saved");
  _openFailed = true;
  return false;
}

SettingsStore::Failure SettingsStore::TryOpen(std::string& reason, ValueMap& values) {
  values.clear();
  const auto close = [&](Failure kind) {
    CloseDb();
    return kind;
  };
  // A failure SQLite blames on the contents: what can still be read is saved first.
  const auto fail = [&](int rc, const std::string& what) {
    reason = what + ": " + ErrorText(_db, rc);
    if (!IsCorrupt(rc)) return close(Failure::Unavailable);
    if (_db) Salvage(values);
    return close(Failure::Unreadable);
  };

  const int openFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  int rc = sqlite3_open_v2(_path.c_str(), &_db, openFlags, _vfs.empty() ? nullptr : _vfs.c_str());
  if (rc != SQLITE_OK) {
    // Something that is not a file in its place (a folder) holds no store of ours.
    std::error_code ec;
    const bool notAFile = fs::exists(_path, ec) && !fs::is_regular_file(_path, ec);
    reason = "open: " + ErrorText(_db, rc);
    return close(notAFile || IsCorrupt(rc) ? Failure::Unreadable : Failure::Unavailable);
  }
  sqlite3_extended_result_codes(_db, 1);
  sqlite3_busy_timeout(_db, 2000);
  // SQLite opens a file it may not write read-only without a word; every write would fail.
  if (sqlite3_db_readonly(_db, "main") == 1) {
    reason = "the file is read-only";
    return close(Failure::Unavailable);
  }
  // Everything up to the first write only reads, and closing must not checkpoint a log into a
  // damaged file, so a file found unreadable is moved aside exactly as it was found.
  sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  std::string check;
  rc = ExecOne(_db, "PRAGMA quick_check", &check);
  if (rc != SQLITE_OK) return fail(rc, "integrity check");
  if (check != "ok") {
    reason = "integrity check: " + check;
    Salvage(values);
    return close(Failure::Unreadable);
  }
  std::string foreign;
  rc = ExecOne(_db, kForeignTable, &foreign);
  if (rc != SQLITE_OK) return fail(rc, "schema");
  if (!foreign.empty()) {
    reason = "holds a table \"" + foreign + "\" of another program";
    return close(Failure::Unreadable);
  }
  std::string ours;
  rc = ExecOne(_db, kOurTable, &ours);
  if (rc != SQLITE_OK) return fail(rc, "schema");
  if (ours != "0") {
    // Preparing only reads the schema: it fails if the table has other columns.
    sqlite3_stmt* probe = nullptr;
    rc = sqlite3_prepare_v2(_db, kUpsert, -1, &probe, nullptr);
    sqlite3_finalize(probe);
    if (rc != SQLITE_OK) {
      if (!IsCorrupt(rc)) {
        reason = "schema: a table \"settings\" of another program";
        return close(Failure::Unreadable);
      }
      return fail(rc, "schema");
    }
  }

  std::string mode;
  rc = ExecOne(_db, "PRAGMA journal_mode=WAL", &mode);
  if (rc != SQLITE_OK) return fail(rc, "journal mode");
  if (mode != "wal") {
    // Without WAL (e.g. a file system lacking shared memory) the rollback journal still commits
    // atomically; it is only slower.
    Log::Warning("settings store: write-ahead log unavailable for ", _path, " (journal mode ", mode, ")");
  }
  rc = ExecOne(_db, _durability == StoreDurability::PowerLoss ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL",
               nullptr);
  if (rc != SQLITE_OK) return fail(rc, "synchronous mode");

  rc = sqlite3_exec(_db, kCreateTable, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "create table");
  rc = sqlite3_prepare_v3(_db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &_upsert, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "prepare write");
  rc = sqlite3_prepare_v3(_db, kDelete, -1, SQLITE_PREPARE_PERSISTENT, &_delete, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "prepare delete");
  std::string version;
  rc = ExecOne(_db, "PRAGMA user_version", &version);
  if (rc != SQLITE_OK) return fail(rc, "schema version");
  if (version == "0") {
    const std::string sql = "PRAGMA user_version=" + std::to_string(kSchemaVersion);
    rc = sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "schema version");
  }

  if (!LoadValues(_db, values, reason, true)) {
    Salvage(values);
    return close(Failure::Unreadable);
  }
  // A sound store folds its log back into the file when closed.
  sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return Failure::None;
}

bool SettingsStore::LoadValues(sqlite3* db, ValueMap& values, std::string& reason, bool warn) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, kSelectAll, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    reason = "read: " + ErrorText(db, rc);
    return false;
  }
  int skipped = 0;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (!ReadRow(stmt, values)) ++skipped;
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    reason = "read: " + ErrorText(db, rc);
    return false;
  }
  if (skipped > 0 && warn) {
    Log::Warning("settings store: ", _path, ": ", skipped, " value(s) of an unknown type or out of range were ",
                 "ignored or clamped");
  }
  return true;
}

void SettingsStore::Salvage(ValueMap& values) {
  values.clear();
  if (!_db) return;
  // A file shorter than its header says is refused as a whole unless the schema is writable;
  // only reads follow. The table is ordered by key: reading from both ends reaches the rows on
  // either side of a damaged page. Each scan stops at its first error.
  sqlite3_exec(_db, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
  for (const char* sql : {"SELECT key, type, value FROM settings ORDER BY key",
                          "SELECT key, type, value FROM settings ORDER BY key DESC"}) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(_db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
      sqlite3_finalize(stmt);
      return;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) ReadRow(stmt, values);
    sqlite3_finalize(stmt);
  }
}

void SettingsStore::ReadWhatCan(ValueMap& values) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(_path.c_str(), &db, SQLITE_OPEN_READONLY, _vfs.empty() ? nullptr : _vfs.c_str()) == SQLITE_OK) {
    std::string reason;
    ValueMap read;
    if (LoadValues(db, read, reason, true)) values = std::move(read);
  }
  sqlite3_close(db);
}

bool SettingsStore::MoveAside(const std::string& reason, int salvaged) {
  const std::string base = _path + ".corrupt-" + Stamp();
  std::string target = base;
  for (int n = 1; AnyExists(target); ++n) target = base + "-" + std::to_string(n);

  // The log goes first: a stale log replayed onto the fresh file would bring back old pages.
  std::error_code ec;
  for (const char* suffix : {"-wal", "-journal"}) {
    if (fs::exists(_path + suffix, ec)) {
      fs::rename(_path + suffix, target + suffix, ec);
      if (ec) {
        Log::Error("settings store: ", _path, " is unreadable (", reason, ") and its ", suffix,
                   " file could not be moved aside (", ec.message(), "); settings are not saved");
        return false;
      }
    }
  }
  if (fs::exists(_path, ec)) {
    fs::rename(_path, target, ec);
    if (ec) {
      Log::Error("settings store: ", _path, " is unreadable (", reason, ") and could not be moved aside (",
                 ec.message(), "); settings are not saved");
      return false;
    }
  }
  // The shared-memory index holds no data; SQLite rebuilds it.
  fs::remove(_path + "-shm", ec);
  _movedAside = target;
  Log::Error("settings store: ", _path, " is unreadable (", reason, "); moved it to ", target,
             " and started a fresh store with the ", salvaged, " value(s) still readable in it");
  return true;
}

void SettingsStore::CloseDb() {
  if (_upsert) sqlite3_finalize(_upsert);
  if (_delete) sqlite3_finalize(_delete);
  _upsert = nullptr;
  _delete = nullptr;
  if (_db) sqlite3_close(_db);
  _db = nullptr;
}

void SettingsStore::Close() {
  CommitDirty(true);
  CloseDb();
  _dirty.clear();
  _retryOpen = false;
  _batchDepth = 0;
}

void SettingsStore::Flush() {
  CommitDirty(true);
  if (!_db) return;
  // A checkpoint syncs the log before copying it and the file after, whatever the sync mode.
  const int rc = sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
    Log::Once("settings.flush", LogLevel::Warning, "settings store: flushing ", _path, " failed (", ErrorText(_db, rc),
              ")");
  }
}

void SettingsStore::BeginBatch() { ++_batchDepth; }

void SettingsStore::EndBatch() {
  if (_batchDepth == 0) return;
  if (--_batchDepth == 0) CommitDirty(false);
}

int SettingsStore::GetInt(const std::string& key, int def) const {
  const auto it = _values.find(key);
  if (it == _values.end()) return def;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : def;
}

float SettingsStore::GetFloat(const std::string& key, float def) const {
  const auto it = _values.find(key);
  if (it == _values.end()) return def;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : def;
}

std::string SettingsStore::GetString(const std::string& key, std::string def) const {
  const auto it = _values.find(key);
  if (it == _values.end()) return def;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : def;
}

bool SettingsStore::HasKey(const std::string& key) const { return _values.count(key) > 0; }

void SettingsStore::SetInt(const std::string& key, int value) { Write(key, SettingValue(value)); }

void SettingsStore::SetFloat(const std::string& key, float value) { Write(key, SettingValue(value)); }

void SettingsStore::SetString(const std::string& key, const std::string& value) { Write(key, SettingValue(value)); }

void SettingsStore::Write(const std::string& key, const SettingValue& value) {
  _values[key] = value;
  if (!_db && !_retryOpen) {
    if (_openFailed && !_warnedNotSaved) {
      _warnedNotSaved = true;
      Log::Warning("settings store: not open; changes are kept in memory only");
    }
    return;
  }
  _dirty.insert(key);
  if (_batchDepth == 0) CommitDirty(false);
}

bool SettingsStore::TryReopen() {
  std::string reason;
  ValueMap fileValues;
  if (TryOpen(reason, fileValues) != Failure::None) return false;
  // The file is the truth for every key not changed since it failed.
  for (auto& [key, value] : fileValues) {
    if (!_dirty.count(key)) _values[key] = std::move(value);
  }
  _retryOpen = false;
  _openFailed = false;
  return true;
}

bool SettingsStore::CommitDirty(bool force) {
  if (_dirty.empty()) return true;
  if (!_db && !_retryOpen) return false;
  if (!force && _skipsLeft > 0) {
    --_skipsLeft;
    return false;
  }
  std::string reason;
  bool ok = _db || TryReopen();
  if (!ok) {
    reason = "reopen failed";
  } else {
    int rc = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (auto it = _dirty.begin(); rc == SQLITE_OK && it != _dirty.end(); ++it) {
      const auto value = _values.find(*it);
      if (value == _values.end()) continue;
      BindValue(_upsert, *it, value->second);
      rc = sqlite3_step(_upsert);
      if (rc == SQLITE_DONE) rc = SQLITE_OK;
      sqlite3_reset(_upsert);
      sqlite3_clear_bindings(_upsert);
    }
    // When COMMIT returns OK every change of the batch is in the log file, together.
    if (rc == SQLITE_OK) rc = sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      reason = ErrorText(_db, rc);
      if (!sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
      ok = false;
    }
  }
  if (!ok) {
    ++_failures;
    _skipsLeft = (1 << std::min(_failures - 1, 6)) - 1;
    if (!_warnedWriteFailed) {
      _warnedWriteFailed = true;
      Log::Error("settings store: writing ", _dirty.size(), " key(s) to ", _path, " failed (", reason,
                 "); playing on with the values in memory, saving is retried later (further failures are not "
                 "logged)");
    }
    return false;
  }
  if (_failures > 0) Log::Info("settings store: ", _path, " is saved again");
  ++_commits;
  _dirty.clear();
  _failures = 0;
  _skipsLeft = 0;
  _warnedWriteFailed = false;
  return true;
}

void SettingsStore::DeleteKey(const std::string& key) {
  _values.erase(key);
  _dirty.erase(key);
  if (!_db) return;
  sqlite3_bind_text(_delete, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  const int rc = sqlite3_step(_delete);
  if (rc == SQLITE_DONE) ++_commits;
  if (rc != SQLITE_DONE) {
    Log::Error("settings store: deleting key \"", key, "\" from ", _path, " failed (", ErrorText(_db, rc), ")");
  }
  sqlite3_reset(_delete);
  sqlite3_clear_bindings(_delete);
}

std::vector<std::string> SettingsStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(_values.size());
  for (const auto& entry : _values) keys.push_back(entry.first);
  std::sort(keys.begin(), keys.end());
  return keys;
}

bool SettingsStore::CheckIntegrity() const {
  if (!_db) return false;
  std::string result;
  return ExecOne(_db, "PRAGMA integrity_check", &result) == SQLITE_OK && result == "ok";
}
