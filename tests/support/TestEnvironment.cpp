// Sets the environment every test runs in before any test starts: SDL's dummy video and audio
// drivers (no display or sound card needed) and the game data of the source tree. Values
// already set by the caller win.
#include <cstdlib>

namespace {
struct TestEnvironment {
  TestEnvironment() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("STICKRUN_ASSETS", STICKRUN_SOURCE_DIR "/assets", 0);
  }
};
const TestEnvironment kEnvironment;
}  // namespace
