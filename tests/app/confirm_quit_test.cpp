#include "app/confirm_quit.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

#include "prefixdb/prefix_file.h"
#include "screens/prefixdb/load_prefix_table.h"
#include "screens/prefixdb/save_prefix_table.h"
#include "support/dialog_fixture.h"
#include "support/station_files.h"

namespace {
const std::string kUnsavedQuestion = " Changes Not Saved...(Y) Save Again, (N) Quit Without Saving, < ESC > Return ";

std::string Records(int count) {
  PrefixTable table;
  for (int i = 1; i <= count; ++i) table.records(i).prefix = "R" + std::to_string(i);
  table.recordCount = static_cast<std::int16_t>(count);
  std::string bytes;
  EncodePrefixFile(table, bytes);
  return bytes;
}

// The shared table, put back as it was at the end of each test.
class ConfirmQuitTest : public ::testing::Test {
 protected:
  ConfirmQuitTest() : saved_(ThePrefixTable()) {}
  ~ConfirmQuitTest() override { ThePrefixTable() = saved_; }

  // Loads a database of one record, adds a second in memory and fails to save it, the file
  // being read-only: the record now exists only in memory.
  void FailASave(ScriptedPlatform& platform) {
    f.dir.Write("Dx.dat", Records(1));
    LoadPrefixTable();
    PrefixTable& table = ThePrefixTable();
    table.records(2).prefix = "NEW ";
    table.DisplayLines(2) = "";
    table.recordCount = 2;
    chmod("Dx.dat", 0444);
    platform.AddKey(" ");
    bool sortRequested = false;
    SavePrefixTable(sortRequested);
    ASSERT_TRUE(table.unsavedChanges);
  }

  DialogFixture f;

 private:
  PrefixTable saved_;
};

std::string StatusRow(const Screen& screen) { return RowText(screen, 24).substr(1, 78); }
bool Has(const std::string& row, const std::string& text) { return row.find(text) != std::string::npos; }
}  // namespace

TEST_F(ConfirmQuitTest, AfterAFailedSaveEscReturnsAndNQuitsWithoutTheChanges) {
  ScriptedPlatform& platform = f.session.platform;
  FailASave(platform);
  platform.AddKeys({"X", kEscapeKey});
  EXPECT_NO_THROW(ConfirmQuit());
  EXPECT_EQ(StatusRow(platform.KeyScreens().back()), kUnsavedQuestion + " ");  // 77 of the 78 columns, from column 2
  EXPECT_EQ(platform.BeepCount(), 2);                                          // the failed save, then X

  platform.AddKey("N");
  EXPECT_THROW(ConfirmQuit(), ProgramEnd);
  EXPECT_EQ(f.dir.Read("Dx.dat"), Records(1));
  EXPECT_EQ(f.dir.Read("Dx.BAK"), Records(1));  // the missing backup, made as at every quit
}

// Y tries the save again: it fails while the file is read-only, the question comes back, and
// once the operator has made the file writable the save works and the program ends.
TEST_F(ConfirmQuitTest, AfterAFailedSaveYTriesTheSaveAgain) {
  FileChangingPlatform platform;
  SetPlatform(&platform);
  FailASave(platform);
  platform.AddKeys({"Y", " ", "Y"});
  platform.atRead = 3;  // the failure window's key was read 1, the question's again read 3
  platform.change = [] { chmod("Dx.dat", 0644); };
  EXPECT_THROW(ConfirmQuit(), ProgramEnd);

  const auto& screens = platform.KeyScreens();
  ASSERT_EQ(screens.size(), 4u);
  EXPECT_TRUE(Has(RowText(screens.at(2), 10), "Could not save Dx.dat: the file is read-only"));
  EXPECT_EQ(StatusRow(screens.at(3)), kUnsavedQuestion + " ");  // 77 of the 78 columns, from column 2
  const std::string saved = f.dir.Read("Dx.dat");
  ASSERT_EQ(saved.size(), 2u * 134u);
  EXPECT_EQ(saved.substr(134 + 2, 4), "NEW ");
  EXPECT_EQ(f.dir.Read("Dx.BAK"), Records(1));
  EXPECT_FALSE(ThePrefixTable().unsavedChanges);
}

// A full disk (a file-size limit in a child process) stops the copy of the database: the
// operator is told before the end, no partial backup is left, the other backup is made.
TEST_F(ConfirmQuitTest, AFullDiskAtTheQuitLeavesNoPartialBackupAndSaysSo) {
  f.dir.Write("Dx.dat", Records(400));
  f.dir.Write("Config.dat", kPrinterConfig);
  int shown[2];
  ASSERT_EQ(pipe(shown), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const struct rlimit limit = {30 * 134, 30 * 134};
    setrlimit(RLIMIT_FSIZE, &limit);
    f.session.platform.AddKeys({"Y", " "});
    try {
      ConfirmQuit();
    } catch (const ProgramEnd&) {
    }
    const auto& screens = f.session.platform.KeyScreens();
    const std::string row = screens.size() == 2 ? RowText(screens.at(1), 10) : "no window";
    [[maybe_unused]] ssize_t ignored = write(shown[1], row.data(), row.size());
    _exit(0);
  }
  close(shown[1]);
  char buffer[128] = {};
  const ssize_t got = read(shown[0], buffer, sizeof buffer - 1);
  close(shown[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_GT(got, 0);
  EXPECT_TRUE(Has(buffer, "Could not copy Dx.dat to Dx.BAK: File too large")) << buffer;
  EXPECT_EQ(f.dir.Names(), (std::set<std::string>{"Config.BAK", "Config.dat", "Dx.dat"}));
  EXPECT_EQ(f.dir.Read("Config.BAK"), kPrinterConfig);
  EXPECT_EQ(f.dir.Read("Dx.dat"), Records(400));
}

// A 5 GiB Dx.dat made with truncate gets no backup at the quit, which once wrote all 5 GiB
// behind a blank screen: a window says why. The configuration's backup is made, as private as
// its file, and the saving text shows while each backup is made.
TEST_F(ConfirmQuitTest, AHugeDatabaseGetsNoBackupAndAWindowSaysWhy) {
  f.dir.Write("Dx.dat", Records(2));
  ASSERT_EQ(truncate("Dx.dat", off_t{5} << 30), 0);
  f.dir.Write("Config.dat", kPrinterConfig);
  chmod("Config.dat", 0600);
  f.session.platform.AddKeys({"Y", " "});
  EXPECT_THROW(ConfirmQuit(), ProgramEnd);

  const auto& screens = f.session.platform.KeyScreens();
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_TRUE(Has(RowText(screens.at(1), 10), " Could not copy Dx.dat to Dx.BAK: ")) << RowText(screens.at(1), 10);
  EXPECT_TRUE(Has(RowText(screens.at(1), 11), " Dx.dat is larger than 64 MiB ")) << RowText(screens.at(1), 11);
  std::vector<std::string> saving;
  for (const Screen& screen : f.session.platform.ShownBetweenKeys()) {
    if (Has(RowText(screen, 10), " Saving ")) saving.push_back(RowText(screen, 10));
  }
  ASSERT_EQ(saving.size(), 2u);
  EXPECT_TRUE(Has(saving.at(0), " Saving Dx.BAK... ")) << saving.at(0);
  EXPECT_TRUE(Has(saving.at(1), " Saving Config.BAK... ")) << saving.at(1);

  EXPECT_EQ(f.dir.Names(), (std::set<std::string>{"Config.BAK", "Config.dat", "Dx.dat"}));
  struct stat backup {};
  ASSERT_EQ(stat("Config.BAK", &backup), 0);
  EXPECT_EQ(backup.st_mode & 07777, 0600u);
}

namespace {
// Kills its own process at the system call numbered killAt: a write is killed halfway, any
// other call before it is made.
class KillingLayer : public FileLayer {
 public:
  int killAt = 0;
  int calls = 0;
  int Open(const char* path, int flags, mode_t mode) override {
    Hit();
    return FileLayer::Open(path, flags, mode);
  }
  ssize_t Read(int fd, void* buffer, size_t count) override {
    Hit();
    return FileLayer::Read(fd, buffer, count);
  }
  ssize_t Write(int fd, const void* buffer, size_t count) override {
    if (++calls == killAt) {
      [[maybe_unused]] ssize_t half = FileLayer::Write(fd, buffer, count / 2);
      raise(SIGKILL);
    }
    return FileLayer::Write(fd, buffer, count);
  }
  int Fsync(int fd) override {
    Hit();
    return FileLayer::Fsync(fd);
  }
  int Close(int fd) override {
    Hit();
    return FileLayer::Close(fd);
  }
  int Fstat(int fd, struct stat* info) override {
    Hit();
    return FileLayer::Fstat(fd, info);
  }
  int Futimens(int fd, const struct timespec times[2]) override {
    Hit();
    return FileLayer::Futimens(fd, times);
  }
  int Rename(const char* from, const char* to) override {
    Hit();
    return FileLayer::Rename(from, to);
  }

 private:
  void Hit() {
    if (++calls == killAt) raise(SIGKILL);
  }
};
}  // namespace

// The program killed at any moment of the quit's copies leaves each backup complete or not
// there at all, never partial; the next quit makes the missing ones.
TEST_F(ConfirmQuitTest, AKillDuringTheQuitsBackupsLeavesNoPartialBackup) {
  const std::string database = Records(400);
  f.dir.Write("Dx.dat", database);
  f.dir.Write("Config.dat", kPrinterConfig);
  KillingLayer counter;
  EXPECT_TRUE(MakeMissingBackups(counter).empty());
  const int total = counter.calls;
  ASSERT_GT(total, 10);

  for (int killAt = 1; killAt <= total; ++killAt) {
    SCOPED_TRACE("killed at call " + std::to_string(killAt));
    for (const char* backup : {"Dx.BAK", "Config.BAK"}) unlink(backup);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      KillingLayer layer;
      layer.killAt = killAt;
      MakeMissingBackups(layer);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const std::string dxBackup = f.dir.Read("Dx.BAK");
    const std::string configBackup = f.dir.Read("Config.BAK");
    EXPECT_TRUE(dxBackup == "<missing>" || dxBackup == database) << dxBackup.size() << " bytes";
    EXPECT_TRUE(configBackup == "<missing>" || configBackup == kPrinterConfig) << configBackup;
    EXPECT_EQ(f.dir.Read("Dx.dat"), database);

    EXPECT_TRUE(MakeMissingBackups().empty());
    EXPECT_EQ(f.dir.Names(), (std::set<std::string>{"Config.BAK", "Config.dat", "Dx.BAK", "Dx.dat"}));
    EXPECT_EQ(f.dir.Read("Dx.BAK"), database);
  }
}
