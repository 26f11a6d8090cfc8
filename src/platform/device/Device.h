#pragma once
#include <optional>
#include <string>

// What the game asks of the device: its identifiers, whether the internet is reachable, and
// opening an address. Main thread only (the reachability check itself runs on a worker thread).
class Device {
 public:
  Device() = delete;

  // The application's package identifier.
  static const char* PackageIdentifier() { return "com.stickrun.game"; }
  // A random identifier made on the first call and kept in "device-id" in the data folder, so it
  // stays the same across runs; without a data folder it lasts for the run.
  static std::string UniqueIdentifier();

  // Whether a network interface other than loopback is up with a route, as a phone reports
  // reachability. Checked on a worker thread at most once a second; until the first check ends
  // the device counts as reachable. A forced value (--offline, tests) wins.
  static bool InternetReachable();
  static void ForceReachability(std::optional<bool> reachable);

  // Opens the address in the desktop's browser; a headless run only writes it to the log.
  // Returns false when nothing could be opened.
  static bool OpenURL(const std::string& url);
  // The addresses OpenURL was given in this run, latest last (the state dump shows the last).
  static const std::string& LastOpenedURL();
  // Opens the desktop's network settings when it has a known way; false (and a log line) if not.
  static bool OpenNetworkSettings();

  // Forgets the identifier and the opened address (tests).
  static void ResetForTests();
};
