/*
 * Ties a temporary folder for a settings.db to the lifetime of one object.
 */
#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

// A fresh, empty folder under the system's temp folder, removed with its contents at the end.
class StoreTestDir {
 public:
  StoreTestDir() {
    // The process id keeps parallel test processes apart, and the atomic counter keeps objects
    // within one process apart.
    static std::atomic<int> counter{0};
    _path = std::filesystem::temp_directory_path() /
            ("stickrun-store-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
  }
  ~StoreTestDir() {
    // The error_code overload reports failure without throwing, as an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
  }
  StoreTestDir(const StoreTestDir&) = delete;
  StoreTestDir& operator=(const StoreTestDir&) = delete;

  const std::filesystem::path& path() const { return _path; }
  std::string str() const { return _path.string(); }
  std::filesystem::path db() const { return _path / "settings.db"; }

 private:
  std::filesystem::path _path;
};
