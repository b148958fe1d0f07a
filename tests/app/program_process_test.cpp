// The built program run as the operator runs it: on a pseudo-terminal, in a data directory,
// ended by signals; and a second one started in the same directory.
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/directory_lock.h"
#include "support/pseudo_terminal.h"
#include "support/station_files.h"
#include "support/temp_directory.h"

namespace {
const std::string kProgram = std::string(TARVOLIN_BINARY_DIR) + "/tarvolin";

// The program started on an 80 x 25 pseudo-terminal in a directory. The test keeps the
// terminal's other end open, so it can look at the terminal's settings after the program ended.
class ProgramOnTerminal {
 public:
  explicit ProgramOnTerminal(const std::string& directory)
      : terminal_(directory, {{"TERM", "xterm-256color"}, {"LANG", "C.UTF-8"}}, [] {
          const struct rlimit noCore = {0, 0};
          setrlimit(RLIMIT_CORE, &noCore);
          execl(kProgram.c_str(), kProgram.c_str(), static_cast<char*>(nullptr));
          return 127;
        }) {
    terminal_.ChildSide();
  }

  // True once the program has sent the text, within ten seconds.
  bool WaitFor(const std::string& text) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (terminal_.Output().find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > end) return false;
      terminal_.ReadSome(0.1);
    }
    return true;
  }

  // Sends the signal and waits for the end (killing the program after ten seconds); the
  // status as waitpid gives it.
  int EndWith(int signal) {
    kill(terminal_.Pid(), signal);
    return WaitForEnd();
  }

  // Waits for the program to end (killing it after ten seconds); the status as waitpid gives it.
  int WaitForEnd() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const pid_t pid = terminal_.Pid();
    std::optional<int> status;
    while (!(status = terminal_.EndStatus())) {
      terminal_.ReadSome(0.01);  // the program's last bytes must not block it
      if (std::chrono::steady_clock::now() > end) kill(pid, SIGKILL);
    }
    terminal_.ReadUntilQuiet(0);
    return *status;
  }

  termios Settings() {
    termios settings{};
    tcgetattr(terminal_.ChildSide(), &settings);
    return settings;
  }
  const std::string& Output() const { return terminal_.Output(); }

 private:
  PseudoTerminal terminal_;
};

// Line mode, echo, signals from keys and the usual line ends: the terminal as a shell needs it.
bool Sane(const termios& settings) {
  return (settings.c_lflag & (ICANON | ECHO | ISIG)) == (ICANON | ECHO | ISIG) && (settings.c_iflag & ICRNL) != 0 &&
         (settings.c_oflag & OPOST) != 0;
}

class ProgramProcess : public ::testing::Test {
 protected:
  ProgramProcess() {
    directory.Write("Config.dat", kPrinterConfig);
    directory.Write("Dx.dat", std::string(3 * 134, 'r'));
  }
  TempDirectory directory;
};
}  // namespace

TEST_F(ProgramProcess, ASecondProgramInTheSameDirectoryIsRefusedBeforeTheScreen) {
  DirectoryLock first;  // as the first program holds it
  std::string message;
  ASSERT_TRUE(first.Take(directory.Path(""), message)) << message;
  ProgramOnTerminal second(directory.Path(""));
  const int raw = second.WaitForEnd();
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 1);
  // The one line, and nothing drawn on the terminal.
  EXPECT_EQ(second.Output(), "tarvolin: another Tarvolin is using the data files in this directory (" +
                                 std::filesystem::canonical(directory.Path("")).string() + " is locked)\r\n");
  EXPECT_EQ(directory.Read("Dx.dat"), std::string(3 * 134, 'r'));
}

// Signals that end the program at once leave the terminal as it was before the program.
TEST_F(ProgramProcess, EverySignalThatEndsTheProgramLeavesTheTerminalSane) {
  std::vector<int> signals = {SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGABRT, SIGILL};
#ifndef __SANITIZE_ADDRESS__
  // The sanitizers report these faults themselves; the program leaves them to them.
  signals.insert(signals.end(), {SIGSEGV, SIGBUS, SIGFPE});
#endif
  for (const int signal : signals) {
    SCOPED_TRACE(strsignal(signal));
    ProgramOnTerminal program(directory.Path(""));
    ASSERT_TRUE(program.WaitFor("MAIN MENU")) << program.Output();
    ASSERT_FALSE(Sane(program.Settings())) << "the program runs the terminal in its own mode";
    const int status = program.EndWith(signal);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    EXPECT_TRUE(Sane(program.Settings()));
    EXPECT_FALSE(directory.Exists("Dx.BAK"));  // no orderly end: nothing is written
  }
}

// SIGINT, SIGTERM and SIGHUP end the program in order: the terminal back, the missing backups
// made as the quit makes them, the status 128 + the signal.
TEST_F(ProgramProcess, EndingSignalsMakeTheMissingBackups) {
  directory.SetModifiedTime("Dx.dat", 1'100'000'000);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    for (const char* backup : {"Dx.BAK", "Config.BAK"}) unlink(directory.Path(backup).c_str());
    ProgramOnTerminal program(directory.Path(""));
    ASSERT_TRUE(program.WaitFor("MAIN MENU")) << program.Output();
    const int status = program.EndWith(signal);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    EXPECT_TRUE(Sane(program.Settings()));
    EXPECT_EQ(directory.Read("Dx.BAK"), std::string(3 * 134, 'r'));
    EXPECT_EQ(directory.ModifiedTime("Dx.BAK").tv_sec, 1'100'000'000);
    EXPECT_EQ(directory.Read("Config.BAK"), kPrinterConfig);
  }
}
