// Faults around the running program, in tmux: a full disk (a file-size limit set on the running
// program), a read-only data directory, Dx.dat replaced by another program, a Printer.txt that
// cannot be written. The program keeps running, says what failed, and loses no record.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "acceptance/acceptance_fixture.h"

namespace {
constexpr rlim_t kSmallFileLimit = 16 * 1024;  // below the starter database's 46 KiB

const char* const kPressAnyKey = "Press any key to go on";
const char* const kUnsaved = "Changes Not Saved...(Y) Save Again, (N) Quit Without Saving, < ESC > Return";

void LimitFileSize(pid_t program, rlim_t bytes) {
  const struct rlimit limit = {bytes, RLIM_INFINITY};  // the soft limit: it may be raised again
  ASSERT_EQ(prlimit(program, RLIMIT_FSIZE, &limit, nullptr), 0) << "prlimit";
}

class Faults : public Acceptance {
 protected:
  // From the main menu to the question whether record 1 is to be deleted, and Y.
  void DeleteFirstRecord() {
    Pick(6);
    ASSERT_SHOWS(*terminal, " FILE UTILITIES ");
    terminal->Keys({"Down", "Enter"});
    ASSERT_SHOWS(*terminal, "│ 1A   │ Sov Mil Order of Malta");
    terminal->Keys({"Enter"});
    ASSERT_SHOWS(*terminal, "(D)elete Record  (E)dit Record  (C)ontinue Search  < Esc >");
    terminal->Keys({"d"});
    ASSERT_SHOWS(*terminal, "Delete This Record?  (Y)es or (N)o");
    terminal->Keys({"y"});
  }

  // Esc until the main menu shows.
  void BackToMainMenu() {
    for (int i = 0; i < 4 && !terminal->WaitFor(" MAIN MENU ", 0.5); ++i) terminal->Keys({"Escape"});
    ASSERT_SHOWS(*terminal, " MAIN MENU ");
  }

  // Prints the Beam Heading Table from home; the printer's failure is shown on the status line.
  void PrintBeamHeadingTableExpectingFailure(const std::string& reason) {
    Pick(4);
    ChooseHomeLocation();
    ASSERT_SHOWS(*terminal, " Printer: Printer.txt: " + reason);
    terminal->Keys({"Enter"});
    ASSERT_SHOWS(*terminal, " MAIN MENU ");
  }

  void ChooseHomeLocation() {
    ASSERT_SHOWS(*terminal, "Home Location");
    terminal->Keys({"Enter"});
  }

  // Esc at the main menu while the changes are not saved, and N: the program ends.
  void QuitWithoutSaving() {
    terminal->Keys({"Escape"});
    ASSERT_SHOWS(*terminal, kUnsaved);
    terminal->Keys({"n"});
  }
};

// A command that runs the program with the data directory read-only; empty when this machine
// allows none. As root, whom a directory without write permission does not stop, the directory
// is bound read-only onto itself in a mount namespace of the program's own; otherwise its
// write permissions are taken away.
std::vector<std::string> ReadOnlyCommand(const std::string& directory, std::string& how, std::string& reason) {
  if (geteuid() != 0) {
    chmod(directory.c_str(), 0555);
    how = "a directory without write permission";
    reason = "Permission denied";
    return {TarvolinProgram()};
  }
  const std::string bind = "mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\"";
  const std::string probe = "unshare --mount --propagation private sh -c '" + bind + " && ! touch \"$0/probe\"' '" +
                            directory + "' >/dev/null 2>&1";
  const int status = std::system(probe.c_str());
  std::remove((directory + "/probe").c_str());
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  how = "a read-only bind mount in a private mount namespace";
  reason = "Read-only file system";
  // The program's working directory must be the mounted one: it goes in again after the mount.
  return {"unshare", "--mount",        "--propagation", "private", "sh", "-c", bind + " && cd \"$0\" && exec \"$1\"",
          directory, TarvolinProgram()};
}
}  // namespace

TEST_F(Faults, FullDiskAtASaveIsToldAndTheTableIsSavedOnceThereIsRoomAgain) {
  PutStationFiles();
  const std::string starter = StarterDatabase();
  data.Write("Dx.BAK", starter);
  StartAtMainMenu();
  const pid_t program = terminal->ProgramPid();
  ASSERT_GT(program, 0);
  LimitFileSize(program, kSmallFileLimit);

  DeleteFirstRecord();
  ASSERT_SHOWS(*terminal, "Could not save Dx.dat: File too large");
  EXPECT_SHOWS(*terminal, kPressAnyKey);
  EXPECT_EQ(data.Read("Dx.dat"), starter);
  EXPECT_EQ(data.Read("Dx.BAK"), starter);
  EXPECT_EQ(data.NamesEndingWith(".new"), std::set<std::string>{});
  terminal->Keys({"Enter"});
  BackToMainMenu();

  // The printer file meets the same limit: told on the status line, the program goes on.
  PrintBeamHeadingTableExpectingFailure("File too large");
  struct stat printed {};
  ASSERT_EQ(stat(data.Path("Printer.txt").c_str(), &printed), 0);
  EXPECT_LE(printed.st_size, static_cast<off_t>(kSmallFileLimit));

  // Saving again at the quit fails while the disk is full, and works once there is room.
  terminal->Keys({"Escape"});
  ASSERT_SHOWS(*terminal, kUnsaved);
  terminal->Keys({"y"});
  ASSERT_SHOWS(*terminal, "Could not save Dx.dat: File too large");
  terminal->Keys({"Enter"});
  ASSERT_SHOWS(*terminal, kUnsaved);
  LimitFileSize(program, RLIM_INFINITY);
  terminal->Keys({"y"});
  ASSERT_EQ(terminal->WaitForExit(), 0) << ScreenMessage(*terminal);
  EXPECT_EQ(data.Read("Dx.dat"), WithoutRecord(starter, 1));
  EXPECT_EQ(data.Read("Dx.BAK"), starter);
}

TEST_F(Faults, FullDiskAtTheQuitsBackupIsToldAndLeavesNoPartialBackup) {
  PutStationFiles();
  StartAtMainMenu();
  LimitFileSize(terminal->ProgramPid(), kSmallFileLimit);
  terminal->Keys({"Escape"});
  ASSERT_SHOWS(*terminal, "Confirm Quit...(Y)es or (N)o");
  terminal->Keys({"y"});
  ASSERT_SHOWS(*terminal, "Could not copy Dx.dat to Dx.BAK: File too large");
  terminal->Keys({"Enter"});
  ASSERT_EQ(terminal->WaitForExit(), 0) << ScreenMessage(*terminal);
  EXPECT_EQ(data.Read("Dx.dat"), StarterDatabase());
  EXPECT_FALSE(data.Exists("Dx.BAK"));
  EXPECT_EQ(data.NamesEndingWith(".new"), std::set<std::string>{});
  EXPECT_EQ(data.Read("Config.BAK"), kPrinterConfig);  // small enough to fit
}

// A 5 GiB Dx.dat made with truncate once cost a blank screen for half a minute and 5 GiB of disk
// at the quit: now its backup is refused at once, a window says why, and the disk holds no
// more than before.
TEST_F(Faults, AHugeSparseDatabaseGetsNoBackupAtTheQuitAndAWindowSaysWhy) {
  PutStationFiles();
  ASSERT_EQ(truncate(data.Path("Dx.dat").c_str(), off_t{5} << 30), 0);
  StartAtMainMenu();
  terminal->Keys({"Escape"});
  ASSERT_SHOWS(*terminal, "Confirm Quit...(Y)es or (N)o");
  terminal->Keys({"y"});
  ASSERT_SHOWS(*terminal, "Could not copy Dx.dat to Dx.BAK:");
  EXPECT_SHOWS(*terminal, "Dx.dat is larger than 64 MiB");
  terminal->Keys({"Enter"});
  ASSERT_EQ(terminal->WaitForExit(), 0) << ScreenMessage(*terminal);
  EXPECT_EQ(data.Names(), (std::set<std::string>{"Config.BAK", "Config.dat", "Dx.dat", "Tarvolin.lock"}));
  struct stat database {};
  ASSERT_EQ(stat(data.Path("Dx.dat").c_str(), &database), 0);
  EXPECT_EQ(database.st_size, off_t{5} << 30);
  EXPECT_LE(database.st_blocks * 512, 1 << 20);
}

TEST_F(Faults, ReadOnlyDirectoryStillStartsAndTellsEachWriteThatFails) {
  PutStationFiles();
  std::string how;
  std::string reason;
  const std::vector<std::string> command = ReadOnlyCommand(data.Path(""), how, reason);
  if (command.empty()) GTEST_SKIP() << "no way to make a read-only directory here (not root, no mount namespace)";
  RecordProperty("read_only_by", how);
  StartAtMainMenu(80, 25, command);

  DeleteFirstRecord();
  ASSERT_SHOWS(*terminal, "Could not save Dx.dat: " + reason);
  terminal->Keys({"Enter"});
  BackToMainMenu();
  Pick(4);
  ChooseHomeLocation();
  ASSERT_SHOWS(*terminal, " Printer: Printer.txt: " + reason);
  terminal->Keys({"Enter"});
  ASSERT_SHOWS(*terminal, " MAIN MENU ");

  // At the quit the missing backups cannot be made either: each is told before the end.
  QuitWithoutSaving();
  ASSERT_SHOWS(*terminal, "Could not copy Dx.dat to Dx.BAK: " + reason);
  terminal->Keys({"Enter"});
  ASSERT_SHOWS(*terminal, "Could not copy Config.dat to Config.BAK:");  // the reason on the next line
  EXPECT_SHOWS(*terminal, reason);
  terminal->Keys({"Enter"});
  ASSERT_EQ(terminal->WaitForExit(), 0) << ScreenMessage(*terminal);
  chmod(data.Path("").c_str(), 0755);
  EXPECT_EQ(data.Read("Dx.dat"), StarterDatabase());
  EXPECT_EQ(data.Read("Config.dat"), kPrinterConfig);
  EXPECT_EQ(data.Names(), (std::set<std::string>{"Config.dat", "Dx.dat"}));
}

TEST_F(Faults, DatabaseReplacedWhileRunningIsNeverWrittenOver) {
  PutStationFiles();
  const std::string starter = StarterDatabase();
  data.Write("Dx.BAK", starter);
  StartAtMainMenu();
  // Another program puts its own database in place, as a new file under the name.
  const std::string theirs = WithoutRecord(starter, static_cast<int>(starter.size() / kRecordBytes));
  data.Write("Dx.dat.theirs", theirs);
  ASSERT_EQ(std::rename(data.Path("Dx.dat.theirs").c_str(), data.Path("Dx.dat").c_str()), 0);

  DeleteFirstRecord();
  ASSERT_SHOWS(*terminal, "Could not save Dx.dat: it was changed by another program");
  terminal->Keys({"Enter"});
  BackToMainMenu();
  QuitWithoutSaving();
  ASSERT_EQ(terminal->WaitForExit(), 0) << ScreenMessage(*terminal);
  EXPECT_EQ(data.Read("Dx.dat"), theirs);
  EXPECT_EQ(data.Read("Dx.BAK"), starter);
}

TEST_F(Faults, UnwritablePrinterTxtIsToldAndPrintingWorksOnceItIsMended) {
  PutStationFiles();
  // A directory in its place stops the write even for root.
  std::filesystem::create_directory(data.Path("Printer.txt"));
  fixedDate = true;  // the sunrise table of March
  StartAtMainMenu();
  PrintBeamHeadingTableExpectingFailure("Is a directory");

  Pick(3);
  ChooseHomeLocation();
  ASSERT_SHOWS(*terminal, "Mar Sunrise Table for 40.00 N., 75.00 W.");
  terminal->Keys({"p"});
  ASSERT_SHOWS(*terminal, " Printer: Printer.txt: Is a directory ");
  std::filesystem::remove(data.Path("Printer.txt"));
  terminal->Keys({"p"});
  ASSERT_TRUE(terminal->WaitUntil([&](const std::vector<std::string>&) {
    return data.Read("Printer.txt").find("Mar 31    10:48:12      23:19:42") != std::string::npos;
  })) << data.Read("Printer.txt")
      << ScreenMessage(*terminal);
  BackToMainMenu();
  QuitFromMainMenu();
}
