// The terminal layer on a pseudo-terminal: what it sends for the cursor and when.
#include "ui/platform/terminal_platform.h"

#include <gtest/gtest.h>

#include <string>

#include "support/pseudo_terminal.h"
#include "support/temp_directory.h"

namespace {

const std::string kUnderlineShape = "\x1b[3 q";   // blinking underline
const std::string kBlockShape = "\x1b[1 q";       // blinking block
const std::string kOwnShape = "\x1b[2 q";         // the test terminal's Se
const std::string kVeryVisible = "\x1b[?12;25h";  // xterm's cvvis

// Shows the cursor as an underline, then as a block, then hides it, and gives the terminal back.
int ShowTheCursorShapes() {
  TerminalPlatform terminal;
  Screen screen;
  screen.cursorVisible = true;
  screen.cursorRow = 12;
  screen.cursorColumn = 37;
  terminal.Show(screen);
  screen.cursorBlock = true;
  terminal.Show(screen);
  screen.cursorVisible = false;
  terminal.Show(screen);
  terminal.Shutdown();
  return 0;
}

std::size_t Find(const std::string& output, const std::string& text, std::size_t from = 0) {
  return output.find(text, from);
}

}  // namespace

TEST(TerminalCursor, AsksForTheShapeWhereTheTerminalCanShowShapesAndPutsItsOwnBack) {
  TempDirectory dir;
  PseudoTerminal terminal(dir.Path(""), TestTerminal(dir.Path(""), true), ShowTheCursorShapes);
  ASSERT_EQ(terminal.Wait(), 0);
  const std::string& output = terminal.Output();
  const std::size_t underline = Find(output, kUnderlineShape);
  ASSERT_NE(underline, std::string::npos) << Visible(output);
  const std::size_t block = Find(output, kBlockShape, underline);
  ASSERT_NE(block, std::string::npos) << Visible(output);
  EXPECT_NE(Find(output, kOwnShape, block), std::string::npos) << Visible(output);
  EXPECT_EQ(Find(output, kVeryVisible), std::string::npos) << Visible(output);
}

TEST(TerminalCursor, FallsBackToTheVeryVisibleCursorWithoutShapes) {
  TempDirectory dir;
  PseudoTerminal terminal(dir.Path(""), TestTerminal(dir.Path(""), false), ShowTheCursorShapes);
  ASSERT_EQ(terminal.Wait(), 0);
  const std::string& output = terminal.Output();
  EXPECT_NE(Find(output, kVeryVisible), std::string::npos) << Visible(output);
  for (const std::string& shape : {kUnderlineShape, kBlockShape, kOwnShape})
    EXPECT_EQ(Find(output, shape), std::string::npos) << Visible(output);
}
