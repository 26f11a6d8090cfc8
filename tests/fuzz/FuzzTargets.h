#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The bodies of the fuzzers, shared by the libFuzzer programs (one per target, built with clang
// by scripts/fuzz) and by the unit test that replays every saved crash input.
struct FuzzTarget {
  const char* name;  // also the corpus and crash folder name
  // Seed files, relative to the source tree: folders (every file inside) or single files.
  std::vector<std::string> seeds;
  void (*run)(const std::uint8_t* data, std::size_t size);
};

const std::vector<FuzzTarget>& FuzzTargets();
const FuzzTarget* FindFuzzTarget(const std::string& name);
// Silences the log (fuzzing runs millions of bad files); once per process.
void QuietFuzzLog();
