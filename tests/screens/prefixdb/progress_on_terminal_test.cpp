// The texts shown before the prefix database is loaded, sorted and saved reach a real terminal
// before that work starts. The work blocks at the file (a gate in the file layer) until the test
// lets it go on: whatever the terminal has received by then came first.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "app/program_state_init.h"
#include "files/safe_save.h"
#include "prefixdb/prefix_record.h"
#include "screens/prefixdb/load_prefix_table.h"
#include "screens/prefixdb/save_prefix_table.h"
#include "support/prefix_tables.h"
#include "support/pseudo_terminal.h"
#include "support/temp_directory.h"
#include "ui/platform/terminal_platform.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {

// The screen as start-up draws it, on the real terminal.
void DrawStartScreen() {
  ChooseColourScheme(State(), false);
  State().statusRow = 24;
  SetNormalColours();
  DrawOuterFrame();
}

// Opens every file only once a byte has come through the gate (a pipe from the test).
class GatedFileLayer : public FileLayer {
 public:
  explicit GatedFileLayer(int gate) : gate_(gate) {}
  int Open(const char* path, int flags, mode_t mode) override {
    char byte;
    while (read(gate_, &byte, 1) < 0 && errno == EINTR) {
    }
    return FileLayer::Open(path, flags, mode);
  }

 private:
  int gate_;
};

// The title window's load of Dx.dat, its file opened through the gate.
int LoadThroughGate(int gate) {
  TerminalPlatform terminal;
  SetPlatform(&terminal);
  DrawStartScreen();
  OpenWindow(20, 7, 60, 17);
  GatedFileLayer files(gate);
  LoadPrefixTable(files);
  SetPlatform(nullptr);
  return ThePrefixTable().recordCount;
}

// A save that sorts three records, its files opened through the gate.
int SaveThreeRecordsSorted(int gate) {
  TerminalPlatform terminal;
  SetPlatform(&terminal);
  DrawStartScreen();
  FillTable({RecordOf("VE", "Canada", 5, "N. America", 45, 75), RecordOf("K", "United States", 5, "N. America", 40, 75),
             RecordOf("9A", "Croatia", 15, "Europe", 45.5f, -16)});
  bool sortRequested = true;
  GatedFileLayer files(gate);
  SavePrefixTable(sortRequested, files);
  SetPlatform(nullptr);
  return 0;
}

}  // namespace

TEST(ProgressOnTerminal, TheLoadingTextArrivesBeforeTheDataFileIsRead) {
  TempDirectory directory;
  directory.Write("Dx.dat", std::string(2 * kPrefixRecordBytes, ' '));
  int gate[2];
  ASSERT_EQ(pipe(gate), 0);
  PseudoTerminal terminal(directory.Path(""), TestTerminal(directory.Path(""), true),
                          [&] { return LoadThroughGate(gate[0]); });

  // The load now waits at the data file, its text on the screen.
  ASSERT_TRUE(terminal.ReadUntil("Loading Data....Please Wait")) << Visible(terminal.Output());
  EXPECT_EQ(terminal.Wait(0.2), -1);  // still at the gate

  // Through the gate, the file is read: two records.
  ASSERT_EQ(write(gate[1], "go", 2), 2);
  EXPECT_EQ(terminal.Wait(), 2);
  close(gate[0]);
  close(gate[1]);
}

TEST(ProgressOnTerminal, TheSortingAndSavingTextsArriveBeforeTheFileIsWritten) {
  TempDirectory directory;
  directory.Write("Dx.dat", "old table");
  int gate[2];
  ASSERT_EQ(pipe(gate), 0);
  PseudoTerminal terminal(directory.Path(""), TestTerminal(directory.Path(""), true),
                          [&] { return SaveThreeRecordsSorted(gate[0]); });

  ASSERT_TRUE(terminal.ReadUntil("Sorting  3 Records")) << Visible(terminal.Output());
  ASSERT_TRUE(terminal.ReadUntil("Updating Data File...")) << Visible(terminal.Output());
  EXPECT_EQ(terminal.Wait(0.2), -1);  // still at the gate
  EXPECT_EQ(directory.Read("Dx.dat"), "old table");

  // Through the gate (each open takes a byte), the table is written.
  ASSERT_EQ(write(gate[1], "gogo", 4), 4);
  EXPECT_EQ(terminal.Wait(), 0);
  EXPECT_EQ(directory.Read("Dx.dat").size(), 3 * kPrefixRecordBytes);
  close(gate[0]);
  close(gate[1]);
}
