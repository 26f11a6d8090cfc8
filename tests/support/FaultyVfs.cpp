/*
 * Wraps SQLite's default VFS in one that can be told to fail. Install registers it under its own
 * name; from then on Open wraps each base file in a File, and SQLite's calls arrive at the
 * functions here, which forward them to the base or return an error. What they do depends on one
 * global Settings value, read at each call, so a fault set in the middle of a test also reaches
 * files already open. Nothing here locks that value.
 */
#include "FaultyVfs.h"

#include <sqlite3.h>

#include <cstring>

namespace {

struct Settings {
  // The defaults describe a healthy disk, which is what lets Reset simply assign a new Settings.
  FaultyVfs::Mode mode = FaultyVfs::Mode::Healthy;
  int code = SQLITE_IOERR_WRITE;
  int commitsLeft = -1;  // -1: no countdown
  int commits = 0;
  bool failAfterThisFrame = false;  // the commit frame's page is being written
};

Settings gSettings;
sqlite3_vfs gVfs;
// Null until Install has run, so it also serves as the installed flag.
sqlite3_vfs* gBase = nullptr;
sqlite3_io_methods gMethods;

// Our file: the base file's structure follows ours in the same block.
struct File {
  // Has to be the first member: SQLite hands back a sqlite3_file pointer, and Of casts it straight
  // to File.
  sqlite3_file base;  // methods = &gMethods
  bool wal = false;
  // One File past this is where the base file begins, inside the larger block that szOsFile asks
  // SQLite to allocate.
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

bool Failing() { return gSettings.mode == FaultyVfs::Mode::FailWrites; }

int Close(sqlite3_file* f) { return Of(f)->real()->pMethods->xClose(Of(f)->real()); }
// Reads are forwarded in every mode, so saved values stay readable while writes fail.
int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
  return Of(f)->real()->pMethods->xRead(Of(f)->real(), buf, n, off);
}
int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
  if (Failing()) return gSettings.code;
  File* file = Of(f);
  if (gSettings.failAfterThisFrame) {
    // The page of the last allowed commit frame still goes through; everything after it fails.
    gSettings.failAfterThisFrame = false;
    const int rc = file->real()->pMethods->xWrite(file->real(), buf, n, off);
    gSettings.mode = FaultyVfs::Mode::FailWrites;
    return rc;
  }
  // A write-ahead-log frame header (24 bytes) with a non-zero database size ends a transaction;
  // its page follows in the next write.
  if (file->wal && n == 24 && off >= 32) {
    const auto* b = static_cast<const unsigned char*>(buf);
    // Bytes 4 to 7 are a big-endian page count: 0, 0, 1, 2 gives 258. Frames that do not end a
    // transaction hold 0 here.
    const unsigned size = (unsigned{b[4]} << 24) | (unsigned{b[5]} << 16) | (unsigned{b[6]} << 8) | b[7];
    if (size != 0) {
      ++gSettings.commits;
      // With one commit left, this header brings the count to 0 and arms the flag, so the page
      // write that follows is the last to succeed. A count of -1 or 0 never arms it.
      if (gSettings.commitsLeft > 0 && --gSettings.commitsLeft == 0) gSettings.failAfterThisFrame = true;
    }
  }
  return file->real()->pMethods->xWrite(file->real(), buf, n, off);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (Failing()) return gSettings.code;
  return Of(f)->real()->pMethods->xTruncate(Of(f)->real(), size);
}
int Sync(sqlite3_file* f, int flags) {
  // Gives the sync error whatever code was configured, which applies to writes and truncation.
  if (Failing()) return SQLITE_IOERR_FSYNC;
  return Of(f)->real()->pMethods->xSync(Of(f)->real(), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Of(f)->real()->pMethods->xFileSize(Of(f)->real(), size); }
int Lock(sqlite3_file* f, int level) { return Of(f)->real()->pMethods->xLock(Of(f)->real(), level); }
int Unlock(sqlite3_file* f, int level) { return Of(f)->real()->pMethods->xUnlock(Of(f)->real(), level); }
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Of(f)->real()->pMethods->xCheckReservedLock(Of(f)->real(), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Of(f)->real()->pMethods->xFileControl(Of(f)->real(), op, arg);
}
int SectorSize(sqlite3_file* f) { return Of(f)->real()->pMethods->xSectorSize(Of(f)->real()); }
int DeviceCharacteristics(sqlite3_file* f) { return Of(f)->real()->pMethods->xDeviceCharacteristics(Of(f)->real()); }
// Write-ahead logging shares its index through these shared-memory calls, so they have to reach
// the base file.
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Of(f)->real()->pMethods->xShmMap(Of(f)->real(), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Of(f)->real()->pMethods->xShmLock(Of(f)->real(), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Of(f)->real()->pMethods->xShmBarrier(Of(f)->real()); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Of(f)->real()->pMethods->xShmUnmap(Of(f)->real(), deleteFlag); }

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  File* file = Of(f);
  // Only the main database is downgraded; log and journal files keep their flags. The mode is
  // looked at only here, so a database already open stays writable.
  if (gSettings.mode == FaultyVfs::Mode::ReadOnly && (flags & SQLITE_OPEN_MAIN_DB)) {
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  // SQLite calls xClose only on a file whose pMethods is set, so it stays null until the base open
  // has succeeded.
  file->base.pMethods = nullptr;
  file->wal = false;
  std::memset(static_cast<void*>(file->real()), 0, static_cast<std::size_t>(gBase->szOsFile));
  const int rc = gBase->xOpen(gBase, name, file->real(), flags, outFlags);
  if (rc != SQLITE_OK || !file->real()->pMethods) return rc;
  file->wal = (flags & SQLITE_OPEN_WAL) != 0;
  file->base.pMethods = &gMethods;
  return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  if (Failing()) return SQLITE_IOERR_DELETE;
  return gBase->xDelete(gBase, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return gBase->xAccess(gBase, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return gBase->xFullPathname(gBase, name, n, out); }
int Randomness(sqlite3_vfs*, int n, char* out) { return gBase->xRandomness(gBase, n, out); }
int Sleep(sqlite3_vfs*, int us) { return gBase->xSleep(gBase, us); }
int CurrentTime(sqlite3_vfs*, double* out) { return gBase->xCurrentTime(gBase, out); }
int GetLastError(sqlite3_vfs*, int n, char* out) {
  return gBase->xGetLastError ? gBase->xGetLastError(gBase, n, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return gBase->xCurrentTimeInt64(gBase, out); }

}  // namespace

void FaultyVfs::Install() {
  // Makes repeated calls harmless, so a fixture can install before each test.
  if (gBase) return;
  gBase = sqlite3_vfs_find(nullptr);
  gMethods = {};
  // Version 2 ends with the shared-memory methods; version 3 would promise xFetch and xUnfetch,
  // which are not filled in.
  gMethods.iVersion = 2;
  gMethods.xClose = Close;
  gMethods.xRead = Read;
  gMethods.xWrite = Write;
  gMethods.xTruncate = Truncate;
  gMethods.xSync = Sync;
  gMethods.xFileSize = FileSize;
  gMethods.xLock = Lock;
  gMethods.xUnlock = Unlock;
  gMethods.xCheckReservedLock = CheckReservedLock;
  gMethods.xFileControl = FileControl;
  gMethods.xSectorSize = SectorSize;
  gMethods.xDeviceCharacteristics = DeviceCharacteristics;
  gMethods.xShmMap = ShmMap;
  gMethods.xShmLock = ShmLock;
  gMethods.xShmBarrier = ShmBarrier;
  gMethods.xShmUnmap = ShmUnmap;
  gVfs = {};
  gVfs.iVersion = 2;
  // Room for our File plus the base file placed directly after it.
  gVfs.szOsFile = static_cast<int>(sizeof(File)) + gBase->szOsFile;
  gVfs.mxPathname = gBase->mxPathname;
  gVfs.zName = kName;
  gVfs.xOpen = Open;
  gVfs.xDelete = Delete;
  gVfs.xAccess = Access;
  gVfs.xFullPathname = FullPathname;
  gVfs.xRandomness = Randomness;
  gVfs.xSleep = Sleep;
  gVfs.xCurrentTime = CurrentTime;
  gVfs.xGetLastError = GetLastError;
  gVfs.xCurrentTimeInt64 = CurrentTimeInt64;
  // The 0 keeps this from becoming the default VFS, so only connections that ask for it by name
  // see faults.
  sqlite3_vfs_register(&gVfs, 0);
}

// Clears the commit count and any pending countdown as well as the mode.
void FaultyVfs::Reset() { gSettings = Settings{}; }

void FaultyVfs::FailWrites(int code) {
  gSettings.mode = Mode::FailWrites;
  gSettings.code = code;
}

void FaultyVfs::ReadOnly() { gSettings.mode = Mode::ReadOnly; }

// Leaves the mode alone; Write switches it to failing once the counted commit's page is through.
// Commits counted earlier stay in the total.
void FaultyVfs::FailAfterCommits(int commits, int code) {
  gSettings.commitsLeft = commits;
  gSettings.code = code;
}

int FaultyVfs::commits() { return gSettings.commits; }
