#include <cstdio>

int main() {
  std::printf("stickrun %s\n", STICKRUN_VERSION);
  return 0;
}
