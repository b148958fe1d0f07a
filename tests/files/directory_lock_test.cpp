#include "files/directory_lock.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/temp_directory.h"

// flock locks of two descriptors exclude each other even in one process, as in two programs.
TEST(DirectoryLock, ASecondTakerIsRefusedUntilTheFirstLetsGo) {
  TempDirectory dir;
  DirectoryLock first;
  DirectoryLock second;
  std::string message;
  ASSERT_TRUE(first.Take(dir.Path(""), message)) << message;
  EXPECT_TRUE(dir.Exists(kLockFileName));
  EXPECT_FALSE(second.Take(dir.Path(""), message));
  EXPECT_FALSE(second.Held());
  EXPECT_EQ(message, "another Tarvolin is using the data files in " + dir.Path("") + " (Tarvolin.lck is locked)");
  first.Release();
  EXPECT_TRUE(second.Take(dir.Path(""), message)) << message;
  EXPECT_TRUE(dir.Exists(kLockFileName));  // the file stays: removing it would let two programs lock two files
}

// The kernel gives the lock back when its holder is killed: no stale lock to clean up.
TEST(DirectoryLock, IsReleasedWhenItsHolderIsKilled) {
  TempDirectory dir;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    DirectoryLock lock;
    std::string message;
    const char taken = lock.Take(dir.Path(""), message) ? 'y' : 'n';
    [[maybe_unused]] ssize_t ignored = write(ready[1], &taken, 1);
    pause();
    _exit(0);
  }
  char taken = 0;
  ASSERT_EQ(read(ready[0], &taken, 1), 1);
  ASSERT_EQ(taken, 'y');
  DirectoryLock mine;
  std::string message;
  EXPECT_FALSE(mine.Take(dir.Path(""), message));
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(mine.Take(dir.Path(""), message)) << message;
  close(ready[0]);
  close(ready[1]);
}

TEST(DirectoryLock, ALockFileThatIsALinkIsNotFollowed) {
  TempDirectory dir;
  symlink(dir.Path("elsewhere").c_str(), dir.Path(kLockFileName).c_str());
  DirectoryLock lock;
  std::string message;
  EXPECT_FALSE(lock.Take(dir.Path(""), message));
  EXPECT_EQ(message.rfind("cannot lock the data files in " + dir.Path("") + ": Tarvolin.lck: ", 0), 0u) << message;
  EXPECT_FALSE(dir.Exists("elsewhere"));
}
