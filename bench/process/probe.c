/* Preloaded into the program by bench/process/run: counts presented frames without touching
 * the program. Every SDL_RenderPresent stores, in the file named by $STICKRUN_PROBE (mapped
 * shared, three 64-bit words): the CLOCK_MONOTONIC time of the first present in nanoseconds,
 * the number of presents, the time of the latest present. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

static volatile uint64_t* words;
static int tried;

static uint64_t Clock(clockid_t id) {
  struct timespec ts;
  clock_gettime(id, &ts);
  return (uint64_t)ts.tv_sec * 1000000000u + (uint64_t)ts.tv_nsec;
}

static uint64_t Now(void) { return Clock(CLOCK_MONOTONIC); }

static void Map(void) {
  tried = 1;
  const char* path = getenv("STICKRUN_PROBE");
  if (!path || !*path) return;
  int fd = open(path, O_RDWR | O_CREAT, 0644);
  if (fd < 0) return;
  if (ftruncate(fd, 5 * sizeof(uint64_t)) == 0) {
    void* p = mmap(NULL, 5 * sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (p != MAP_FAILED) words = (volatile uint64_t*)p;
  }
  close(fd);
}

void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*);
  if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  if (real) real(renderer);
  if (!tried) Map();
  if (!words) return;
  const uint64_t t = Now();
  if (words[1] == 0) {
    words[0] = t;
    words[3] = Clock(CLOCK_PROCESS_CPUTIME_ID);
    words[4] = Clock(CLOCK_THREAD_CPUTIME_ID);
  }
  words[2] = t;
  words[1] = words[1] + 1;
}
