#pragma once

// The browser's lasting storage behind the data folder (web build only). The page mounts an
// IndexedDB-backed file system on the data folder before the program starts and copies it back
// into the browser's database when asked; the files themselves live in memory meanwhile.
class WebStorage {
 public:
  // Copies the data folder's files to the browser's database soon (at once, or after the copy in
  // progress). Called after every frame in which the settings store committed a change.
  static void Persist();
};
