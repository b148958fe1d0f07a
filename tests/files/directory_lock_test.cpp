#include "files/directory_lock.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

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

// The locks of two opens exclude each other even in one process, as in two programs.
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
  EXPECT_EQ(dir.Names(), std::set<std::string>{kLockFileName});
  struct stat info {};
  ASSERT_EQ(lstat(dir.Path(kLockFileName).c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u) << "for its owner alone";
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

// A change of the directory's permissions between two starts once let the second program in:
// the two locked different things. Once the lock file is there, it is the one lock whatever
// the directory's permissions.
TEST(DirectoryLock, HoldsAcrossAChangeOfTheDirectorysPermissions) {
  for (const bool readOnlyFirst : {true, false}) {
    SCOPED_TRACE(readOnlyFirst ? "read-only, then writable" : "writable, then read-only");
    TempDirectory dir;
    {
      DirectoryLock made;
      std::string message;
      ASSERT_TRUE(made.Take(dir.Path(""), message)) << message;
    }
    chmod(dir.Path("").c_str(), readOnlyFirst ? 0500 : 0700);
    const pid_t first = HoldInAnotherProgram(dir.Path(""), false);
    ASSERT_GT(first, 0);
    chmod(dir.Path("").c_str(), readOnlyFirst ? 0700 : 0500);
    DirectoryLock second;
    std::string message;
    EXPECT_FALSE(second.Take(dir.Path(""), message));
    EXPECT_NE(message.find("(" + FullName(dir.Path("")) + " is locked)"), std::string::npos) << message;
    EndProgram(first);
    EXPECT_TRUE(second.Take(dir.Path(""), message)) << message;
    chmod(dir.Path("").c_str(), 0700);
  }
}

// A read-only directory without a lock file, where none can be made, still keeps a second
// program out: its directory is locked instead. As root, whom permissions do not stop, both
// programs run as another user.
TEST(DirectoryLock, AReadOnlyDirectoryWithoutALockFileIsLockedItself) {
  TempDirectory dir;
  if (geteuid() == 0) {
    ASSERT_EQ(chown(dir.Path("").c_str(), 65534, 65534), 0);
  }
  chmod(dir.Path("").c_str(), 0500);
  const pid_t first = HoldInAnotherProgram(dir.Path(""), true);
  ASSERT_GT(first, 0);
  EXPECT_LT(HoldInAnotherProgram(dir.Path(""), true), 0) << "a second program was let in";
  EndProgram(first);
  EXPECT_EQ(dir.Names(), std::set<std::string>{});
  chmod(dir.Path("").c_str(), 0700);
}

// Anyone who could read the directory could once lock its owner out (flock -n DIR sleep 60).
// Another user can neither hold the directory against the owner nor open the lock file.
TEST(DirectoryLock, AnotherUserWhoCanReadTheDirectoryCannotKeepTheOwnerOut) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to run a holder as another user (nobody)";
  TempDirectory dir;
  chmod(dir.Path("").c_str(), 0755);
  {
    DirectoryLock made;  // the lock file of an earlier run
    std::string message;
    ASSERT_TRUE(made.Take(dir.Path(""), message)) << message;
  }
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t intruder = fork();
  if (intruder == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(1);
    const int directory = open(dir.Path("").c_str(), O_RDONLY | O_DIRECTORY);
    const bool holds = directory >= 0 && flock(directory, LOCK_EX | LOCK_NB) == 0;
    const bool opensLockFile = open(dir.Path(kLockFileName).c_str(), O_RDONLY) >= 0;
    const char said = holds && !opensLockFile ? 'y' : 'n';
    [[maybe_unused]] ssize_t ignored = write(ready[1], &said, 1);
    pause();
    _exit(0);
  }
  close(ready[1]);
  char said = '?';
  ASSERT_EQ(read(ready[0], &said, 1), 1);
  close(ready[0]);
  EXPECT_EQ(said, 'y') << "the other user holds the directory and cannot open the lock file";
  DirectoryLock owner;
  std::string message;
  EXPECT_TRUE(owner.Take(dir.Path(""), message)) << message;
  EndProgram(intruder);
}

// tarvolin-calc's writers: none beside a running tarvolin, and one saving at a time; the next
// waits for it rather than being refused.
TEST(DirectoryLock, WritersWaitForEachOtherButNeverRunBesideTheProgram) {
  TempDirectory dir;
  std::string message;
  {
    DirectoryLock program;
    ASSERT_TRUE(program.Take(dir.Path(""), message)) << message;
    DirectoryLock writer;
    EXPECT_FALSE(writer.TakeForSave(dir.Path(""), message));
    EXPECT_EQ(message, "another Tarvolin is using the data files in " + dir.Path("") + " (" + FullName(dir.Path("")) +
                           " is locked)");
  }
  DirectoryLock first;
  ASSERT_TRUE(first.TakeForSave(dir.Path(""), message)) << message;
  DirectoryLock program;
  EXPECT_FALSE(program.Take(dir.Path(""), message)) << "the program started beside a writer";
  std::atomic<bool> taken{false};
  std::thread second([&] {
    DirectoryLock next;
    std::string said;
    taken = next.TakeForSave(dir.Path(""), said);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(taken) << "the second writer did not wait for the first";
  first.Release();
  second.join();
  EXPECT_TRUE(taken);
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
