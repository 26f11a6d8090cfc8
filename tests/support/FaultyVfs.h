#pragma once
#include <string>

// A SQLite VFS named "faulty" over the system's own that fails on command, for store tests:
// writes can fail with a chosen code (a full disk, an I/O error), every file can open read-only,
// and writes can start failing after a given number of committed transactions.
// Install once; settings are global and Reset restores plain behaviour.
class FaultyVfs {
 public:
  static constexpr const char* kName = "faulty";

  enum class Mode { Healthy, FailWrites, ReadOnly };

  static void Install();
  static void Reset();
  // Every write, truncation and sync fails with code (e.g. SQLITE_FULL, SQLITE_IOERR_WRITE).
  static void FailWrites(int code);
  // Files open as read-only, as a file without write permission does.
  static void ReadOnly();
  // After `commits` more transactions reach the write-ahead log, writes fail with code.
  static void FailAfterCommits(int commits, int code);
  // Transactions committed to a write-ahead log since the last Reset.
  static int commits();
};
