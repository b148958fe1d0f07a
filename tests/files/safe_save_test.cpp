#include "files/safe_save.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/temporary_file.h"
#include "support/temp_directory.h"

namespace {
// Counts the system calls a save makes. The call numbered failAt fails with the error and
// does nothing; with dieAt, that call and every later one fail and do nothing, as when the
// program is killed there.
class FaultyLayer : public FileLayer {
 public:
  int failAt = 0;
  int dieAt = 0;
  int error = EIO;
  int calls = 0;

  int Open(const char* path, int flags, mode_t mode) override {
    return Hit() ? -1 : FileLayer::Open(path, flags, mode);
  }
  ssize_t Read(int fd, void* buffer, size_t count) override { return Hit() ? -1 : FileLayer::Read(fd, buffer, count); }
  ssize_t Write(int fd, const void* buffer, size_t count) override {
    return Hit() ? -1 : FileLayer::Write(fd, buffer, count);
  }
  off_t Lseek(int fd, off_t offset, int whence) override { return Hit() ? -1 : FileLayer::Lseek(fd, offset, whence); }
  int Ftruncate(int fd, off_t length) override { return Hit() ? -1 : FileLayer::Ftruncate(fd, length); }
  int Clone(int out, int in) override { return Hit() ? -1 : FileLayer::Clone(out, in); }
  int Fsync(int fd) override { return Hit() ? -1 : FileLayer::Fsync(fd); }
  int Close(int fd) override {
    if (dieAt > 0 && calls + 1 >= dieAt) FileLayer::Close(fd);  // the kernel closes a killed program's files
    return Hit() ? -1 : FileLayer::Close(fd);
  }
  int Fstat(int fd, struct stat* info) override { return Hit() ? -1 : FileLayer::Fstat(fd, info); }
  int Stat(const char* path, struct stat* info) override { return Hit() ? -1 : FileLayer::Stat(path, info); }
  int Futimens(int fd, const struct timespec times[2]) override { return Hit() ? -1 : FileLayer::Futimens(fd, times); }
  int Fchmod(int fd, mode_t mode) override { return Hit() ? -1 : FileLayer::Fchmod(fd, mode); }
  int Rename(const char* from, const char* to) override { return Hit() ? -1 : FileLayer::Rename(from, to); }
  int Unlink(const char* path) override { return Hit() ? -1 : FileLayer::Unlink(path); }
  int Link(const char* existing, const char* newName) override {
    if (withoutLinks) {
      ++calls;
      errno = EPERM;
      return -1;
    }
    return Hit() ? -1 : FileLayer::Link(existing, newName);
  }
  bool withoutLinks = false;  // a file system that has no hard links

 private:
  bool Hit() {
    ++calls;
    if (calls == failAt || (dieAt > 0 && calls >= dieAt)) {
      errno = error;
      return true;
    }
    return false;
  }
};

// How many system calls a save of these files makes when nothing fails.
int CallsOfSave(bool withPrevious, bool withBackup, BackupRule rule) {
  TempDirectory dir;
  if (withPrevious) dir.Write("Dx.dat", "old table");
  if (withBackup) dir.Write("Dx.BAK", "older table");
  FaultyLayer counter;
  SaveOutcome outcome;
  SaveFileSafely(dir.Path("Dx.dat"), dir.Path("Dx.BAK"), "new table", rule, outcome, counter);
  EXPECT_TRUE(outcome.saved) << outcome.message;
  return counter.calls;
}

struct Scenario {
  const char* name;
  bool withPrevious;
  bool withBackup;
  BackupRule rule;
};

const Scenario kScenarios[] = {
    {"file and backup", true, true, BackupRule::kPreviousFile},
    {"file without backup", true, false, BackupRule::kPreviousFile},
    {"first config write", false, false, BackupRule::kPreviousOrCopy},
    {"file removed, backup kept", false, true, BackupRule::kPreviousOrCopy},
};

// What the two files hold after a save that succeeded or failed as a whole.
std::string Expected(const Scenario& s, bool saved, const std::string& which) {
  const std::string oldFile = s.withPrevious ? "old table" : "<missing>";
  const std::string oldBackup = s.withBackup ? "older table" : "<missing>";
  if (!saved) return which == "Dx.dat" ? oldFile : oldBackup;
  if (which == "Dx.dat") return "new table";
  if (s.withPrevious) return "old table";
  if (s.withBackup) return oldBackup;
  return s.rule == BackupRule::kPreviousOrCopy ? "new table" : "<missing>";
}
}  // namespace

// Also on a file system without hard links, where the previous file is moved to the backup.
TEST(SaveFileSafely, ResultingFilesFollowTheBackupRules) {
  for (const bool withoutLinks : {false, true})
    for (const Scenario& s : kScenarios) {
      SCOPED_TRACE(std::string(s.name) + (withoutLinks ? ", without hard links" : ""));
      TempDirectory dir;
      if (s.withPrevious) dir.Write("Dx.dat", "old table");
      if (s.withBackup) dir.Write("Dx.BAK", "older table");
      if (s.withPrevious) dir.SetModifiedTime("Dx.dat", 1000000000);
      FaultyLayer layer;
      layer.withoutLinks = withoutLinks;
      SaveOutcome outcome;
      SaveFileSafely(dir.Path("Dx.dat"), dir.Path("Dx.BAK"), "new table", s.rule, outcome, layer);
      ASSERT_TRUE(outcome.saved) << outcome.message;
      EXPECT_EQ(dir.Read("Dx.dat"), Expected(s, true, "Dx.dat"));
      EXPECT_EQ(dir.Read("Dx.BAK"), Expected(s, true, "Dx.BAK"));
      EXPECT_EQ(dir.Names().size(), 2u);  // no temporary file left
      if (s.withPrevious) {
        EXPECT_EQ(dir.ModifiedTime("Dx.BAK").tv_sec, 1000000000);  // the old file itself
      }
    }
}

TEST(SaveFileSafely, FirstWriteLeavesABackupWithTheSameDate) {
  TempDirectory dir;
  SaveOutcome outcome;
  SaveFileSafely(dir.Path("Config.dat"), dir.Path("Config.BAK"), "line\r\n", BackupRule::kPreviousOrCopy, outcome);
  ASSERT_TRUE(outcome.saved);
  EXPECT_EQ(dir.Read("Config.BAK"), "line\r\n");
  EXPECT_TRUE(SameTime(dir.ModifiedTime("Config.dat"), dir.ModifiedTime("Config.BAK")));
}

TEST(SaveFileSafely, WithoutBackupRuleOnlyReplacesTheFile) {
  TempDirectory dir;
  dir.Write("out.dat", "before");
  SaveOutcome outcome;
  SaveFileSafely(dir.Path("out.dat"), dir.Path("out.BAK"), "after", BackupRule::kNone, outcome);
  ASSERT_TRUE(outcome.saved);
  EXPECT_EQ(dir.Names(), std::set<std::string>{"out.dat"});
  EXPECT_EQ(dir.Read("out.dat"), "after");
}

// Whichever system call fails, the save either happened whole or left both files as they
// were, with no temporary file behind.
TEST(SaveFileSafely, AFailureAtAnyStepLosesNothing) {
  for (const Scenario& s : kScenarios) {
    const int total = CallsOfSave(s.withPrevious, s.withBackup, s.rule);
    for (int failAt = 1; failAt <= total; ++failAt) {
      SCOPED_TRACE(std::string(s.name) + ", failing call " + std::to_string(failAt));
      TempDirectory dir;
      if (s.withPrevious) dir.Write("Dx.dat", "old table");
      if (s.withBackup) dir.Write("Dx.BAK", "older table");
      FaultyLayer layer;
      layer.failAt = failAt;
      SaveOutcome outcome;
      SaveFileSafely(dir.Path("Dx.dat"), dir.Path("Dx.BAK"), "new table", s.rule, outcome, layer);
      EXPECT_EQ(dir.Read("Dx.dat"), Expected(s, outcome.saved, "Dx.dat"));
      EXPECT_EQ(dir.Read("Dx.BAK"), Expected(s, outcome.saved, "Dx.BAK"));
      if (!outcome.saved) {
        EXPECT_EQ(outcome.message, "Could not save Dx.dat: Input/output error");
        EXPECT_EQ(dir.NamesEndingWith(".new"), std::set<std::string>{});
      }
    }
  }
}

// A kill between any two system calls leaves the file, or when it is missing its backup,
// holding a complete table: the old one or the new one. A backup that was there stays there,
// the older table or the old one (a kill once left it under its aside name only).
TEST(SaveFileSafely, AKillAtAnyMomentLeavesACompleteTable) {
  for (const Scenario& s : kScenarios) {
    const int total = CallsOfSave(s.withPrevious, s.withBackup, s.rule);
    for (int dieAt = 1; dieAt <= total + 1; ++dieAt) {
      SCOPED_TRACE(std::string(s.name) + ", killed at call " + std::to_string(dieAt));
      TempDirectory dir;
      if (s.withPrevious) dir.Write("Dx.dat", "old table");
      if (s.withBackup) dir.Write("Dx.BAK", "older table");
      FaultyLayer layer;
      layer.dieAt = dieAt;
      SaveOutcome outcome;
      SaveFileSafely(dir.Path("Dx.dat"), dir.Path("Dx.BAK"), "new table", s.rule, outcome, layer);
      const std::string file = dir.Read("Dx.dat");
      const std::string survivor = file != "<missing>" ? file : dir.Read("Dx.BAK");
      if (s.withPrevious) {
        EXPECT_TRUE(file == "old table" || file == "new table") << file;  // never missing
        if (s.withBackup) {
          const std::string backup = dir.Read("Dx.BAK");
          EXPECT_TRUE(backup == "older table" || backup == "old table") << backup;
        }
      } else {
        EXPECT_TRUE(survivor == "new table" || survivor == Expected(s, false, "Dx.BAK")) << survivor;
      }
      EXPECT_TRUE(file == "<missing>" || file == "new table" || file == "old table") << file;
      // The next save clears away what the killed one left.
      SaveFileSafely(dir.Path("Dx.dat"), dir.Path("Dx.BAK"), "next table", s.rule, outcome);
      ASSERT_TRUE(outcome.saved) << outcome.message;
      EXPECT_EQ(dir.NamesEndingWith(".new"), std::set<std::string>{});
    }
  }
}

TEST(SaveFileSafely, FullDiskIsReportedByName) {
  TempDirectory dir;
  dir.Write("Dx.dat", "old table");
  FaultyLayer layer;
  layer.error = ENOSPC;
  layer.failAt = 4;  // Stat, Stat, Open, then the first write
  SaveOutcome outcome;
  SaveFileSafely(dir.Path("Dx.dat"), dir.Path("Dx.BAK"), "new table", BackupRule::kPreviousFile, outcome, layer);
  EXPECT_FALSE(outcome.saved);
  EXPECT_EQ(outcome.message, "Could not save Dx.dat: No space left on device");
  EXPECT_EQ(dir.Names(), std::set<std::string>{"Dx.dat"});
}

// A real file-size limit in a child process: the write fails with EFBIG (SIGXFSZ ignored).
TEST(SaveFileSafely, FileSizeLimitLeavesTheOldFiles) {
  TempDirectory dir;
  dir.Write("Dx.dat", "old table");
  dir.Write("Dx.BAK", "older table");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const struct rlimit limit = {4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    SaveOutcome outcome;
    SaveFileSafely(dir.Path("Dx.dat"), dir.Path("Dx.BAK"), std::string(10000, 'x'), BackupRule::kPreviousFile, outcome);
    _exit(outcome.saved ? 1 : outcome.message == "Could not save Dx.dat: File too large" ? 0 : 2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(dir.Read("Dx.dat"), "old table");
  EXPECT_EQ(dir.Read("Dx.BAK"), "older table");
  EXPECT_EQ(dir.Names().size(), 2u);
}

TEST(SaveFileSafely, RefusesWhenTheFileIsADirectoryOrTheDirectoryIsGone) {
  TempDirectory dir;
  std::filesystem::create_directory(dir.Path("Dx.dat"));
  dir.Write("Dx.BAK", "older table");
  SaveOutcome outcome;
  SaveFileSafely(dir.Path("Dx.dat"), dir.Path("Dx.BAK"), "new", BackupRule::kPreviousFile, outcome);
  EXPECT_FALSE(outcome.saved);
  EXPECT_EQ(outcome.message, "Could not save Dx.dat: Is a directory");
  EXPECT_EQ(dir.Read("Dx.BAK"), "older table");

  std::filesystem::create_directory(dir.Path("gone"));
  const std::string inside = dir.Path("gone/Dx.dat");
  std::filesystem::remove(dir.Path("gone"));
  SaveFileSafely(inside, dir.Path("gone/Dx.BAK"), "new", BackupRule::kPreviousFile, outcome);
  EXPECT_FALSE(outcome.saved);
  EXPECT_EQ(outcome.message, "Could not save Dx.dat: No such file or directory");
}

TEST(ReadWholeFile, ReadsAllOrSaysWhyNot) {
  TempDirectory dir;
  const std::string big(10000, 'b');
  dir.Write("Dx.dat", big);
  std::string contents;
  std::string message;
  EXPECT_TRUE(ReadWholeFile(dir.Path("Dx.dat"), contents, message));
  EXPECT_EQ(contents, big);
  EXPECT_EQ(message, "");

  std::filesystem::create_directory(dir.Path("sub"));
  EXPECT_FALSE(ReadWholeFile(dir.Path("sub"), contents, message));
  EXPECT_EQ(message, dir.Path("sub") + " is a directory");

  FaultyLayer refusing;  // tests run as root, which reads any file: the refusal is injected
  refusing.failAt = 1;
  refusing.error = EACCES;
  EXPECT_FALSE(ReadWholeFile("Dx.dat", contents, message, refusing));
  EXPECT_EQ(message, "Dx.dat: Permission denied");
  EXPECT_EQ(contents, "");
}

// The file really grows while it is being read.
TEST(ReadWholeFile, NoticesAFileThatChangesSizeWhileRead) {
  struct GrowingLayer : FileLayer {
    std::string path;
    bool grown = false;
    ssize_t Read(int fd, void* buffer, size_t count) override {
      if (!grown) {
        grown = true;
        const int other = ::open(path.c_str(), O_WRONLY | O_APPEND);
        EXPECT_EQ(::write(other, "more", 4), 4);
        ::close(other);
      }
      return FileLayer::Read(fd, buffer, count);
    }
  };
  TempDirectory dir;
  dir.Write("Dx.dat", std::string(300, 'r'));
  GrowingLayer growing;
  growing.path = dir.Path("Dx.dat");
  std::string contents;
  std::string message;
  EXPECT_FALSE(ReadWholeFile(growing.path, contents, message, growing));
  EXPECT_EQ(message, growing.path + " changed while it was read");
}

TEST(CopyFileSafely, CopiesWithTheDateOrLeavesNoPartialCopy) {
  TempDirectory dir;
  dir.Write("Dx.BAK", std::string(5000, 'k'));
  dir.SetModifiedTime("Dx.BAK", 1200000000);
  SaveOutcome outcome;
  CopyFileSafely(dir.Path("Dx.BAK"), dir.Path("Dx.dat"), outcome);
  ASSERT_TRUE(outcome.saved) << outcome.message;
  EXPECT_EQ(dir.Read("Dx.dat"), std::string(5000, 'k'));
  EXPECT_TRUE(SameTime(dir.ModifiedTime("Dx.dat"), dir.ModifiedTime("Dx.BAK")));

  FaultyLayer counter;
  std::filesystem::remove(dir.Path("Dx.dat"));
  CopyFileSafely(dir.Path("Dx.BAK"), dir.Path("Dx.dat"), outcome, counter);
  ASSERT_TRUE(outcome.saved) << outcome.message;
  for (int failAt = 1; failAt <= counter.calls; ++failAt) {
    SCOPED_TRACE(failAt);
    std::filesystem::remove(dir.Path("Dx.dat"));
    FaultyLayer layer;
    layer.failAt = failAt;
    CopyFileSafely(dir.Path("Dx.BAK"), dir.Path("Dx.dat"), outcome, layer);
    if (outcome.saved) {
      EXPECT_EQ(dir.Read("Dx.dat"), std::string(5000, 'k'));
    } else {
      EXPECT_FALSE(dir.Exists("Dx.dat"));
      EXPECT_EQ(dir.NamesEndingWith(".new"), std::set<std::string>{});
    }
  }

  CopyFileSafely(dir.Path("none.BAK"), dir.Path("none.dat"), outcome);
  EXPECT_FALSE(outcome.saved);
  EXPECT_EQ(outcome.message, "Could not copy none.BAK to none.dat: No such file or directory");
  EXPECT_FALSE(dir.Exists("none.dat"));
}

TEST(SaveFileSafely, TheNewFileKeepsTheOldOnesPermissions) {
  for (const mode_t mode : {0600, 0640, 0664}) {
    TempDirectory dir;
    dir.Write("Dx.dat", "old table");
    chmod(dir.Path("Dx.dat").c_str(), mode);
    SaveOutcome outcome;
    SaveFileSafely(dir.Path("Dx.dat"), dir.Path("Dx.BAK"), "new table", BackupRule::kPreviousFile, outcome);
    ASSERT_TRUE(outcome.saved) << outcome.message;
    struct stat info {};
    stat(dir.Path("Dx.dat").c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, mode);
  }
}

// A read-only file in a writable directory, or a pipe under the name, is never replaced.
TEST(SaveFileSafely, RefusesAReadOnlyFileAndOneThatIsNoPlainFile) {
  TempDirectory dir;
  dir.Write("Dx.dat", "old table");
  chmod(dir.Path("Dx.dat").c_str(), 0444);
  SaveOutcome outcome;
  SaveFileSafely(dir.Path("Dx.dat"), dir.Path("Dx.BAK"), "new table", BackupRule::kPreviousFile, outcome);
  EXPECT_FALSE(outcome.saved);
  EXPECT_EQ(outcome.message, "Could not save Dx.dat: the file is read-only");
  EXPECT_EQ(dir.Read("Dx.dat"), "old table");
  EXPECT_EQ(dir.Names(), std::set<std::string>{"Dx.dat"});

  ASSERT_EQ(mkfifo(dir.Path("pipe.dat").c_str(), 0644), 0);
  SaveFileSafely(dir.Path("pipe.dat"), dir.Path("pipe.BAK"), "new table", BackupRule::kPreviousFile, outcome);
  EXPECT_EQ(outcome.message, "Could not save pipe.dat: it is not a plain file");
  EXPECT_FALSE(dir.Exists("pipe.BAK"));
}

// A sparse file of 1 GiB: only the asked start is read, and its length is told.
TEST(ReadFileStart, ReadsNoMoreThanTheLimitOfAHugeFile) {
  TempDirectory dir;
  const int fd = open(dir.Path("huge.dat").c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_EQ(ftruncate(fd, off_t{1} << 30), 0);
  close(fd);
  struct CountingLayer : FileLayer {
    std::size_t bytesRead = 0;
    ssize_t Read(int fd, void* buffer, size_t count) override {
      const ssize_t got = FileLayer::Read(fd, buffer, count);
      if (got > 0) bytesRead += static_cast<std::size_t>(got);
      return got;
    }
  } counting;
  std::string contents;
  FileIdentity identity;
  std::string message;
  ASSERT_TRUE(ReadFileStart(dir.Path("huge.dat"), 60434, contents, identity, message, counting)) << message;
  EXPECT_EQ(contents, std::string(60434, '\0'));
  EXPECT_EQ(counting.bytesRead, 60434u);
  EXPECT_EQ(identity.size, off_t{1} << 30);

  EXPECT_FALSE(ReadWholeFile(dir.Path("huge.dat"), contents, message, counting));
  EXPECT_EQ(message, dir.Path("huge.dat") + " is larger than 64 MiB");
  EXPECT_EQ(contents, "");
  EXPECT_EQ(counting.bytesRead, 60434u);  // refused before anything was read
}

// A pipe would keep an ordinary open waiting for a writer for ever.
TEST(ReadFileStart, RefusesAPipeWithoutWaitingOnIt) {
  TempDirectory dir;
  ASSERT_EQ(mkfifo(dir.Path("Dx.dat").c_str(), 0644), 0);
  std::string contents;
  std::string message;
  EXPECT_FALSE(ReadWholeFile(dir.Path("Dx.dat"), contents, message));
  EXPECT_EQ(message, dir.Path("Dx.dat") + " is not a plain file");
}

TEST(CopyFileSafely, CopiesTheStartOnlyWhenGivenALimit) {
  TempDirectory dir;
  dir.Write("Dx.BAK", std::string(300, 'a') + std::string(100, 'b'));
  dir.SetModifiedTime("Dx.BAK", 1200000000);
  SaveOutcome outcome;
  CopyFileSafely(dir.Path("Dx.BAK"), dir.Path("Dx.dat"), outcome, SystemFileLayer(), CopyLimits{300});
  ASSERT_TRUE(outcome.saved) << outcome.message;
  EXPECT_EQ(dir.Read("Dx.dat"), std::string(300, 'a'));
  EXPECT_EQ(dir.ModifiedTime("Dx.dat").tv_sec, 1200000000);

  // A file larger than one block of the copy.
  const std::string big(200000, 'c');
  dir.Write("big.dat", big);
  CopyFileSafely(dir.Path("big.dat"), dir.Path("big.BAK"), outcome);
  ASSERT_TRUE(outcome.saved) << outcome.message;
  EXPECT_EQ(dir.Read("big.BAK"), big);
}

namespace {
// Plants a link to a file outside the directory under the name a save is about to create, just
// before it creates it, as someone who guessed the name would: creating the file or its second
// name must then fail, and another name be taken. Every other name is planted, so that each
// kind of temporary name meets one.
class PlantingLayer : public FileLayer {
 public:
  std::string victim;
  int planted = 0;
  int Open(const char* path, int flags, mode_t mode) override {
    if ((flags & O_CREAT) != 0) Plant(path);
    return FileLayer::Open(path, flags, mode);
  }
  int Link(const char* existing, const char* newName) override {
    Plant(newName);
    return FileLayer::Link(existing, newName);
  }

 private:
  bool skipNext_ = false;
  void Plant(const char* path) {
    skipNext_ = !skipNext_;
    if (skipNext_ && symlink(victim.c_str(), path) == 0) ++planted;
  }
};
}  // namespace

// Links under every kind of temporary name (the new file, the backup's second name, the copy of
// a first configuration, the copy at the quit and at a restore), and under the names earlier
// versions used: the file elsewhere is never written, the links are never taken for files.
TEST(SaveFileSafely, ALinkPlantedUnderATemporaryNameIsNeverFollowed) {
  struct Case {
    const char* name;
    bool withPrevious;
    bool withBackup;
    BackupRule rule;
    bool copy;  // CopyFileSafely of Dx.dat to Dx.BAK instead of a save
  };
  const Case cases[] = {
      {"save with file and backup", true, true, BackupRule::kPreviousFile, false},
      {"save of a file without backup", true, false, BackupRule::kPreviousFile, false},
      {"first configuration write", false, false, BackupRule::kPreviousOrCopy, false},
      {"converter output", false, false, BackupRule::kNone, false},
      {"backup copy", true, false, BackupRule::kNone, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDirectory outside;
    outside.Write("victim", "keep me");
    outside.SetModifiedTime("victim", 1000000000);
    TempDirectory dir;
    if (c.withPrevious) dir.Write("Dx.dat", "old table");
    if (c.withBackup) dir.Write("Dx.BAK", "older table");
    for (const char* old : {"Dx.dat.new", "Dx.BAK.new"}) {
      ASSERT_EQ(symlink(outside.Path("victim").c_str(), dir.Path(old).c_str()), 0);
    }
    PlantingLayer layer;
    layer.victim = outside.Path("victim");
    SaveOutcome outcome;
    if (c.copy) {
      CopyFileSafely(dir.Path("Dx.dat"), dir.Path("Dx.BAK"), outcome, layer);
    } else {
      SaveFileSafely(dir.Path("Dx.dat"), dir.Path("Dx.BAK"), "new table", c.rule, outcome, layer);
    }
    ASSERT_TRUE(outcome.saved) << outcome.message;
    EXPECT_GE(layer.planted, 1);
    EXPECT_EQ(outside.Read("victim"), "keep me");
    EXPECT_EQ(outside.ModifiedTime("victim").tv_sec, 1000000000);
    EXPECT_EQ(outside.Names(), std::set<std::string>{"victim"});
    EXPECT_EQ(dir.Read("Dx.dat"), c.copy ? "old table" : "new table");
    for (const std::string& name : dir.Names()) {
      struct stat info {};
      ASSERT_EQ(lstat(dir.Path(name).c_str(), &info), 0);
      const bool planted = S_ISLNK(info.st_mode);
      EXPECT_EQ(planted, name.size() > 4 && name.compare(name.size() - 4, 4, ".new") == 0) << name;
    }
  }
}

// Only what a killed save of this user left goes: not a link, not a file someone else owns, not
// a temporary file a running save holds, not a name that is no temporary name of the file.
TEST(RemoveLeftoverTemporaries, RemovesOnlyTheProgramsOwnLeftovers) {
  TempDirectory dir;
  dir.Write("Dx.dat", "table");
  dir.Write("Dx.dat.k3J9aZ.new", "left by a kill");
  dir.Write("dx.DAT.000000.new", "left by a kill, the name in another spelling");
  dir.Write("Dx.dat.k3J9a.new", "not a temporary name: five marks");
  dir.Write("Dx.dat.k3J9a-.new", "not a temporary name: a mark that is no letter or digit");
  dir.Write("Dx.dat.new", "an earlier version's name");
  dir.Write("Config.dat.abcdef.new", "another file's");
  ASSERT_EQ(symlink(dir.Path("Dx.dat").c_str(), dir.Path("Dx.dat.linked.new").c_str()), 0);
  std::filesystem::create_directory(dir.Path("Dx.dat.folder.new"));
  dir.Write("Dx.dat.inUse1.new", "a running save's");
  const int held = open(dir.Path("Dx.dat.inUse1.new").c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  const bool root = geteuid() == 0;
  if (root) {
    dir.Write("Dx.dat.others.new", "another user's");
    ASSERT_EQ(chown(dir.Path("Dx.dat.others.new").c_str(), 65534, 65534), 0);
  }

  RemoveLeftoverTemporaries(dir.Path("Dx.dat"));
  std::set<std::string> kept = {"Dx.dat",
                                "Dx.dat.k3J9a.new",
                                "Dx.dat.k3J9a-.new",
                                "Dx.dat.new",
                                "Config.dat.abcdef.new",
                                "Dx.dat.linked.new",
                                "Dx.dat.folder.new",
                                "Dx.dat.inUse1.new"};
  if (root) kept.insert("Dx.dat.others.new");
  EXPECT_EQ(dir.Names(), kept);

  RemoveLeftoverTemporaries(dir.Path("Dx.dat"), true);  // at start-up: the earlier name too
  kept.erase("Dx.dat.new");
  EXPECT_EQ(dir.Names(), kept);
  close(held);
}

namespace {
// Another program that clears the leftovers of killed saves of a name just before each rename
// this one makes, as a second writer of the same file would at the start of its save.
class ClearedBeforeEachRename : public FileLayer {
 public:
  explicit ClearedBeforeEachRename(std::vector<std::string> names) : names_(std::move(names)) {}
  int Rename(const char* from, const char* to) override {
    for (const std::string& name : names_) RemoveLeftoverTemporaries(name);
    return FileLayer::Rename(from, to);
  }

 private:
  std::vector<std::string> names_;
};
}  // namespace

// A temporary file stays locked until it is in place: once it was closed (and so unlocked)
// before its rename, and a second writer's clearing took it ("Could not save Solar.dat: No
// such file or directory").
TEST(SaveFileSafely, AWriterStillHoldsItsTemporaryFileWhenAnotherClearsLeftovers) {
  for (const BackupRule rule : {BackupRule::kNone, BackupRule::kPreviousFile, BackupRule::kPreviousOrCopy}) {
    for (const bool withPrevious : {false, true}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(rule)) + (withPrevious ? " over a file" : " first file"));
      TempDirectory dir;
      if (withPrevious) dir.Write("Solar.dat", "old");
      ClearedBeforeEachRename other({dir.Path("Solar.dat"), dir.Path("Solar.BAK")});
      SaveOutcome outcome;
      SaveFileSafely(dir.Path("Solar.dat"), dir.Path("Solar.BAK"), "new", rule, outcome, other);
      EXPECT_TRUE(outcome.saved) << outcome.message;
      EXPECT_EQ(dir.Read("Solar.dat"), "new");
      EXPECT_TRUE(dir.NamesEndingWith(".new").empty());
    }
  }
  TempDirectory dir;
  dir.Write("Dx.dat", "table");
  ClearedBeforeEachRename other({dir.Path("Dx.BAK")});
  SaveOutcome outcome;
  CopyFileSafely(dir.Path("Dx.dat"), dir.Path("Dx.BAK"), outcome, other);
  EXPECT_TRUE(outcome.saved) << outcome.message;
  EXPECT_EQ(dir.Read("Dx.BAK"), "table");
}

namespace {
// A file of `length` bytes with 4 KiB of data at each of the offsets and holes everywhere else.
void WriteSparseFile(const std::string& path, off_t length, const std::vector<off_t>& dataAt) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, length), 0);
  const std::string block(4096, 'd');
  for (const off_t at : dataAt) ASSERT_EQ(pwrite(fd, block.data(), block.size(), at), 4096);
  close(fd);
}

std::string BytesAt(const std::string& path, off_t at, std::size_t count) {
  std::string bytes(count, '?');
  const int fd = open(path.c_str(), O_RDONLY);
  bytes.resize(static_cast<std::size_t>(std::max<ssize_t>(pread(fd, bytes.data(), count, at), 0)));
  close(fd);
  return bytes;
}
}  // namespace

// A copy of a 5 GiB file made with truncate costs no more disk than its data; the whole file
// is still there to read, data where the source has data and zeros in the holes.
TEST(CopyFileSafely, KeepsHolesAsHoles) {
  TempDirectory dir;
  const off_t length = off_t{5} << 30;
  const off_t middle = off_t{5} << 29;
  WriteSparseFile(dir.Path("Dx.dat"), length, {0, middle, length - 4096});
  dir.SetModifiedTime("Dx.dat", 1200000000);
  SaveOutcome outcome;
  CopyFileSafely(dir.Path("Dx.dat"), dir.Path("Dx.BAK"), outcome, SystemFileLayer(),
                 CopyLimits{kWholeFile, kWholeFile});
  ASSERT_TRUE(outcome.saved) << outcome.message;
  struct stat copy {};
  ASSERT_EQ(stat(dir.Path("Dx.BAK").c_str(), &copy), 0);
  EXPECT_EQ(copy.st_size, length);
  EXPECT_LE(copy.st_blocks * 512, 1 << 20);  // 12 KiB of data, with room for the file system's own blocks
  EXPECT_EQ(copy.st_mtim.tv_sec, 1200000000);
  for (const off_t at : {off_t{0}, middle, length - 4096})
    EXPECT_EQ(BytesAt(dir.Path("Dx.BAK"), at, 4096), std::string(4096, 'd'));
  EXPECT_EQ(BytesAt(dir.Path("Dx.BAK"), 4096, 8), std::string(8, '\0'));
  EXPECT_EQ(BytesAt(dir.Path("Dx.BAK"), middle - 8, 8), std::string(8, '\0'));

  // Only the start, when asked: the holes and data up to there.
  CopyFileSafely(dir.Path("Dx.dat"), dir.Path("start.dat"), outcome, SystemFileLayer(),
                 CopyLimits{middle + 100, kWholeFile});
  ASSERT_TRUE(outcome.saved) << outcome.message;
  EXPECT_EQ(BytesAt(dir.Path("start.dat"), middle, 200), std::string(100, 'd'));
}

// By default a source far beyond what the program reads is not copied at all.
TEST(CopyFileSafely, RefusesASourceLargerThanTheLimit) {
  TempDirectory dir;
  WriteSparseFile(dir.Path("Dx.dat"), static_cast<off_t>(kLargestCopyBytes) + 1, {});
  SaveOutcome outcome;
  CopyFileSafely(dir.Path("Dx.dat"), dir.Path("Dx.BAK"), outcome);
  EXPECT_FALSE(outcome.saved);
  EXPECT_EQ(outcome.message, "Could not copy Dx.dat to Dx.BAK: Dx.dat is larger than 64 MiB");
  EXPECT_EQ(dir.Names(), std::set<std::string>{"Dx.dat"});

  WriteSparseFile(dir.Path("Dx.dat"), static_cast<off_t>(kLargestCopyBytes), {});
  CopyFileSafely(dir.Path("Dx.dat"), dir.Path("Dx.BAK"), outcome);
  EXPECT_TRUE(outcome.saved) << outcome.message;
}

// A backup copy is no more readable than its file (a home position kept at 0600).
TEST(CopyFileSafely, TheCopyKeepsTheFilesPermissions) {
  for (const mode_t mode : {0600, 0640, 0604, 0444}) {
    SCOPED_TRACE(mode);
    TempDirectory dir;
    dir.Write("Config.dat", "\"1.00 N.\",\"2.00 W.\",\"N\",\"\",\"4\"\r\n");
    chmod(dir.Path("Config.dat").c_str(), mode);
    SaveOutcome outcome;
    CopyFileSafely(dir.Path("Config.dat"), dir.Path("Config.BAK"), outcome);
    ASSERT_TRUE(outcome.saved) << outcome.message;
    struct stat info {};
    ASSERT_EQ(stat(dir.Path("Config.BAK").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode);
  }
}
