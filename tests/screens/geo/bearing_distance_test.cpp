/*
 * Drives RunBearingDistance with a scripted keyboard and checks the screens it draws. Keys are
 * queued first, the transmitter's place before the receiver's, and Run then plays them until the
 * dialog returns or asks for a key that is not there. Each key read leaves a screen in KeyScreens,
 * so expectations look at what stood there when a given key was awaited. The prefix table is
 * global, so the fixture fills it before each test and empties it afterwards.
 */
#include "screens/geo/bearing_distance.h"

#include <gtest/gtest.h>

#include "screens/common/location_chooser.h"
#include "support/dialog_fixture.h"
#include "support/prefix_tables.h"
#include "support/screen_text.h"
#include "ui/field_editor.h"
#include "ui/keys.h"

namespace {

const std::string kDown = ExtendedKeyText(kScanDown);
// The menu opens on its first way, so one Down reaches the prefix search and three Downs reach
// latitude and longitude.
const std::vector<std::string> kPickPrefix = {kDown, kEnterKey};
const std::vector<std::string> kPickLatLon = {kDown, kDown, kDown, kEnterKey};

class BearingDistanceTest : public ::testing::Test {
 protected:
  // The 28-character name is as long as it is on purpose: it makes a result line wider than the
  // window.
  BearingDistanceTest() {
    FillTable({RecordOf("W", "United States", 5, "N. America", 40, 75),
               RecordOf("XX", "Twenty-eight character name.", 1, "Nowhere", 10, 10)});
  }
  ~BearingDistanceTest() override { ThePrefixTable() = PrefixTable{}; }

  void Keys(const std::vector<std::string>& keys) { f.session.platform.AddKeys(keys); }
  void TypeLatLon(const std::string& latitude, const std::string& longitude) {
    Keys(kPickLatLon);
    f.TypeEntries({latitude, longitude});
  }
  // The closing Enter accepts the match that the search offers; without it the dialog would still
  // be waiting at that match.
  void TypePrefix(const std::string& prefix) {
    Keys(kPickPrefix);
    f.TypeEntries({prefix});
    Keys({kEnterKey});
  }
  // Runs until the keys run out; the last screen is the one waiting for the next key.
  void Run(const AntennaTurner& turner = {}) {
    // True means the dialog was still asking for a key when the script ended; false means it
    // returned by itself, as after Esc.
    ranOut = f.session.RunUntilKeysRunOut([&] { RunBearingDistance(turner); });
  }
  const Screen& Last() const { return f.session.platform.KeyScreens().back(); }
  // The text of a result row from column 24 to the window's right edge.
  std::string ResultRow(int row) const { return Trim(ScreenText(Last(), row, row, 24, 60)); }

  DialogFixture f;
  bool ranOut = false;
};

// The two ways round are complementary: 51 + 180 gives the long-path bearing 231, and 3,534 +
// 21,339 miles make one full circle of 24,873.
TEST_F(BearingDistanceTest, TypedPlacesShowTheFourFigures) {
  TypeLatLon("40", "75");
  TypeLatLon("51.5", ".1");
  Run();
  ASSERT_TRUE(ranOut);
  EXPECT_EQ(ScreenText(Last(), 4, 20, 17, 62), R"(  ╒═════════════════════════════════════════╕ 
  │                                         │ 
  │                                         │ 
  │    From: 40.00 N., 75.00 W.             │ 
  │                                         │ 
  │    To: 51.50 N., .10 W.                 │ 
  │                                         │ 
  │    S/P Bearing =  51 Degrees            │ 
  │                                         │ 
  │    S/P Distance =  3,534 Statute Miles  │ 
  │                                         │ 
  │    L/P Bearing =  231 Degrees           │ 
  │                                         │ 
  │    L/P Distance = 21,339 Statute Miles  │ 
  │                                         │ 
  │                                         │ 
  ╘═════════════════════════════════════════╛ )");
  EXPECT_TRUE(f.Shows(RowText(Last(), 24), " (A)nother  < ESC > to Exit "));
  Screen shown = Last();
  EXPECT_EQ(CellAt(shown, 13, 30).attribute, kWindowAttribute);
  // The window is drawn in its own attribute, but the current attribute must be back to normal
  // afterwards, or later text would take the window's colours.
  EXPECT_EQ(TheScreen().currentAttribute, kNormalAttribute);
}

TEST_F(BearingDistanceTest, WithKilometresTheDistancesAreInKilometres) {
  State().kilometres = true;
  TypeLatLon("40", "75");
  TypeLatLon("51.5", ".1");
  Run();
  ASSERT_TRUE(ranOut);
  EXPECT_EQ(ScreenText(Last(), 11, 19, 19, 61), R"(│    S/P Bearing =  51 Degrees            │
│                                         │
│    S/P Distance =  5,687 km             │
│                                         │
│    L/P Bearing =  231 Degrees           │
│                                         │
│    L/P Distance = 34,342 km             │
│                                         │
│                                         │)");
}

// "From: " (6) + the name (28) + " (XX)" (5) is 39 characters. From column 24 that ends in column
// 62, one past the frame in column 61.
TEST_F(BearingDistanceTest, APrefixPlaceIsNamedAndALongNameRunsPastTheWindow) {
  TypePrefix("W");
  TypeLatLon("51.5", ".1");
  Keys({"A"});
  TypePrefix("XX");
  TypeLatLon("51.5", ".1");
  Run();
  const auto& screens = f.session.platform.KeyScreens();
  const int first = f.KeyShowing(24, " (A)nother ");
  // KeyShowing gives -1 when no screen matches, so this must stop the test before the index is
  // cast to an unsigned type.
  ASSERT_GE(first, 0);
  EXPECT_EQ(Trim(ScreenText(screens.at(static_cast<std::size_t>(first)), 7, 7, 24, 60)), "From: United States (W)");
  EXPECT_EQ(Trim(ScreenText(screens.at(static_cast<std::size_t>(first)), 9, 9, 24, 60)), "To: 51.50 N., .10 W.");
  // A starts again with the transmitter menu on a cleared work area.
  const Screen& again = screens.at(static_cast<std::size_t>(first) + 1);
  EXPECT_TRUE(f.Shows(RowText(again, 7), " Transmitter Location "));
  EXPECT_EQ(ScreenText(again, 5, 19, 60, 79), ScreenText(Screen{}, 5, 19, 60, 79));
  EXPECT_EQ(ScreenText(Last(), 7, 7, 24, 62), "From: Twenty-eight character name. (XX)");
  EXPECT_EQ(ScreenText(Last(), 7, 7, 60, 63), "XX) ");  // over the frame in column 61, to column 62
}

TEST_F(BearingDistanceTest, EscInEitherMenuEndsWithoutAWindow) {
  // A new DialogFixture for each round keeps the keys and screens of one menu out of the other's
  // checks.
  for (const bool atReceiver : {false, true}) {
    SCOPED_TRACE(atReceiver ? "receiver" : "transmitter");
    DialogFixture fresh;
    if (atReceiver) {
      fresh.session.platform.AddKeys(kPickLatLon);
      fresh.TypeEntries({"40", "75"});
    }
    fresh.session.platform.AddKeys({kEscapeKey});
    RunBearingDistance();
    EXPECT_EQ(fresh.KeyShowing(24, " (A)nother "), -1);
    // No key left over proves that the dialog got as far as the menu under test and read the Esc
    // there.
    EXPECT_EQ(fresh.session.platform.KeysLeft(), 0u);
  }
}

TEST_F(BearingDistanceTest, TheResultTakesOnlyAAndEsc) {
  TypeLatLon("40", "75");
  TypeLatLon("51.5", ".1");
  // Enter, X and Down each beep, which makes the 3 below; Esc then ends the dialog, so the last
  // screen is the one that stood before Esc.
  Keys({kEnterKey, "X", kDown, kEscapeKey});
  Run();
  EXPECT_FALSE(ranOut);
  EXPECT_EQ(f.session.platform.BeepCount(), 3);
  EXPECT_EQ(ResultRow(11), "S/P Bearing =  51 Degrees");  // the result stays as it was
}

// With a rotator, R and L turn to the two bearings and say how it went on the status line; a
// failure leaves the screen as it was and the keys still work. Without one, R and L beep (above).
TEST_F(BearingDistanceTest, WithARotatorRAndLTurnAndTheStatusLineSaysHow) {
  std::vector<float> turned;
  const AntennaTurner turner = [&](float bearing) {
    turned.push_back(bearing);
    // The bearing is already stored when the size is tested, so the first turn succeeds and the
    // second one fails.
    return turned.size() == 1 ? std::string(" Antenna at 51 Degrees ") : std::string(" Rotator: refused ");
  };
  TypeLatLon("40", "75");
  TypeLatLon("51.5", ".1");
  // The lower-case l checks that letter case does not matter.
  Keys({"R", "l", "X", kEscapeKey});
  Run(turner);
  EXPECT_FALSE(ranOut);  // Esc ended it
  EXPECT_GE(f.KeyShowing(24, " Antenna at 51 Degrees "), 0);
  // Exact comparison of floats works here because the turner is handed whole degrees, the same
  // figures the window shows.
  EXPECT_EQ(turned, (std::vector<float>{51, 231}));
  EXPECT_GE(f.KeyShowing(24, " Rotator: refused "), 0);
  EXPECT_GE(f.KeyShowing(24, " (A)nother   (R) Turn to S/P   (L) Turn to L/P   < ESC > to Exit "), 0);
  EXPECT_EQ(f.session.platform.BeepCount(), 1);  // the X
  EXPECT_EQ(ResultRow(15), "L/P Bearing =  231 Degrees");
}

TEST_F(BearingDistanceTest, WithoutARotatorRAndLBeep) {
  TypeLatLon("40", "75");
  TypeLatLon("51.5", ".1");
  Keys({"R", "L"});
  Run();
  EXPECT_EQ(f.session.platform.BeepCount(), 2);
  EXPECT_TRUE(f.Shows(RowText(Last(), 24), " (A)nother  < ESC > to Exit "));
}

}  // namespace
