// One libFuzzer program per target: built with -DSTICKRUN_FUZZ_TARGET="name".
#include <cstdio>
#include <cstdlib>

#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The initialiser runs on the first input and silences the log before the lookup; an unknown
  // name aborts at once, so target is not null below.
  static const FuzzTarget* target = [] {
    QuietFuzzLog();
    const FuzzTarget* t = FindFuzzTarget(STICKRUN_FUZZ_TARGET);
    if (!t) {
      std::fprintf(stderr, "no fuzz target %s\n", STICKRUN_FUZZ_TARGET);
      std::abort();
    }
    return t;
  }();
  target->run(data, size);
  return 0;
}
