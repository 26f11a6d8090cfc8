// Every input a fuzzer ever crashed on (tests/fuzz/crashes/<target>/) and every seed of the
// corpora runs through its target here, under the sanitizers of the test build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTargets.h"

namespace fs = std::filesystem;

namespace {

// Lists one file, or the files of a folder and its subfolders. A path that does not exist gives an
// empty list, which the callers notice through their counts. Sorting makes the order of runs the
// same on each file system.
std::vector<fs::path> FilesIn(const fs::path& path) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (fs::is_regular_file(path, ec)) {
    files.push_back(path);
  } else if (fs::is_directory(path, ec)) {
    for (const auto& entry : fs::recursive_directory_iterator(path, ec)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Hands over the raw bytes of the file. An empty file arrives with size 0 and a data pointer that
// may be null, so a target must cope with both.
void RunFile(const FuzzTarget& target, const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses around the first iterator keep the line from being parsed as a function
  // declaration.
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  target.run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

TEST(FuzzInputs, SavedCrashInputsRunCleanly) {
  QuietFuzzLog();
  const fs::path root = fs::path(STICKRUN_SOURCE_DIR) / "tests/fuzz/crashes";
  int count = 0;
  for (const FuzzTarget& target : FuzzTargets()) {
    for (const fs::path& file : FilesIn(root / target.name)) {
      SCOPED_TRACE(file.string());
      RunFile(target, file);
      ++count;
    }
  }
  // The count covers all targets together, so a target without saved crashes is fine, while a
  // wrong root folder fails.
  EXPECT_GT(count, 0) << "tests/fuzz/crashes holds the inputs that once broke a loader";
}

TEST(FuzzInputs, EverySeedRunsCleanly) {
  QuietFuzzLog();
  for (const FuzzTarget& target : FuzzTargets()) {
    // Counted afresh for each target, so a seed path that no longer matches shows up by name.
    int count = 0;
    for (const std::string& seed : target.seeds) {
      for (const fs::path& file : FilesIn(fs::path(STICKRUN_SOURCE_DIR) / seed)) {
        SCOPED_TRACE(file.string());
        RunFile(target, file);
        ++count;
      }
    }
    EXPECT_GT(count, 0) << target.name << " has no seeds";
  }
}
