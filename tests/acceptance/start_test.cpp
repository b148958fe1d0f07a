// The program's start in tmux: the first start with no files, a start with the starter
// database at 80 x 25, at 80 x 24 and at a larger size, the frame and colours as the terminal
// shows them, and a terminal made too small and then large again.
#include <filesystem>

#include "acceptance/acceptance_fixture.h"

namespace {
// Terminal colours as tmux reports them: the blue, red, light grey and black backgrounds of the
// screen, windows, menu bar and shadows; bright white text.
constexpr int kBlack = 0;
constexpr int kRed = 1;
constexpr int kBlue = 4;
constexpr int kLightGrey = 7;
constexpr int kBrightWhite = 15;

struct Colours {
  int foreground;
  int background;
};

// The colours of the cell at 1-based screen row and column; {-2, -2} when there is no such cell.
Colours ColoursAt(const std::vector<std::vector<TerminalCell>>& cells, int row, int column) {
  if (row < 1 || row > static_cast<int>(cells.size())) return {-2, -2};
  const auto& line = cells[static_cast<std::size_t>(row - 1)];
  if (column < 1 || column > static_cast<int>(line.size())) return {-2, -2};
  const TerminalCell& cell = line[static_cast<std::size_t>(column - 1)];
  return {cell.foreground, cell.background};
}

// Checks the main menu as the terminal shows it, with the program's screen at rows top..top+24
// and columns left..left+79 of the terminal.
void ExpectMainMenuDrawn(TmuxTerminal& terminal, int top, int left) {
  const std::vector<std::string> lines = terminal.Lines();
  auto at = [&](int row, int column, std::size_t length) {
    return TmuxTerminal::TextAt(lines, top + row - 1, left + column - 1, length);
  };
  const std::string message = ScreenMessage(terminal);
  // The outer frame: double lines at the top and bottom, single at the sides.
  EXPECT_EQ(at(1, 1, 3), "╒══") << message;
  EXPECT_EQ(at(1, 78, 3), "══╕") << message;
  EXPECT_EQ(at(13, 1, 1), "│") << message;
  EXPECT_EQ(at(13, 80, 1), "│") << message;
  EXPECT_EQ(at(25, 1, 2), "╘═") << message;
  EXPECT_EQ(at(25, 79, 2), "═╛") << message;
  // The menu window with its title on the top edge, the items and the name line.
  EXPECT_EQ(at(4, 20, 40), "╒═════════════ MAIN MENU ══════════════╕") << message;
  EXPECT_EQ(at(6, 20, 40), "│           Bearing-Distance           │") << message;
  EXPECT_EQ(at(18, 20, 40), "│            File Utilities            │") << message;
  EXPECT_EQ(at(20, 20, 40), "│      Tarvolin     Release 1.33       │") << message;
  EXPECT_EQ(at(21, 20, 40), "╘══════════════════════════════════════╛") << message;
  EXPECT_EQ(at(24, 22, 37), " < Esc > < Up ↑ > < Dn ↓ > < Enter > ") << message;

  const auto cells = terminal.Cells();
  auto colours = [&](int row, int column) { return ColoursAt(cells, top + row - 1, left + column - 1); };
  const struct {
    const char* what;
    int row;
    int column;
    Colours expected;
  } cases[] = {
      {"outer frame", 1, 1, {kBrightWhite, kBlue}},      {"work area", 2, 2, {kBrightWhite, kBlue}},
      {"window frame", 4, 20, {kBrightWhite, kRed}},     {"window inside", 5, 30, {kBrightWhite, kRed}},
      {"item under the bar", 6, 31, {kRed, kLightGrey}}, {"item off the bar", 8, 31, {kBrightWhite, kRed}},
      {"shadow at the side", 5, 18, {-3, kBlack}},       {"shadow below", 22, 40, {-3, kBlack}},
      {"status line", 24, 40, {kBrightWhite, kRed}},     {"right of the window", 10, 70, {kBrightWhite, kBlue}},
  };
  for (const auto& c : cases) {
    const Colours shown = colours(c.row, c.column);
    if (c.expected.foreground != -3) {
      EXPECT_EQ(shown.foreground, c.expected.foreground) << c.what << "\n" << message;
    }
    EXPECT_EQ(shown.background, c.expected.background) << c.what << "\n" << message;
  }
}
}  // namespace

TEST_F(Acceptance, FirstStartWithoutFilesLeadsThroughTheSetUpAndTheDatabaseRecovery) {
  // An empty directory is the data directory only when it is named.
  terminal = std::make_unique<TmuxTerminal>(data.Path(""), 80, 25,
                                            std::map<std::string, std::string>{{"TARVOLIN_DIR", data.Path("")}});
  ASSERT_SHOWS(*terminal, "File Config.dat Not Found");
  EXPECT_SHOWS(*terminal, "Trying Backup...");
  ASSERT_SHOWS(*terminal, "You must first create a Config. file");
  EXPECT_SHOWS(*terminal, "(C)ontinue  < ESC > to Exit");
  terminal->Keys({"c"});
  AnswerSetUpDialog({"-33.9", "-151.2", "12", "n", "6"});
  EXPECT_SHOWS(*terminal, "Home Latitude... 33.90 S.");
  EXPECT_SHOWS(*terminal, "Home Longitude... 151.20 E.");
  EXPECT_SHOWS(*terminal, "Printer FormFeed Code... 12");
  EXPECT_SHOWS(*terminal, "Standard Time");
  EXPECT_SHOWS(*terminal, "6 Digit Grid I.D.");
  terminal->Keys({"Enter"});

  // The configuration is written, with its backup; then the database is looked for.
  ASSERT_SHOWS(*terminal, "File Dx.dat Not Found");
  const std::string config = "\"33.90 S.\",\"151.20 E.\",\"N\",\"12\",\"6\"\r\n";
  EXPECT_EQ(data.Read("Config.dat"), config);
  EXPECT_EQ(data.Read("Config.BAK"), config);
  ASSERT_SHOWS(*terminal, "File Dx.BAK Not Found");
  ASSERT_SHOWS(*terminal, "Confirm Quit...(Y)es or (N)o");

  // The operator puts a backup in place and answers N: the recovery tries again and restores it.
  const std::string starter = StarterDatabase();
  data.Write("Dx.BAK", starter);
  terminal->Keys({"n"});
  ASSERT_SHOWS(*terminal, std::to_string(starter.size() / kRecordBytes) + " Records Restored from Dx.BAK");
  ASSERT_SHOWS(*terminal, " MAIN MENU ");
  EXPECT_EQ(data.Read("Dx.dat"), starter);
  QuitFromMainMenu();
}

TEST_F(Acceptance, StarterDatabaseStartShowsTheFrameAndColoursAtTheStandardSize) {
  PutStationFiles();
  StartAtMainMenu();
  ExpectMainMenuDrawn(*terminal, 1, 1);
  // The bar follows Down, and the item it left is drawn in the window colours again.
  terminal->Keys({"Down"});
  ASSERT_TRUE(terminal->WaitUntil([&](const std::vector<std::string>&) {
    const auto cells = terminal->Cells();
    return ColoursAt(cells, 8, 31).background == kLightGrey && ColoursAt(cells, 6, 31).background == kRed;
  })) << ScreenMessage(*terminal);
  QuitFromMainMenu();
}

TEST_F(Acceptance, LargerTerminalShowsTheScreenCentred) {
  PutStationFiles();
  StartAtMainMenu(100, 31);
  ExpectMainMenuDrawn(*terminal, 4, 11);
  QuitFromMainMenu();
}

TEST_F(Acceptance, TooSmallTerminalShowsANoticeAndTheScreenComesBackWhenItGrows) {
  PutStationFiles();
  StartAtMainMenu();
  terminal->Keys({"Down"});
  ASSERT_TRUE(terminal->WaitUntil([](const std::vector<std::string>& lines) {
    return TmuxTerminal::TextAt(lines, 8, 21, 38).find("Propagation Forecast") != std::string::npos;
  }));
  const std::string before = terminal->Screen();
  terminal->Resize(70, 20);
  ASSERT_SHOWS(*terminal, "Please enlarge the terminal to 80 x 24");
  terminal->Resize(80, 25);
  ASSERT_TRUE(terminal->WaitUntil([&](const std::vector<std::string>&) { return terminal->Screen() == before; }))
      << "expected the menu as it was:\n"
      << before << "\n"
      << ScreenMessage(*terminal);
  // The bar is still on the second item: Enter opens the forecast menu.
  terminal->Keys({"Enter"});
  ASSERT_SHOWS(*terminal, " MUF ");
  terminal->Keys({"Escape"});
  ASSERT_SHOWS(*terminal, " MAIN MENU ");
  QuitFromMainMenu();
}

// At 24 rows the screen shows without its bottom frame row: rows 1 to 24, the status line last.
TEST_F(Acceptance, At24RowsTheScreenShowsWithoutItsBottomFrameRowAndIsRedrawnWhenTheTerminalChanges) {
  PutStationFiles();
  StartAtMainMenu();
  // A window open: the Grid Locator's answer for home.
  Pick(5);
  ASSERT_SHOWS(*terminal, " TARGET LOCATION ");
  terminal->Keys({"Enter"});
  ASSERT_SHOWS(*terminal, "40.00 N., 75.00 W. is in Grid FN20");
  ASSERT_SHOWS(*terminal, "(A)nother  < ESC > to Exit");
  const std::vector<std::string> full = terminal->Lines();
  ASSERT_EQ(full.size(), 25u);
  const std::vector<std::string> top24(full.begin(), full.begin() + 24);

  terminal->Resize(80, 24);
  EXPECT_TRUE(terminal->WaitUntil([&](const std::vector<std::string>& lines) { return lines == top24; }))
      << ScreenMessage(*terminal);
  EXPECT_EQ(TmuxTerminal::TextAt(terminal->Lines(), 24, 27, 26), "(A)nother  < ESC > to Exit");
  terminal->Resize(80, 25);
  EXPECT_TRUE(terminal->WaitUntil([&](const std::vector<std::string>& lines) { return lines == full; }))
      << ScreenMessage(*terminal);
  // Still the same screen underneath: A asks for the target again.
  terminal->Keys({"a"});
  ASSERT_SHOWS(*terminal, " TARGET LOCATION ");
  terminal->Keys({"Escape"});
  ASSERT_SHOWS(*terminal, " MAIN MENU ");
  QuitFromMainMenu();
}

TEST_F(Acceptance, A24RowTerminalShowsTheMainMenuAtStartAndOneColumnOrRowLessShowsTheNotice) {
  PutStationFiles();
  StartAtMainMenu(80, 24);
  const std::vector<std::string> lines = terminal->Lines();
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(TmuxTerminal::TextAt(lines, 1, 1, 3), "╒══");
  EXPECT_EQ(TmuxTerminal::TextAt(lines, 4, 20, 40), "╒═════════════ MAIN MENU ══════════════╕");
  EXPECT_EQ(TmuxTerminal::TextAt(lines, 24, 1, 1), "│");
  EXPECT_EQ(TmuxTerminal::TextAt(lines, 24, 80, 1), "│");
  EXPECT_EQ(TmuxTerminal::TextAt(lines, 24, 22, 37), " < Esc > < Up ↑ > < Dn ↓ > < Enter > ");
  for (const auto& [columns, rows] : {std::pair{79, 24}, std::pair{80, 23}}) {
    SCOPED_TRACE(std::to_string(columns) + " x " + std::to_string(rows));
    terminal->Resize(columns, rows);
    ASSERT_SHOWS(*terminal, "Please enlarge the terminal to 80 x 24");
  }
  terminal->Resize(80, 24);
  EXPECT_TRUE(terminal->WaitUntil([&](const std::vector<std::string>& now) { return now == lines; }))
      << ScreenMessage(*terminal);
  QuitFromMainMenu();
}
