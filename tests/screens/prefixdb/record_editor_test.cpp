/*
 * Drives the record editor with scripted keys and checks its form, the table in memory and the
 * files it leaves. For a stored record the editor opens at a prompt, from which E leads to the
 * form and D to the delete question; in add mode it opens at the empty form. F10 checks the fields
 * before anything is stored. An edited or deleted record is written to "Dx.dat" with the former
 * file as "Dx.BAK", while an added one is left for the caller to save. Screen n is again the one
 * shown when key n, counted from 0, was asked for, and the expected screen numbers depend on that.
 */
#include "screens/prefixdb/record_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <string>
#include <vector>

#include "app/program_state_init.h"
#include "prefixdb/prefix_file.h"
#include "support/prefix_tables.h"
#include "support/screen_text.h"
#include "support/scripted_session.h"
#include "support/temp_directory.h"
#include "ui/field_editor.h"
#include "ui/keys.h"
#include "ui/program_state.h"

namespace {

const std::string kF10 = ExtendedKeyText(kScanF10);
const std::string kUp = ExtendedKeyText(kScanUp);
const std::string kDown = ExtendedKeyText(kScanDown);
const std::string kLeft = ExtendedKeyText(kScanLeft);
const std::string kRight = ExtendedKeyText(kScanRight);
const std::string kHome = ExtendedKeyText(kScanHome);
const std::string kEnd = ExtendedKeyText(kScanEnd);
const std::string kIns = ExtendedKeyText(kScanInsert);
const std::string kDel = ExtendedKeyText(kScanDelete);

// The screen column where the text of each field begins, and so where the cursor stands on
// entering a field.
constexpr int kTextColumn = 32;
const std::string kPromptStatus = " (D)elete Record  (E)dit Record  (C)ontinue Search  < Esc > ";
const std::string kEditStatus = " < Esc > Exit (No Save)    < Cursor Keys >    < F10 > Exit and Save ";

bool StatusShows(const Screen& screen, const std::string& text) {
  // Looks for the text anywhere in row 24, so the blanks that centre it do not matter.
  return ScreenText(screen, 24, 24).find(text) != std::string::npos;
}

// The text of field 1..6 on the screen, its full width.
std::string FieldOnScreen(const Screen& screen, int field) {
  // Widths of prefix, country, zone, continent, latitude and longitude. The fields stand on every
  // second row from row 6: field 5 is on row 4 + 2 * 5 = 14, in columns 32 to 39.
  static constexpr int widths[] = {4, 28, 2, 10, 8, 8};
  return ScreenText(screen, 4 + 2 * field, 4 + 2 * field, kTextColumn, kTextColumn + widths[field - 1] - 1);
}

// The records of the saved "Dx.dat", in file order.
PrefixTable SavedTable(const TempDirectory& directory) {
  // Reading the file back, instead of looking at the table in memory, proves what was really
  // written. The report is not looked at.
  PrefixTable saved;
  PrefixFileReport report;
  DecodePrefixFile(directory.Read("Dx.dat"), saved, report);
  return saved;
}

std::vector<std::string> Prefixes(const PrefixTable& table) {
  std::vector<std::string> prefixes;
  // Records count from 1, and stored prefixes are padded to 4 characters, so they are trimmed for
  // comparison.
  for (int i = 1; i <= table.recordCount; ++i) prefixes.push_back(Trim(table.records(i).prefix));
  return prefixes;
}

// Each test works in its own temporary directory with three records already in order: ABCD fills
// its prefix field, K leaves room in it, and VE is last. The same records are on disk, so both a
// save and the backup it makes can be checked.
class EditRecordTest : public ::testing::Test {
 protected:
  EditRecordTest() {
    // Has to come before the table file is written and the editor runs: the editor opens "Dx.dat"
    // by its bare name, so its saves land in this directory.
    directory.WorkInside();
    FillFixedTables(State(), CalendarDate{6, 1, 2026});
    FillTable({RecordOf("ABCD", "Alphaland", 14, "Europe", 10, -20),
               RecordOf("K", "United States", 5, "N. America", 40.5f, 75.25f),
               RecordOf("VE", "Canada", 4, "N. America", 45, 75)});
    WriteTableFile();
  }
  ~EditRecordTest() override { ThePrefixTable() = PrefixTable{}; }

  // Puts the table in memory on disk and remembers the bytes. A later comparison of "Dx.dat" with
  // fileBefore shows that nothing was saved; one of "Dx.BAK" shows that a save kept the former
  // file.
  void WriteTableFile() {
    std::string bytes;
    EncodePrefixFile(ThePrefixTable(), bytes);
    directory.Write("Dx.dat", bytes);
    fileBefore = bytes;
  }

  // Runs the editor on entry q of the table; true when it returned before the keys ran out.
  bool Edit(int q, const std::vector<std::string>& keys, bool addMode = false) {
    session.platform.AddKeys(keys);
    return !session.RunUntilKeysRunOut([&] { Take(EditRecord(addMode, q)); });
  }
  // Keeps how the editor ended as the two answers the tests look at.
  void Take(RecordEditEnd end) {
    // Both flags are false when the editor ended in another way, as it does after a save or a
    // deletion, so a test can tell that ending from Esc and from C.
    continueSearch = end == RecordEditEnd::ContinueSearch;
    left = end == RecordEditEnd::Left;
  }
  const Screen& Last() const { return session.platform.KeyScreens().back(); }

  TempDirectory directory;
  ScriptedSession session;
  std::string fileBefore;
  bool continueSearch = false;
  bool left = false;  // Esc, or an index the editor refused
};

TEST_F(EditRecordTest, ShowsTheStoredRecordThenTheFormToEdit) {
  // The keys end inside the form, so the editor has not returned. Screen 0 is the prompt and the
  // last screen is the form.
  EXPECT_FALSE(Edit(2, {"E"}));
  const Screen& prompt = session.platform.KeyScreens().at(0);
  EXPECT_EQ(ScreenText(prompt, 4, 18, 15, 65), R"( ╒═══════════════════════════════════════════════╕ 
 │                                               │ 
 │  Prefix:      K                               │ 
 │                                               │ 
 │  Country:     United States                   │ 
 │                                               │ 
 │  Zone:        5                               │ 
 │                                               │ 
 │  Continent:   N. America                      │ 
 │                                               │ 
 │  Latitude:    40.5                            │ 
 │                                               │ 
 │  Longitude:   75.25                           │ 
 │                                               │ 
 ╘═══════════════════════════════════════════════╛ )");
  EXPECT_TRUE(StatusShows(prompt, kPromptStatus));
  EXPECT_EQ(AttributeText(prompt, {{kWindowAttribute, 'w'}}, 6, 6, 17, 63), std::string(47, 'w'));

  const Screen& editing = Last();
  // In the form, underscores mark the unused places of a field: 40.5 takes 4 of 8 places and
  // leaves 4. "N. America" has exactly 10 characters and shows none.
  EXPECT_EQ(ScreenText(editing, 6, 16, 18, 62), R"( Prefix:      K___                           
                                             
 Country:     United States_______________   
                                             
 Zone:        5_                             
                                             
 Continent:   N. America                     
                                             
 Latitude:    40.5____                       
                                             
 Longitude:   75.25___                       )");
  EXPECT_TRUE(StatusShows(editing, kEditStatus));
  EXPECT_TRUE(editing.cursorVisible);
  EXPECT_EQ(editing.cursorRow, 6);
  EXPECT_EQ(editing.cursorColumn, kTextColumn);
}

// Keys on the full prefix field "ABCD": the text and cursor column after them, and the beeps.
struct KeyCase {
  const char* what;
  std::vector<std::string> keys;
  std::string text;
  int column;
  int beeps;
};

// Nothing is stored, as no case presses F10, so each one starts again from ABCD. A character typed
// at the last place is written there, but the cursor cannot go on, so it beeps: W, X, Y, Z, Q
// gives WXYQ and two beeps. End goes to the first unused place, or to the last place when the
// field is full. Insert pushes the last character out of a full field and loses nothing when there
// is room.
TEST_F(EditRecordTest, KeysOnAFullFieldInBothModes) {
  const std::vector<KeyCase> cases = {
      {"overwrite the first", {"X"}, "XBCD", 33, 0},
      {"insert at the first drops the last", {kIns, "X"}, "XABC", 33, 0},
      {"overwrite the last place beeps and stays", {kEnd, "X"}, "ABCX", 35, 1},
      {"insert at the last place", {kEnd, kIns, "X"}, "ABCX", 35, 1},
      {"Ins twice is overwrite again", {kIns, kIns, "X"}, "XBCD", 33, 0},
      {"typing runs to the end", {"W", "X", "Y", "Z", "Q"}, "WXYQ", 35, 2},
      {"Right stops at the last place", {kRight, kRight, kRight, kRight}, "ABCD", 35, 1},
      {"Left stops at the first place", {kLeft, kRight, kLeft, kLeft}, "ABCD", 32, 2},
      {"End then Home", {kEnd, kHome}, "ABCD", 32, 0},
      {"Del at the first place", {kDel}, "BCD_", 32, 0},
      {"Del in the middle", {kRight, kDel}, "ACD_", 33, 0},
      {"Backspace at the first place does nothing", {kBackspaceKey}, "ABCD", 32, 0},
      {"Backspace after the second", {kRight, kRight, kBackspaceKey}, "ACD_", 33, 0},
      {"End after a Del goes past the typed part", {kDel, kEnd}, "BCD_", 35, 0},
      {"Right reaches the first underscore only", {kDel, kDel, kRight, kRight, kRight}, "CD__", 34, 1},
      {"insert into a field with room", {kDel, kIns, "X"}, "XBCD", 33, 0},
      {"keys the form does not take",
       {"!", "+", "_", ExtendedKeyText(59), ExtendedKeyText(kScanPageUp)},
       "ABCD",
       32,
       5},
      {"allowed punctuation and blank", {",", "-", ".", " "}, ",-. ", 35, 1},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedSession fresh;
    FillFixedTables(State(), CalendarDate{6, 1, 2026});
    // E passes the prompt; the keys of the case then act on the prefix field.
    fresh.platform.AddKey("E");
    fresh.platform.AddKeys(c.keys);
    bool addMode = false;
    int q = 1;
    fresh.RunUntilKeysRunOut([&] { Take(EditRecord(addMode, q)); });
    const Screen& shown = fresh.platform.KeyScreens().back();
    EXPECT_EQ(FieldOnScreen(shown, 1), c.text);
    EXPECT_EQ(shown.cursorRow, 6);
    EXPECT_EQ(shown.cursorColumn, c.column);
    EXPECT_EQ(fresh.platform.BeepCount(), c.beeps);
    // Each Ins switches the mode, so an odd number of them leaves the form inserting.
    const bool inserting = std::count(c.keys.begin(), c.keys.end(), kIns) % 2 == 1;
    EXPECT_EQ(shown.cursorBlock, inserting);  // a block while inserting, an underline otherwise
  }
}

// The six fields form a ring: Up from the prefix on row 6 goes to the longitude on row 16, and six
// Downs come back to row 6. The last case moves right first, to show that a new field is entered
// at its first place and not at the old column.
TEST_F(EditRecordTest, EnterDownAndUpGoRoundTheFields) {
  const struct {
    std::vector<std::string> keys;
    int row;
  } cases[] = {
      {{kEnterKey}, 8},
      {{kDown, kDown}, 10},
      {{kUp}, 16},
      {{kUp, kUp}, 14},
      {{kDown, kDown, kDown, kDown, kDown, kDown}, 6},
      {{kRight, kRight, kDown}, 8},
  };
  for (const auto& c : cases) {
    ScriptedSession fresh;
    FillFixedTables(State(), CalendarDate{6, 1, 2026});
    fresh.platform.AddKey("E");
    fresh.platform.AddKeys(c.keys);
    bool addMode = false;
    int q = 1;
    fresh.RunUntilKeysRunOut([&] { Take(EditRecord(addMode, q)); });
    const Screen& shown = fresh.platform.KeyScreens().back();
    EXPECT_EQ(shown.cursorRow, c.row);
    EXPECT_EQ(shown.cursorColumn, kTextColumn);
  }
}

TEST_F(EditRecordTest, NewRecordStoresTheTypedValues) {
  // The texts follow the order of the form after the prefix: country, zone, continent, latitude,
  // longitude. Enter closes each field; the last one leads back to the prefix, and F10 works from
  // there.
  std::vector<std::string> keys = {"K", "H", "7", kEnterKey};
  for (const char* text : {"HAWAII", "", "OCEANIA", "12.5N", "15.75E1"}) {
    for (const std::string& key : TypedKeys(text)) keys.push_back(key);
    keys.push_back(kEnterKey);
  }
  keys.push_back(kF10);
  // Entry 4 lies beyond the three counted records and has old contents. The new form must open
  // empty and overwrite them, not show them.
  ThePrefixTable().records(4) = RecordOf("OLD", "Stale entry", 9, "Stale", 1, 1);
  EXPECT_TRUE(Edit(4, keys, true));

  // In add mode there is no prompt, so the very first screen is already the form.
  const Screen& empty = session.platform.KeyScreens().at(0);
  EXPECT_EQ(FieldOnScreen(empty, 2), std::string(28, '_'));
  EXPECT_TRUE(StatusShows(empty, kEditStatus));
  const PrefixRecord& added = ThePrefixTable().records(4);
  EXPECT_FALSE(left);
  EXPECT_EQ(added.recordNumber, 4);
  EXPECT_EQ(added.prefix, "KH7 ");
  EXPECT_EQ(added.country, FixedWidthText("HAWAII", 28));
  EXPECT_EQ(added.zone, 0);  // empty zone
  EXPECT_EQ(added.continent, "OCEANIA   ");
  EXPECT_EQ(added.latitude, 12.5f);    // reading stops at the letter
  EXPECT_EQ(added.longitude, 157.5f);  // the exponent is read
  // The line the browser lists is built again with the record: a border character, then the prefix
  // in its column. Without that the list would go on showing the stale entry.
  EXPECT_EQ(ThePrefixTable().DisplayLines(4).substr(0, 7), "\xB3 KH7  ");
  EXPECT_EQ(ThePrefixTable().recordCount, 3);  // the caller counts and saves
  EXPECT_EQ(directory.Read("Dx.dat"), fileBefore);
  EXPECT_FALSE(directory.Exists("Dx.BAK"));
  EXPECT_FALSE(TheScreen().cursorVisible);
}

// A coordinate no place has is refused at F10: a beep, and the form stays open on its field.
TEST_F(EditRecordTest, CoordinatesBeyondTheEarthAreRefusedAtF10) {
  const struct {
    int field;  // 5 latitude, 6 longitude
    std::string typed;
    bool stored;
    float value;
  } cases[] = {
      {5, "7", true, 7.0f},    {5, "-.5", true, -0.5f},  {5, "1E-99", true, 0.0f},   {5, "N", true, 0.0f},
      {5, "90", true, 90.0f},  {5, "-90", true, -90.0f}, {5, "123", false, 0},       {5, "90.01", false, 0},
      {5, "-9E99", false, 0},  {6, "180", true, 180.0f}, {6, "-180", true, -180.0f}, {6, "181", false, 0},
      {6, "-180.5", false, 0}, {6, "9E99", false, 0},    {5, "1E-40", false, 0},     {6, "-1E-45", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedSession fresh;
    FillFixedTables(State(), CalendarDate{6, 1, 2026});
    // Set again for each case, because an accepted case overwrites this entry and the refused ones
    // check that it is still OLD.
    ThePrefixTable().records(4) = RecordOf("OLD", "Stale entry", 9, "Stale", 1, 1);
    // Up goes round from the prefix to the longitude, and a second Up reaches the latitude.
    fresh.platform.AddKeys(c.field == 5 ? std::vector<std::string>{kUp, kUp} : std::vector<std::string>{kUp});
    fresh.platform.AddTyped(c.typed);
    fresh.platform.AddKeys({kHome, kF10});
    bool addMode = true;
    int q = 4;
    const bool ranOut = fresh.RunUntilKeysRunOut([&] { Take(EditRecord(addMode, q)); });
    // A refused value keeps the form open, so the editor goes on to ask for a key that is not
    // there; an accepted one lets it return.
    EXPECT_EQ(ranOut, !c.stored);
    if (c.stored) {
      EXPECT_EQ(fresh.platform.BeepCount(), 0);
      EXPECT_EQ(c.field == 5 ? ThePrefixTable().records(4).latitude : ThePrefixTable().records(4).longitude, c.value);
    } else {
      EXPECT_EQ(fresh.platform.BeepCount(), 1);
      const Screen& after = fresh.platform.KeyScreens().back();
      EXPECT_TRUE(after.cursorVisible);
      EXPECT_EQ(after.cursorRow, 4 + 2 * c.field);
      EXPECT_EQ(after.cursorColumn, kTextColumn);
      EXPECT_TRUE(StatusShows(after, kEditStatus));
      EXPECT_EQ(ThePrefixTable().records(4).prefix, "OLD ");  // nothing stored
    }
  }
}

// A stored latitude beyond 90, left as it was shown, is refused too; mended, the record saves.
TEST_F(EditRecordTest, AStoredImpossibleLatitudeMustBeMendedBeforeSaving) {
  ThePrefixTable().records(2).latitude = 123;
  // The first F10 meets the untouched latitude and is refused. The cursor is then on that field,
  // so three Dels clear what it shows, 23 is typed, and the second F10 saves.
  EXPECT_TRUE(Edit(2, {"E", kDown, "Q", kF10, kDel, kDel, kDel, "2", "3", kF10}));
  // Screen 4 is the first one after the refusal: E, Down, Q and F10 are keys 0 to 3.
  const Screen& refused = session.platform.KeyScreens().at(4);
  EXPECT_EQ(refused.cursorRow, 14);
  EXPECT_EQ(refused.cursorColumn, kTextColumn);
  EXPECT_EQ(session.platform.BeepCount(), 1);
  EXPECT_EQ(ThePrefixTable().records(2).latitude, 23.0f);
  // The Q typed over the first letter of the country before the refusal is saved as well: a
  // refusal keeps the edits made in other fields.
  EXPECT_EQ(Trim(SavedTable(directory).records(2).country), "Qnited States");
}

TEST_F(EditRecordTest, EscInANewFormStoresNothing) {
  ThePrefixTable().records(4) = RecordOf("OLD", "Stale entry", 9, "Stale", 1, 1);
  // K is typed into the form before Esc, so the checks show that typed text does not reach the
  // table without F10.
  EXPECT_TRUE(Edit(4, {"K", kEscapeKey}, true));
  EXPECT_TRUE(left);
  EXPECT_EQ(ThePrefixTable().records(4).prefix, "OLD ");
  EXPECT_EQ(ThePrefixTable().recordCount, 3);
}

TEST_F(EditRecordTest, ChangedPrefixIsSavedSortedAndMovesIntoPlace) {
  // W and 1 overwrite A and B, and two Dels remove C and D, which leaves W1. That sorts after VE,
  // so the record moves from the first place to the third.
  EXPECT_TRUE(Edit(1, {"E", "W", "1", kDel, kDel, kF10}));
  EXPECT_FALSE(left);
  EXPECT_EQ(Prefixes(ThePrefixTable()), (std::vector<std::string>{"K", "VE", "W1"}));
  const PrefixTable saved = SavedTable(directory);
  EXPECT_EQ(Prefixes(saved), (std::vector<std::string>{"K", "VE", "W1"}));
  // The stored numbers follow the new order, and the country and the list line have moved with
  // their record.
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(saved.records(k).recordNumber, k);
  EXPECT_EQ(saved.records(3).country, FixedWidthText("Alphaland", 28));
  EXPECT_EQ(saved.DisplayLines(3).substr(0, 7), "\xB3 W1   ");
  EXPECT_EQ(directory.Read("Dx.BAK"), fileBefore);
}

TEST_F(EditRecordTest, UnchangedPrefixIsSavedWithoutSorting) {
  // VE before K is out of order on purpose: a sort during the save would put K first and give
  // itself away.
  FillTable(
      {RecordOf("VE", "Canada", 4, "N. America", 45, 75), RecordOf("K", "United States", 5, "N. America", 40, 75)});
  WriteTableFile();
  EXPECT_TRUE(Edit(1, {"E", kDown, "Q", kF10}));
  const PrefixTable saved = SavedTable(directory);
  EXPECT_EQ(Prefixes(saved), (std::vector<std::string>{"VE", "K"}));
  EXPECT_EQ(Trim(saved.records(1).country), "Qanada");
  // The first 7 characters of the line are the prefix column, so the border before the country is
  // at offset 7.
  EXPECT_EQ(saved.DisplayLines(1).substr(7, 9), "\xB3 Qanada ");
  EXPECT_EQ(directory.Read("Dx.BAK"), fileBefore);
}

TEST_F(EditRecordTest, DeletingTheFirstOrTheLastRecord) {
  const struct {
    int q;
    std::vector<std::string> left;
  } cases[] = {{1, {"K", "VE"}}, {3, {"ABCD", "K"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.q);
    ScriptedSession fresh;
    FillFixedTables(State(), CalendarDate{6, 1, 2026});
    // The case before has removed a record, so table, file and fileBefore are made anew for each
    // case.
    FillTable({RecordOf("ABCD", "Alphaland", 14, "Europe", 10, -20),
               RecordOf("K", "United States", 5, "N. America", 40.5f, 75.25f),
               RecordOf("VE", "Canada", 4, "N. America", 45, 75)});
    WriteTableFile();
    // Taken before the deletion, so it can be compared with K's line afterwards. A deletion has to
    // move list lines and records together, or the browser would show one record and open another.
    const std::string lineOfK = ThePrefixTable().DisplayLines(2);
    // D opens the question, X is refused with a beep and leaves it open, and Y deletes.
    fresh.platform.AddKeys({"D", "X", "Y"});
    bool addMode = false;
    int q = c.q;
    EXPECT_FALSE(fresh.RunUntilKeysRunOut([&] { Take(EditRecord(addMode, q)); }));
    EXPECT_TRUE(StatusShows(fresh.platform.KeyScreens().at(1), " Delete This Record?  (Y)es or (N)o "));
    EXPECT_EQ(fresh.platform.BeepCount(), 1);
    EXPECT_FALSE(left);
    EXPECT_EQ(Prefixes(ThePrefixTable()), c.left);
    const PrefixTable saved = SavedTable(directory);
    EXPECT_EQ(Prefixes(saved), c.left);
    for (int k = 1; k <= saved.recordCount; ++k) {
      // The numbers close up after a deletion, in the file and in memory alike: when ABCD goes, K
      // becomes 1 and VE becomes 2.
      EXPECT_EQ(saved.records(k).recordNumber, k);
      EXPECT_EQ(ThePrefixTable().records(k).recordNumber, k);
    }
    // K moves up from 2 to 1 when the first record goes and stays at 2 when the last one goes.
    const int placeOfK = c.q == 1 ? 1 : 2;
    EXPECT_EQ(ThePrefixTable().DisplayLines(placeOfK), lineOfK);
    EXPECT_EQ(saved.DisplayLines(placeOfK), lineOfK);
    EXPECT_EQ(directory.Read("Dx.BAK"), fileBefore);
  }
}

TEST_F(EditRecordTest, PromptKeys) {
  // N at the delete question and refused keys bring the prompt back; C asks for the browser.
  EXPECT_TRUE(Edit(2, {"Z", "D", "N", kF10, "C"}));
  EXPECT_TRUE(continueSearch);
  EXPECT_FALSE(left);
  // The two beeps are for Z and F10, which the prompt does not take. D, N and C are answers and
  // make no sound.
  EXPECT_EQ(session.platform.BeepCount(), 2);
  EXPECT_TRUE(StatusShows(session.platform.KeyScreens().at(3), kPromptStatus));
  EXPECT_EQ(directory.Read("Dx.dat"), fileBefore);
}

TEST_F(EditRecordTest, EscWhileEditingBringsBackTheStoredValuesAndThePrompt) {
  // The first Esc leaves the form for the prompt, and the second leaves the editor. Screen 6,
  // shown when the second Esc is asked for, has to show the stored values and not the typed ones.
  EXPECT_TRUE(Edit(2, {"E", "Z", kDown, kDel, kDel, kEscapeKey, kEscapeKey}));
  const Screen& again = session.platform.KeyScreens().at(6);
  EXPECT_EQ(ScreenText(again, 6, 8, 18, 62), R"( Prefix:      K                              
                                             
 Country:     United States                  )");
  EXPECT_TRUE(StatusShows(again, kPromptStatus));
  EXPECT_FALSE(again.cursorVisible);
  EXPECT_TRUE(left);
  EXPECT_FALSE(continueSearch);
  EXPECT_EQ(Trim(ThePrefixTable().records(2).prefix), "K");
  EXPECT_EQ(Trim(ThePrefixTable().records(2).country), "United States");
  EXPECT_EQ(directory.Read("Dx.dat"), fileBefore);
  EXPECT_FALSE(directory.Exists("Dx.BAK"));
}

// A field has 8 places, so -12.34567 shows as -12.3456. Saving must not read that cut text back
// into a field nobody touched, or each save would lose digits; only an edited field takes its
// value from the screen.
TEST_F(EditRecordTest, StoredValuesLongerThanTheirFieldsAreCutAndKeptUnlessEdited) {
  ThePrefixTable().records(2).latitude = -12.34567f;
  ThePrefixTable().records(2).longitude = 1.5e-8f;
  // End goes to the first unused place after K, so Z makes the prefix KZ. The two coordinates are
  // left alone.
  EXPECT_TRUE(Edit(2, {"E", kEnd, "Z", kF10}));
  const Screen& editing = session.platform.KeyScreens().at(1);
  EXPECT_EQ(FieldOnScreen(editing, 5), "-12.3456");
  EXPECT_EQ(FieldOnScreen(editing, 6), "1.5E-08_");
  const PrefixRecord& kept = ThePrefixTable().records(2);
  EXPECT_EQ(Trim(kept.prefix), "KZ");
  EXPECT_EQ(kept.latitude, -12.34567f);
  EXPECT_EQ(kept.longitude, 1.5e-8f);

  // Edited, the cut text is what is stored.
  ScriptedSession fresh;
  FillFixedTables(State(), CalendarDate{6, 1, 2026});
  // Four Downs reach the latitude, and End stops on its last place, as the field is full. The 7
  // replaces the 6 there and beeps.
  fresh.platform.AddKeys({"E", kDown, kDown, kDown, kDown, kEnd, "7", kF10});
  bool addMode = false;
  int q = 2;
  fresh.RunUntilKeysRunOut([&] { Take(EditRecord(addMode, q)); });
  EXPECT_EQ(FieldOnScreen(fresh.platform.KeyScreens().at(7), 5), "-12.3457");
  EXPECT_EQ(fresh.platform.BeepCount(), 1);
  // Now the 8 characters on the screen are the value: the digits beyond them are gone, because
  // this field was edited.
  EXPECT_EQ(ThePrefixTable().records(2).latitude, -12.3457f);
}

// A damaged zone (one the field cannot hold) or coordinate (off the globe, subnormal, not
// finite) from the file shows as dashes, never as a cut number that looks valid; F10 with it
// left as shown beeps and puts the cursor on it, and a value typed over it saves. The edges of
// the globe and 0 of either sign are values, shown and saved as they are.
TEST_F(EditRecordTest, StoredDamagedValuesShowAsDashesAndMustBeTypedAnew) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // About 1E-40: not zero, yet below the smallest normal float, so it counts as damaged.
  const float subnormal = std::numeric_limits<float>::denorm_min() * 70000;
  const struct {
    int field;
    float value;  // the zone's value for field 3
    const char* shown;
    bool damaged;
  } cases[] = {
      {3, -32768, "--", true},
      {3, 32767, "--", true},
      {3, 100, "--", true},
      {3, -9, "-9", false},
      {5, nan, "---_____", true},
      {5, inf, "---_____", true},
      {5, 3e38f, "---_____", true},
      {5, 95, "---_____", true},
      {5, subnormal, "---_____", true},
      {5, std::nextafter(90.0f, 91.0f), "---_____", true},
      {5, 90, "90______", false},
      {5, -0.0f, "0_______", false},
      {6, -inf, "---_____", true},
      {6, 400, "---_____", true},
      {6, -subnormal, "---_____", true},
      {6, std::nextafter(-180.0f, -181.0f), "---_____", true},
      {6, -180, "-180____", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " " + c.shown + " " + std::to_string(c.value));
    ScriptedSession fresh;
    FillFixedTables(State(), CalendarDate{6, 1, 2026});
    FillTable({RecordOf("K", "United States", 5, "N. America", 40.5f, 75.25f)});
    PrefixRecord& record = ThePrefixTable().records(1);
    // The cast is made for the zone alone: its four values fit 16 bits exactly, while NaN or an
    // infinity has no integer value to convert to.
    if (c.field == 3) record.zone = static_cast<std::int16_t>(c.value);
    if (c.field == 5) record.latitude = c.value;
    if (c.field == 6) record.longitude = c.value;
    std::vector<std::string> keys = {"E"};
    // One Down for each field before the one under test, so the first F10 is pressed with the
    // cursor already on it.
    for (int i = 1; i < c.field; ++i) keys.push_back(kDown);
    keys.push_back(kF10);
    // Three Dels clear the dashes, two in the zone and three in a coordinate; the extra one in the
    // zone is silent, which the count of a single beep relies on.
    if (c.damaged) keys.insert(keys.end(), {kDel, kDel, kDel, "7", kF10});
    fresh.platform.AddKeys(keys);
    bool addMode = false;
    int q = 1;
    EXPECT_FALSE(fresh.RunUntilKeysRunOut([&] { Take(EditRecord(addMode, q)); }));
    const auto& screens = fresh.platform.KeyScreens();
    // E is key 0 and the Downs are keys 1 to field - 1, so the screen numbered like the field is
    // the one seen just before the first F10, and the next one follows it.
    EXPECT_EQ(FieldOnScreen(screens.at(static_cast<std::size_t>(c.field)), c.field), c.shown);
    EXPECT_EQ(fresh.platform.BeepCount(), c.damaged ? 1 : 0);
    if (c.damaged) {
      const Screen& refused = screens.at(static_cast<std::size_t>(c.field) + 1);
      EXPECT_EQ(refused.cursorRow, 4 + 2 * c.field);
      EXPECT_EQ(refused.cursorColumn, kTextColumn);
    }
    // The table has a name of its own because the reference below points into it, and a temporary
    // would be gone by the next line.
    const PrefixTable savedTable = SavedTable(directory);
    const PrefixRecord& saved = savedTable.records(1);
    const float savedValue = c.field == 3 ? saved.zone : c.field == 5 ? saved.latitude : saved.longitude;
    if (c.damaged) {
      EXPECT_EQ(savedValue, 7);
    } else {
      EXPECT_EQ(savedValue, c.value);
      // -0.0 and 0.0 compare equal, so the sign is checked separately to show that a stored
      // negative zero comes through the save unchanged.
      EXPECT_EQ(std::signbit(savedValue), std::signbit(c.value));
    }
  }
}

}  // namespace
