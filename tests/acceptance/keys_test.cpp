// The keys as tmux's terminal sends them: Alt with a letter, an Esc right before another key,
// an Esc alone, F10, and the cursor and editing keys of the record browser and editor.
#include "acceptance/acceptance_fixture.h"

namespace {
// The 0-based cursor column and row of the pane, as tmux reports them.
std::string CursorPlace(TmuxTerminal& terminal) { return terminal.Format("#{cursor_x},#{cursor_y}"); }
}  // namespace

TEST_F(Acceptance, AltLetterAndEscBeforeAKeyBeepAndAnEscAloneAsksToQuit) {
  PutStationFiles();
  StartAtMainMenu();
  const std::string menu = terminal->Screen();
  const struct {
    const char* what;
    std::vector<std::string> keys;
  } refused[] = {
      {"Alt+Y", {"M-y"}},
      {"Esc right before N", {"Escape", "n"}},  // one burst: read as Alt+N, not Esc and then N
      {"Esc right before Down", {"Escape", "Down"}},
      {"F10", {"F10"}},
      {"Home", {"Home"}},
  };
  for (const auto& key : refused) {
    const int bells = terminal->Bells();
    terminal->Keys(key.keys);
    EXPECT_TRUE(terminal->WaitForBellsAbove(bells)) << key.what << " did not beep";
    EXPECT_EQ(terminal->Screen(), menu) << key.what << " changed the screen";
  }
  terminal->Keys({"Escape"});
  ASSERT_SHOWS(*terminal, "Confirm Quit...(Y)es or (N)o");
  terminal->Keys({"n"});
  ASSERT_TRUE(terminal->WaitUntil([&](const std::vector<std::string>&) { return terminal->Screen() == menu; }))
      << ScreenMessage(*terminal);
  QuitFromMainMenu();
}

TEST_F(Acceptance, RecordBrowserAndEditorTakeTheCursorAndEditingKeys) {
  PutStationFiles();
  const std::string starter = StarterDatabase();
  StartAtMainMenu();
  Pick(6);
  ASSERT_SHOWS(*terminal, " FILE UTILITIES ");
  terminal->Keys({"Down", "Enter"});
  ASSERT_SHOWS(*terminal, "< Esc > < Up ↑ > < Dn ↓ > < Enter > < End > < PgDn >");
  EXPECT_SHOWS(*terminal, "│ 1A   │ Sov Mil Order of Malta");
  // PgDn shows the next page, End the last, Home the first again, PgUp from the second page the first.
  terminal->Keys({"NPage"});
  ASSERT_SHOWS(*terminal, "│ 4S   │ Sri Lanka");
  terminal->Keys({"End"});
  ASSERT_SHOWS(*terminal, "│ ZS8  │ Pr. Edward & Marion Is.");
  EXPECT_SHOWS(*terminal, "< Home > < PgUp >");
  terminal->Keys({"Home"});
  ASSERT_SHOWS(*terminal, "│ 1A   │ Sov Mil Order of Malta");
  terminal->Keys({"NPage", "PPage"});
  ASSERT_SHOWS(*terminal, "│ 1A   │ Sov Mil Order of Malta");
  terminal->Keys({"Down", "Enter"});
  ASSERT_SHOWS(*terminal, "Country:     Spratly Islands");
  EXPECT_SHOWS(*terminal, "(D)elete Record  (E)dit Record  (C)ontinue Search  < Esc >");
  terminal->Keys({"e"});
  ASSERT_SHOWS(*terminal, "< Esc > Exit (No Save)    < Cursor Keys >    < F10 > Exit and Save");
  EXPECT_EQ(CursorPlace(*terminal), "31,5");  // row 6, column 32: the prefix field
  EXPECT_EQ(terminal->Format("#{cursor_flag}"), "1");

  // Country: to its end, type, erase with Backspace; to its start, delete its first letter,
  // and put it back in insert mode; Right and Left move over it.
  terminal->Keys({"Down", "End"});
  terminal->Type(" Xy");
  terminal->Keys({"BSpace", "Home", "DC"});
  ASSERT_SHOWS(*terminal, "Country:     pratly Islands X");
  terminal->Keys({"IC"});
  terminal->Type("S");
  ASSERT_SHOWS(*terminal, "Country:     Spratly Islands X___");
  EXPECT_EQ(CursorPlace(*terminal), "32,7");
  terminal->Keys({"Right", "Right", "Left"});
  ASSERT_TRUE(terminal->WaitUntil([&](const std::vector<std::string>&) { return CursorPlace(*terminal) == "33,7"; }))
      << CursorPlace(*terminal);
  terminal->Keys({"F10"});
  ASSERT_SHOWS(*terminal, " FILE UTILITIES ");
  const std::string saved = data.Read("Dx.dat");
  ASSERT_EQ(saved.size(), starter.size());
  EXPECT_EQ(CountryOfRecord(saved, 2), "Spratly Islands X           ");
  EXPECT_EQ(data.Read("Dx.BAK"), starter);
  EXPECT_EQ(terminal->Format("#{cursor_flag}"), "0");  // hidden again off the form
  terminal->Keys({"Escape"});
  ASSERT_SHOWS(*terminal, " MAIN MENU ");
  QuitFromMainMenu();
}
