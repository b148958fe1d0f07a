// The ways the program ends, in tmux: the quit with its backups, and the signals an operator or
// the system sends. Each leaves the terminal as it was: the same stty settings, the cursor
// shown, the normal screen back.
#include <signal.h>

#include <ostream>

#include "acceptance/acceptance_fixture.h"

namespace {
class AcceptanceQuit : public Acceptance {
 protected:
  void ExpectTerminalAsItWas() {
    ASSERT_FALSE(terminal->SettingsBefore().empty());
    EXPECT_EQ(terminal->SettingsAfter(), terminal->SettingsBefore());
    EXPECT_EQ(terminal->Format("#{cursor_flag}"), "1") << "the cursor is hidden";
    EXPECT_EQ(terminal->Format("#{alternate_on}"), "0") << "still on the program's screen";
  }
};

struct Ending {
  const char* name;
  int signal;  // 0: Ctrl-C typed at the terminal
  int status;  // as the shell gives it
  bool backups;
};

// Names the case in test listings.
void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class AcceptanceQuitBySignal : public AcceptanceQuit, public ::testing::WithParamInterface<Ending> {};
}  // namespace

TEST_F(AcceptanceQuit, QuitMakesTheMissingBackupsWithTheFilesDatesAndClearsTheScreen) {
  PutStationFiles();
  data.SetModifiedTime("Dx.dat", 1'500'000'000);
  data.SetModifiedTime("Config.dat", 1'400'000'000);
  StartAtMainMenu();
  QuitFromMainMenu();
  EXPECT_EQ(data.Read("Dx.BAK"), data.Read("Dx.dat"));
  EXPECT_EQ(data.ModifiedTime("Dx.BAK").tv_sec, 1'500'000'000);
  EXPECT_EQ(data.Read("Config.BAK"), kPrinterConfig);
  EXPECT_EQ(data.ModifiedTime("Config.BAK").tv_sec, 1'400'000'000);
  ExpectTerminalAsItWas();
  // The program's screen is gone: what shows is the shell's screen, empty here.
  for (const std::string& line : terminal->Lines()) EXPECT_EQ(line.find("MAIN MENU"), std::string::npos);
}

TEST_P(AcceptanceQuitBySignal, LeavesTheTerminalAsItWas) {
  const Ending& ending = GetParam();
  PutStationFiles();
  StartAtMainMenu();
  // In a typed field, where the cursor shows: it must be left shown, in the terminal's shape.
  Pick(0);
  ASSERT_SHOWS(*terminal, " Transmitter Location ");
  terminal->Keys({"Down", "Enter"});
  ASSERT_SHOWS(*terminal, "Prefix:");
  ASSERT_EQ(terminal->Format("#{cursor_flag}"), "1");
  const std::string before = terminal->SettingsBefore();
  if (ending.signal == 0) {
    terminal->Keys({"C-c"});
  } else {
    const pid_t program = terminal->ProgramPid();
    ASSERT_GT(program, 0);
    ASSERT_EQ(kill(program, ending.signal), 0);
  }
  EXPECT_EQ(terminal->WaitForExit(), ending.status) << ScreenMessage(*terminal);
  ExpectTerminalAsItWas();
  EXPECT_EQ(data.Exists("Dx.BAK"), ending.backups);
  EXPECT_EQ(data.Exists("Config.BAK"), ending.backups);
  if (ending.backups) {
    EXPECT_EQ(data.Read("Dx.BAK"), StarterDatabase());
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, AcceptanceQuitBySignal,
                         ::testing::Values(Ending{"SIGTERM", SIGTERM, 128 + SIGTERM, true},
                                           Ending{"SIGHUP", SIGHUP, 128 + SIGHUP, true},
                                           Ending{"CtrlC", 0, 128 + SIGINT, true},
                                           // Ends at once, as the signal says: no backups.
                                           Ending{"SIGQUIT", SIGQUIT, 128 + SIGQUIT, false}),
                         [](const ::testing::TestParamInfo<Ending>& paramInfo) {
                           return std::string(paramInfo.param.name);
                         });
