/*
 * Answers questions about the machine and hands requests to the desktop: a lasting identifier,
 * network reachability, opening links and opening network settings. Reachability comes from a
 * background worker outside the browser build, so a caller does not wait for the system check.
 * Headless runs log link and settings requests without launching anything. The identifier, last
 * link and forced answer live in file-level variables that ResetForTests clears.
 */
#include "device/Device.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#endif
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "core/Application.h"
#include "core/FileSystem.h"
#include "core/Log.h"

extern char** environ;

namespace {

std::string gIdentifier;
std::string gLastUrl;
// Three states: empty asks the system, while true or false replaces its answer.
std::optional<bool> gForced;

#ifndef __EMSCRIPTEN__
// Interfaces other than loopback that are up, running and carry at least one route.
bool CheckInterfaces() {
  std::set<std::string> routed;
  std::ifstream routes("/proc/net/route");
  std::string line;
  std::getline(routes, line);  // the header
  while (std::getline(routes, line)) {
    std::istringstream in(line);
    std::string iface;
    std::string destination;
    std::string gateway;
    unsigned flags = 0;
    // The flags column is hexadecimal text, and its lowest bit marks a usable route: "0003" is 3,
    // and 3 & 1 is set, so the interface counts.
    if (in >> iface >> destination >> gateway >> std::hex >> flags && (flags & 0x1u)) routed.insert(iface);
  }
  ifaddrs* list = nullptr;
  // If the interfaces cannot be listed, the answer is unreachable. After success the list belongs
  // to this function and must be freed.
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
    if (!a->ifa_name) continue;
    const unsigned f = a->ifa_flags;
    up = (f & IFF_UP) && (f & IFF_RUNNING) && !(f & IFF_LOOPBACK) && routed.count(a->ifa_name) > 0;
  }
  freeifaddrs(list);
  return up;
}

// The worker that refreshes the answer once a second while someone asks.
class Monitor {
 public:
  ~Monitor() {
    {
      // The flag is set under the mutex so the worker cannot miss it between testing it and
      // starting to wait. The join keeps the members alive until the loop has ended.
      std::lock_guard<std::mutex> lock(_mutex);
      _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
  }
  // The first call starts the worker and returns the initial true, unless a check has already
  // finished. The start test takes no lock, so calls belong on one thread.
  bool Reachable() {
    if (!_thread.joinable()) _thread = std::thread([this] { Loop(); });
    return _reachable.load(std::memory_order_relaxed);
  }

 private:
  void Loop() {
    std::unique_lock<std::mutex> lock(_mutex);
    while (!_stop) {
      // The check runs unlocked, so the destructor can set the stop flag meanwhile. The wait below
      // then ends early instead of lasting its full second.
      lock.unlock();
      const bool reachable = CheckInterfaces();
      _reachable.store(reachable, std::memory_order_relaxed);
      lock.lock();
      _wake.wait_for(lock, std::chrono::seconds(1), [this] { return _stop; });
    }
  }

  std::atomic<bool> _reachable{true};
  std::mutex _mutex;
  std::condition_variable _wake;
  bool _stop = false;
  std::thread _thread;
};

Monitor& TheMonitor() {
  static Monitor monitor;
  return monitor;
}
#endif

// Gives 32 lowercase hex digits, the same form UniqueIdentifier demands when it reads the file
// back.
std::string RandomIdentifier() {
  std::random_device device;
  std::uniform_int_distribution<int> hex(0, 15);
  std::string id;
  for (int i = 0; i < 32; ++i) id += "0123456789abcdef"[hex(device)];
  return id;
}

#ifndef __EMSCRIPTEN__
// The pointers refer to the strings in argv and the list must end with null. True means that the
// process was started, not that the program succeeded.
bool Spawn(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  // Not waited for: the settings window lives on its own. A reaper thread avoids a zombie.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::stringstream dirs(path);
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}
#endif

}  // namespace

// Looks in memory, then in the file, then makes a new identifier. Without a data folder, or when
// the file cannot be opened, the new one lasts for this run only.
std::string Device::UniqueIdentifier() {
  if (!gIdentifier.empty()) return gIdentifier;
  const std::string folder = Application::persistentDataPath();
  const std::string path = folder.empty() ? "" : FileSystem::Join(folder, "device-id");
  std::string text;
  std::string error;
  if (!path.empty() && FileSystem::Exists(path) && FileSystem::ReadText(path, text, error)) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    // Trailing line ends and spaces are already gone, so a hand-edited or cut-off file is caught
    // here and replaced below.
    if (text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos) {
      gIdentifier = text;
      return gIdentifier;
    }
    Log::Warning("device: \"", path, "\" does not hold an identifier; a new one is made");
  }
  gIdentifier = RandomIdentifier();
  if (!path.empty()) {
    std::ofstream out(path, std::ios::trunc);
    out << gIdentifier << '\n';
    if (!out) Log::Warning("device: cannot write \"", path, "\"; the identifier lasts for this run");
  }
  return gIdentifier;
}

bool Device::InternetReachable() {
  if (gForced) return *gForced;
#ifdef __EMSCRIPTEN__
  // The browser's own answer (it changes with the phone's connection).
  return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
#else
  return TheMonitor().Reachable();
#endif
}

void Device::ForceReachability(std::optional<bool> reachable) { gForced = reachable; }

bool Device::OpenURL(const std::string& url) {
  // Recorded before the headless test, so LastOpenedURL also reports links that were not launched
  // or failed to open.
  gLastUrl = url;
  if (Application::headless()) {
    Log::Info("Open URL (headless, not launched): ", url);
    return true;
  }
  Log::Info("Open URL: ", url);
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("cannot open \"", url, "\": ", SDL_GetError());
    return false;
  }
  return true;
}

const std::string& Device::LastOpenedURL() { return gLastUrl; }

bool Device::OpenNetworkSettings() {
  if (Application::headless()) {
    Log::Info("Network settings: not opened in a headless run");
    return false;
  }
#ifdef __EMSCRIPTEN__
  // A page cannot open the phone's settings.
  Log::Info("Network settings: a browser cannot open them");
  return false;
#else
  // The known ways of the usual Linux desktops, in order.
  const std::vector<std::vector<std::string> > ways = {
      {"gnome-control-center", "wifi"}, {"nm-connection-editor"}, {"systemsettings", "kcm_networkmanagement"}};
  for (const auto& way : ways) {
    // OnPath comes first because a spawn can report success for a missing program and show the
    // failure only in the child's exit status. The next way would then not be tried.
    if (OnPath(way[0]) && Spawn(way)) {
      Log::Info("Network settings opened with ", way[0]);
      return true;
    }
  }
  Log::Info("Network settings: this desktop has no known way to open them");
  return false;
#endif
}

// Clears memory only. The identifier file stays, so the next UniqueIdentifier call reads it again.
void Device::ResetForTests() {
  gIdentifier.clear();
  gLastUrl.clear();
  gForced.reset();
}
