// Kills a writing child process at random moments and checks that the store it leaves behind
// opens sound and holds every write whose Set call had returned.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "TempFolder.h"
#include "core/LogCapture.h"
#include "core/RandomSource.h"
#include "store/SettingsStore.h"

namespace {

// Built by appending: GCC 12 at -O3 misreports "k" + std::to_string(i) (-Wrestrict).
std::string Key(int i) {
  std::string key("k");
  key += std::to_string(i);
  return key;
}

// The child: writes k<i> = i from first on, reporting each index on the pipe once SetInt returned.
[[noreturn]] void WriteUntilKilled(const std::string& dir, int first, StoreDurability durability, int reportFd) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  SettingsStore store;
  if (!store.Open(dir, durability)) ::_exit(3);
  for (int i = first; i < first + 1000000; ++i) {
    store.SetInt(Key(i), i);
    if (::write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) ::_exit(4);
  }
  ::_exit(0);
}

}  // namespace

TEST(SettingsStoreKill, EveryReturnedWriteSurvivesASigkill) {
  TempFolder dir;
  RandomSource rng(20240601);
  LogCapture capture;
  int present = 0;  // keys k0 .. k<present-1> are in the store
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const StoreDurability durability = round % 3 == 2 ? StoreDurability::PowerLoss : StoreDurability::ProcessCrash;
    int fds[2] = {-1, -1};
    ASSERT_EQ(::pipe(fds), 0);
    ::fcntl(fds[1], F_SETPIPE_SZ, 1 << 20);  // so the child rarely waits on its reports
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      WriteUntilKilled(dir.str(), present, durability, fds[1]);
    }
    ::close(fds[1]);
    int lastReturned = present - 1;
    int index = 0;
    if (round % 5 == 0) {
      // Somewhere in the child's start: opening, recovering the log, checking the file.
      std::this_thread::sleep_for(std::chrono::microseconds(rng.Range(0, 3001)));
    } else {
      // Somewhere in the stream of writes, once it has begun.
      ASSERT_EQ(::read(fds[0], &index, sizeof index), static_cast<ssize_t>(sizeof index));
      ASSERT_EQ(index, present);
      lastReturned = index;
      std::this_thread::sleep_for(std::chrono::microseconds(rng.Range(1000, 30001)));
    }
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended on its own: " << status;

    while (::read(fds[0], &index, sizeof index) == static_cast<ssize_t>(sizeof index)) {
      ASSERT_EQ(index, lastReturned + 1);
      lastReturned = index;
    }
    ::close(fds[0]);

    SettingsStore store;
    ASSERT_TRUE(store.Open(dir.str()));
    ASSERT_TRUE(store.movedAsidePath().empty());
    ASSERT_TRUE(store.CheckIntegrity());
    const int count = static_cast<int>(store.Keys().size());
    // Every returned write is there; at most the one in flight when killed has also landed.
    ASSERT_GE(count - 1, lastReturned);
    ASSERT_LE(count - 1, lastReturned + 1);
    for (int i = 0; i < count; ++i) {
      ASSERT_EQ(store.GetInt(Key(i), -1), i);
    }
    present = count;
  }
  EXPECT_GT(present, 24 * 20);  // each writing round completed a fair number of writes
  EXPECT_EQ(capture.Count("", LogLevel::Warning), 0);
}
