#include "files/directory_lock.h"

#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/temp_directory.h"

namespace {
std::string FullName(const std::string& path) {
  char full[PATH_MAX];
  return realpath(path.c_str(), full) != nullptr ? full : path;
}

// Takes the lock in a child process, as another program would, and keeps it until killed; in a
// child without the superuser's rights when the test has them, so that a read-only directory
// is read-only for it. Gives the child's pid, or -1 when it could not take the lock.
pid_t HoldInAnotherProgram(const std::string& directory, bool asOtherUser) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    if (asOtherUser && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(1);
    DirectoryLock lock;
    std::string message;
    const char taken = lock.Take(directory, message) ? 'y' : 'n';
    [[maybe_unused]] ssize_t ignored = write(ready[1], &taken, 1);
    pause();
    _exit(0);
  }
  char taken = 'n';
  close(ready[1]);
  if (child < 0 || read(ready[0], &taken, 1) != 1 || taken != 'y') {
    if (child > 0) kill(child, SIGKILL), waitpid(child, nullptr, 0);
    close(ready[0]);
    return -1;
  }
  close(ready[0]);
  return child;
}

void EndProgram(pid_t child) {
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}
}  // namespace

// flock locks of two descriptors exclude each other even in one process, as in two programs.
TEST(DirectoryLock, ASecondTakerIsRefusedUntilTheFirstLetsGo) {
  TempDirectory dir;
  DirectoryLock first;
  DirectoryLock second;
  std::string message;
  ASSERT_TRUE(first.Take(dir.Path(""), message)) << message;
  EXPECT_FALSE(second.Take(dir.Path(""), message));
  EXPECT_FALSE(second.Held());
  EXPECT_EQ(message, "another Tarvolin is using the data files in " + dir.Path("") + " (" + FullName(dir.Path("")) +
                         " is locked)");
  EXPECT_EQ(dir.Names(), std::set<std::string>{});  // nothing is made in the directory
  first.Release();
  EXPECT_TRUE(second.Take(dir.Path(""), message)) << message;
}

// The kernel gives the lock back when its holder is killed: no stale lock to clean up.
TEST(DirectoryLock, IsReleasedWhenItsHolderIsKilled) {
  TempDirectory dir;
  const pid_t holder = HoldInAnotherProgram(dir.Path(""), false);
  ASSERT_GT(holder, 0);
  DirectoryLock mine;
  std::string message;
  EXPECT_FALSE(mine.Take(dir.Path(""), message));
  EndProgram(holder);
  EXPECT_TRUE(mine.Take(dir.Path(""), message)) << message;
}

// A directory made writable, or read-only, between two starts once let the second program in:
// the two locked different things. The first program here holds the lock while the directory
// is read-only for it, or while it is writable; the second comes after the change.
TEST(DirectoryLock, HoldsAcrossAChangeOfTheDirectorysPermissions) {
  for (const bool readOnlyFirst : {true, false}) {
    SCOPED_TRACE(readOnlyFirst ? "read-only, then writable" : "writable, then read-only");
    TempDirectory dir;
    chmod(dir.Path("").c_str(), readOnlyFirst ? 0555 : 0777);
    const pid_t first = HoldInAnotherProgram(dir.Path(""), true);
    ASSERT_GT(first, 0);
    chmod(dir.Path("").c_str(), readOnlyFirst ? 0777 : 0555);
    DirectoryLock second;
    std::string message;
    EXPECT_FALSE(second.Take(dir.Path(""), message));
    EXPECT_NE(message.find("(" + FullName(dir.Path("")) + " is locked)"), std::string::npos) << message;
    EndProgram(first);
    EXPECT_TRUE(second.Take(dir.Path(""), message)) << message;
    chmod(dir.Path("").c_str(), 0700);
  }
}

// The same directory reached through a link is the same lock.
TEST(DirectoryLock, ADirectoryReachedThroughALinkIsTheSameLock) {
  TempDirectory dir;
  TempDirectory other;
  const std::string linked = other.Path("data");
  ASSERT_EQ(symlink(dir.Path("").c_str(), linked.c_str()), 0);
  DirectoryLock first;
  DirectoryLock second;
  std::string message;
  ASSERT_TRUE(first.Take(dir.Path(""), message)) << message;
  EXPECT_FALSE(second.Take(linked, message));
  EXPECT_EQ(message,
            "another Tarvolin is using the data files in " + linked + " (" + FullName(dir.Path("")) + " is locked)");
}
