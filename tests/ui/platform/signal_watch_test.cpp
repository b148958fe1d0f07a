#include "ui/platform/signal_watch.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <csignal>

namespace {

bool Readable(int fd) {
  pollfd entry{fd, POLLIN, 0};
  return poll(&entry, 1, 0) == 1;
}

void (*HandlerOf(int signal))(int) {
  struct sigaction current {};
  sigaction(signal, nullptr, &current);
  return current.sa_handler;
}

int resizesSeen = 0;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): seen by a signal handler
void CountResize(int) { ++resizesSeen; }

TEST(SignalWatch, NotesAnEndingSignalAndWakesTheWait) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SignalWatch watch;
    EXPECT_EQ(watch.PendingEnd(), 0);
    EXPECT_FALSE(Readable(watch.WakeFd()));
    raise(signal);
    EXPECT_EQ(watch.PendingEnd(), signal);
    EXPECT_TRUE(Readable(watch.WakeFd()));
    watch.Drain();
    EXPECT_FALSE(Readable(watch.WakeFd()));
  }
}

TEST(SignalWatch, PassesResizeOnAndPutsHandlersBack) {
  const auto before = signal(SIGWINCH, CountResize);
  const auto interruptBefore = HandlerOf(SIGINT);
  resizesSeen = 0;
  {
    SignalWatch watch;
    watch.WatchResize();
    raise(SIGWINCH);
    EXPECT_EQ(resizesSeen, 1);  // the handler that was there (ncurses') still hears of it
    EXPECT_TRUE(Readable(watch.WakeFd()));
    EXPECT_EQ(watch.PendingEnd(), 0);
  }
  EXPECT_EQ(HandlerOf(SIGWINCH), CountResize);
  EXPECT_EQ(HandlerOf(SIGINT), interruptBefore);
  signal(SIGWINCH, before);
}

TEST(SignalWatchDeathTest, ASecondEndingSignalEndsAtOnceWith128PlusTheSignal) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        SignalWatch watch;
        raise(SIGTERM);
        raise(SIGTERM);
      },
      ::testing::ExitedWithCode(128 + SIGTERM), "");
}

}  // namespace
