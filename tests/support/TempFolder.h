#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

// A fresh, empty folder under the system's temp folder, removed with its contents at the end.
class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    _path = std::filesystem::temp_directory_path() /
            ("stickrun-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string str() const { return _path.string(); }
  const std::filesystem::path& path() const { return _path; }
  // The settings database a store opens in this folder.
  std::filesystem::path db() const { return _path / "settings.db"; }

 private:
  std::filesystem::path _path;
};
