// The texts shown before the prefix database is loaded, sorted and saved reach a real terminal
// before that work starts. The data file is a named pipe here, so the work blocks at the file
// until the test lets it go on: whatever the terminal has received by then came first.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "app/program_state_init.h"
#include "files/safe_save.h"
#include "prefixdb/save_prefix_table.h"
#include "prefixdb/small_tables.h"
#include "support/pseudo_terminal.h"
#include "support/temp_directory.h"
#include "ui/platform/terminal_platform.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {

const std::string kConfig = "\"40.00 N.\",\"75.00 W.\",\"U\",\"12\",\"4\"\r\n";

// The screen as start-up has it, and a save that sorts three records.
int SaveThreeRecordsSorted() {
  TerminalPlatform terminal;
  SetPlatform(&terminal);
  ChooseColourScheme(State(), false);
  State().statusRow = 24;
  SetNormalColours();
  DrawOuterFrame();
  FillTable({RecordOf("VE", "Canada", 5, "N. America", 45, 75), RecordOf("K", "United States", 5, "N. America", 40, 75),
             RecordOf("9A", "Croatia", 15, "Europe", 45.5f, -16)});
  bool sortRequested = true;
  SavePrefixTable(sortRequested);
  SetPlatform(nullptr);
  return 0;
}

}  // namespace

TEST(ProgressOnTerminal, TheLoadingTextArrivesBeforeTheDataFileIsRead) {
  TempDirectory directory;
  directory.Write("Config.dat", kConfig);
  ASSERT_EQ(mkfifo(directory.Path("Dx.dat").c_str(), 0600), 0);
  PseudoTerminal terminal(directory.Path(""), TestTerminal(directory.Path(""), true), RunTarvolinProgram);

  // The program now waits at the data file, its text on the screen.
  ASSERT_TRUE(terminal.ReadUntil("Loading Data....Please Wait")) << Visible(terminal.Output());
  EXPECT_EQ(terminal.Output().find("MAIN MENU"), std::string::npos);

  // An empty file: the load goes on to the main menu.
  const int writer = open(directory.Path("Dx.dat").c_str(), O_WRONLY);
  ASSERT_GE(writer, 0);
  close(writer);
  ASSERT_TRUE(terminal.ReadUntil("MAIN MENU")) << Visible(terminal.Output());
  // A plain file again, for the backup the quit makes.
  ASSERT_EQ(unlink(directory.Path("Dx.dat").c_str()), 0);
  directory.Write("Dx.dat", "");
  terminal.Type("\x1b");
  ASSERT_TRUE(terminal.ReadUntil("Confirm Quit"));
  terminal.Type("y");
  EXPECT_EQ(terminal.Wait(), 0);
}

TEST(ProgressOnTerminal, TheSortingAndSavingTextsArriveBeforeTheFileIsWritten) {
  TempDirectory directory;
  directory.Write("Dx.dat", "old table");
  // The save writes its new table here first: it waits at the pipe for a reader.
  ASSERT_EQ(mkfifo(directory.Path(TemporaryNameFor("Dx.dat")).c_str(), 0600), 0);
  PseudoTerminal terminal(directory.Path(""), TestTerminal(directory.Path(""), true), SaveThreeRecordsSorted);

  ASSERT_TRUE(terminal.ReadUntil("Sorting  3 Records")) << Visible(terminal.Output());
  ASSERT_TRUE(terminal.ReadUntil("Updating Data File...")) << Visible(terminal.Output());
  EXPECT_EQ(directory.Read("Dx.dat"), "old table");
}
