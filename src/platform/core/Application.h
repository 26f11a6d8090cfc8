#pragma once
#include <string>

// Program-wide settings the game changes: frame rate, screen sleep, quitting.
class Application {
 public:
  // Frames per second the window loop aims at; -1 = as fast as vsync allows.
  static int targetFrameRate() { return _targetFrameRate; }
  static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
  // True: the screen never dims or sleeps while the game runs.
  static bool neverSleep() { return _neverSleep; }
  static void SetNeverSleep(bool v) { _neverSleep = v; }
  static bool headless() { return _headless; }
  static void SetHeadless(bool v) { _headless = v; }
  static void Quit() { _quitRequested = true; }
  static bool quitRequested() { return _quitRequested; }
  static void ResetQuit() { _quitRequested = false; }
  // The folder of saved progress, logs and analytics.
  static const std::string& persistentDataPath() { return _dataPath; }
  static void SetPersistentDataPath(std::string p) { _dataPath = std::move(p); }
  static std::string version() { return STICKRUN_VERSION; }

 private:
  static inline int _targetFrameRate = -1;
  static inline bool _neverSleep = false;
  static inline bool _headless = false;
  static inline bool _quitRequested = false;
  static inline std::string _dataPath;
};
