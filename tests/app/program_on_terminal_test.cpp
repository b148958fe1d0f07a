// The built program on a pseudo-terminal: what a terminal that cannot draw the screen gets, and
// the keys a terminal sends that no screen takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/pseudo_terminal.h"
#include "support/station_files.h"
#include "support/temp_directory.h"

namespace {

const std::string kQuitQuestion = "Confirm Quit...(Y)es or (N)o";

std::size_t Beeps(const std::string& output) {
  return static_cast<std::size_t>(std::count(output.begin(), output.end(), '\a'));
}

class ProgramOnTerminal : public ::testing::Test {
 protected:
  ProgramOnTerminal() {
    directory.Write("Config.dat", kPrinterConfig);
    directory.Write("Dx.dat", "");
  }
  TempDirectory directory;
};

}  // namespace

TEST_F(ProgramOnTerminal, RefusesATerminalItCannotDrawOnBeforeTakingTheScreen) {
  const struct {
    const char* term;
    const char* message;
  } cases[] = {
      {"dumb", "tarvolin: Tarvolin cannot draw its screen on the terminal type \"dumb\": it has no cursor addressing"},
      {"no-such-terminal", "tarvolin: Tarvolin cannot use the terminal type \"no-such-terminal\""},
  };
  for (const auto& c : cases) {
    PseudoTerminal terminal(directory.Path(""), {{"TERM", c.term}, {"LANG", "C.UTF-8"}}, RunTarvolinProgram);
    EXPECT_EQ(terminal.Wait(), 1) << c.term;
    EXPECT_NE(terminal.Output().find(c.message), std::string::npos) << Visible(terminal.Output());
    // Nothing but the message: no escape sequence took the screen.
    EXPECT_EQ(terminal.Output().find('\x1b'), std::string::npos) << Visible(terminal.Output());
  }
}

TEST_F(ProgramOnTerminal, KeysNoScreenTakesBeepAndAnEscAloneStillQuits) {
  PseudoTerminal terminal(directory.Path(""), TestTerminal(directory.Path(""), true), RunTarvolinProgram);
  ASSERT_TRUE(terminal.ReadUntil("MAIN MENU")) << Visible(terminal.Output());
  terminal.ReadUntilQuiet(0.2);
  const struct {
    const char* name;
    std::string bytes;
  } keys[] = {
      {"F5", "\x1b[15~"},
      {"Shift+Up", "\x1b[1;2A"},
      {"Alt+Y", "\x1by"},  // Esc and Y at once: not the quit question answered
      {"Ctrl+Left", "\x1b[1;5D"},
  };
  for (const auto& key : keys) {
    const std::size_t before = Beeps(terminal.Output());
    terminal.Type(key.bytes);
    EXPECT_TRUE(terminal.ReadUntil([&](const std::string& output) { return Beeps(output) > before; }, 5)) << key.name;
  }
  EXPECT_EQ(terminal.Output().find(kQuitQuestion), std::string::npos);
  EXPECT_EQ(terminal.Wait(0.2), -1) << "the program ended";

  // Esc alone, and Y only once the question is there: the program quits.
  terminal.Type("\x1b");
  ASSERT_TRUE(terminal.ReadUntil(kQuitQuestion)) << Visible(terminal.Output());
  terminal.Type("y");
  EXPECT_EQ(terminal.Wait(), 0);
}
