#include "screens/common/location_chooser.h"

#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

#include "geo/angles.h"
#include "support/dialog_fixture.h"
#include "support/prefix_tables.h"
#include "support/screen_text.h"
#include "ui/field_editor.h"
#include "ui/keys.h"

namespace {

const std::string kDown = ExtendedKeyText(kScanDown);
constexpr int kMenuRow = 9;
constexpr int kTitleRow = kMenuRow - 2;

// The item texts of a chooser menu on the screen, trimmed, from the first item's row down.
std::vector<std::string> MenuItems(const Screen& screen) {
  std::vector<std::string> items;
  for (int row = kMenuRow;; row += 2) {
    const std::string text = Trim(ScreenText(screen, row, row, 21, 58));
    if (text.empty() || text.find("Tarvolin") != std::string::npos) return items;
    items.push_back(text);
  }
}

// Keys that move the menu bar down to item n and pick it.
std::vector<std::string> Pick(int item) {
  std::vector<std::string> keys(static_cast<std::size_t>(item - 1), kDown);
  keys.push_back(kEnterKey);
  return keys;
}

// The chooser's answer as these tests read it: the way (None after Esc), the place into place.
LocationSource Choose(const std::string& title, ChooserMode mode, Location& place,
                      LocationSource transmitterWay = LocationSource::None) {
  const std::optional<ChosenLocation> chosen = ChooseLocation(title, mode, transmitterWay);
  if (!chosen) return LocationSource::None;
  place = chosen->place;
  return chosen->way;
}

// Both ends into transmitter and receiver; false after Esc.
bool ChooseEnds(Location& transmitter, Location& receiver) {
  const std::optional<PathEnds> ends = ChooseTxRxLocations();
  if (!ends) return false;
  transmitter = ends->transmitter;
  receiver = ends->receiver;
  return true;
}

class ChooseLocationTest : public ::testing::Test {
 protected:
  ChooseLocationTest() {
    State().homeLatitude = 40;
    State().homeLongitude = 75;
    FillTable({RecordOf("G", "England", 14, "Europe", 51.5f, 0.1f),
               RecordOf("W", "United States", 5, "N. America", 40, 75),
               RecordOf("VK", "Australia", 30, "Oceania", -33.9f, -151.2f)});
  }
  ~ChooseLocationTest() override { ThePrefixTable() = PrefixTable{}; }

  void Keys(const std::vector<std::string>& keys) { f.session.platform.AddKeys(keys); }
  void Type(const std::string& text) {
    f.session.platform.AddTyped(text);
    f.session.platform.AddKey(kEnterKey);
  }
  const std::vector<Screen>& Screens() const { return f.session.platform.KeyScreens(); }
  int Beeps() const { return f.session.platform.BeepCount(); }

  DialogFixture f;
  Location transmitter{9, 9, "old", "old"};
  Location receiver{9, 9, "old", "old"};
};

TEST_F(ChooseLocationTest, EachWayGivesItsPlace) {
  const struct {
    const char* what;
    int item;
    std::vector<std::string> entries;  // typed after the pick, each ended with Enter
    std::vector<std::string> keys;     // pressed after them
    float latitude, longitude;         // degrees, west positive
    std::string name, prefix;
  } cases[] = {
      {"home", 1, {}, {}, 40, 75, "", ""},
      {"prefix", 2, {"V"}, {kEnterKey}, -33.9f, -151.2f, "Australia", "VK"},
      {"select", 3, {}, {kDown, kEnterKey}, 40, 75, "", ""},
      {"lat-lon", 4, {"-33.9", "-151.2"}, {}, -33.9f, -151.2f, "", ""},
      {"lat-lon with letters", 4, {"42.36N", "11.6E"}, {}, 42.36f, -11.6f, "", ""},
      {"lat-lon with letters first", 4, {"S33.9", "E151.2"}, {}, -33.9f, -151.2f, "", ""},
      {"grid square", 5, {"FN20"}, {}, 40.5f, 75, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DialogFixture fresh;
    FillFixedTables(State(), CalendarDate{6, 15, 2024});
    State().homeLatitude = 40;
    State().homeLongitude = 75;
    fresh.session.platform.AddKeys(Pick(c.item));
    fresh.TypeEntries(c.entries);
    fresh.session.platform.AddKeys(c.keys);
    Location place{9, 9, "old", "old"};
    EXPECT_EQ(Choose("", ChooserMode::Single, place), static_cast<LocationSource>(c.item));
    EXPECT_EQ(fresh.session.platform.KeysLeft(), 0u);
    EXPECT_EQ(MenuItems(fresh.session.platform.KeyScreens().front()),
              (std::vector<std::string>{"Home Location", "Prefix", "Select", "Lat. - Lon.", "Grid Square"}));
    EXPECT_EQ(place.latitude, DegToRad(c.latitude));
    EXPECT_EQ(place.longitude, DegToRad(c.longitude));
    EXPECT_EQ(place.name, c.name);
    EXPECT_EQ(place.prefix, c.prefix);
  }
}

TEST_F(ChooseLocationTest, AfterAHomeTransmitterTheReceiverMenuLeavesHomeOut) {
  Keys(Pick(1));  // transmitter: home
  Keys(Pick(1));  // receiver: its first item, the prefix search
  Type("G");
  Keys({kEnterKey});
  EXPECT_TRUE(ChooseEnds(transmitter, receiver));
  const int receiverMenu = f.KeyShowing(kTitleRow, " Receiver Location ");
  ASSERT_GE(receiverMenu, 0);
  EXPECT_EQ(MenuItems(Screens().at(static_cast<std::size_t>(receiverMenu))),
            (std::vector<std::string>{"Prefix", "Select", "Lat. - Lon.", "Grid Square"}));
  EXPECT_TRUE(f.Shows(f.RowAtKey(static_cast<std::size_t>(receiverMenu) + 1, 10), " Prefix: "));
  EXPECT_EQ(transmitter.latitude, DegToRad(40));
  EXPECT_EQ(transmitter.name, "");
  EXPECT_EQ(receiver.name, "England");
  EXPECT_EQ(receiver.prefix, "G");
  EXPECT_EQ(receiver.latitude, DegToRad(51.5f));
}

TEST_F(ChooseLocationTest, AfterAPrefixTransmitterTheReceiverMayBeHome) {
  Keys(Pick(2));
  Type("VK");
  Keys({kEnterKey});
  Keys(Pick(1));
  EXPECT_TRUE(ChooseEnds(transmitter, receiver));
  const int receiverMenu = f.KeyShowing(kTitleRow, " Receiver Location ");
  ASSERT_GE(receiverMenu, 0);
  EXPECT_EQ(MenuItems(Screens().at(static_cast<std::size_t>(receiverMenu))),
            (std::vector<std::string>{"Home Location", "Prefix", "Select", "Lat. - Lon.", "Grid Square"}));
  EXPECT_EQ(transmitter.name, "Australia");
  EXPECT_EQ(receiver.latitude, DegToRad(40));
  EXPECT_EQ(receiver.longitude, DegToRad(75));
  EXPECT_EQ(receiver.name, "");  // a name is only carried by a prefix search
}

TEST_F(ChooseLocationTest, TheSamePointTwiceBeepsAndStartsAgain) {
  // Same prefix record at both ends, then the same typed coordinates, then two places.
  Keys(Pick(3));
  Keys({kEnterKey});
  Keys(Pick(3));
  Keys({kEnterKey});
  Keys(Pick(4));
  Type("10");
  Type("20");
  Keys(Pick(4));
  Type("10");
  Type("20");
  Keys(Pick(4));
  Type("10");
  Type("20");
  Keys(Pick(5));
  Type("FN20");
  EXPECT_TRUE(ChooseEnds(transmitter, receiver));
  EXPECT_EQ(Beeps(), 2);
  EXPECT_EQ(f.session.platform.KeysLeft(), 0u);
  // After each refusal the transmitter menu comes back, on a cleared work area.
  int at = 0;
  for (int round = 0; round < 3; ++round) {
    at = f.KeyShowing(kTitleRow, " Transmitter Location ", static_cast<std::size_t>(at));
    ASSERT_GE(at, 0) << round;
    at = f.KeyShowing(kTitleRow, " Receiver Location ", static_cast<std::size_t>(at));
    ASSERT_GE(at, 0) << round;
  }
  EXPECT_EQ(transmitter.latitude, DegToRad(10));
  EXPECT_EQ(receiver.latitude, DegToRad(40.5f));
}

TEST_F(ChooseLocationTest, EscInAWayShowsTheMenuAgainAndEscThereEnds) {
  Keys(Pick(4));
  Keys({"5", kEscapeKey});  // in the latitude field
  Keys({kEscapeKey});       // in the menu shown again
  EXPECT_FALSE(ChooseEnds(transmitter, receiver));
  EXPECT_EQ(f.session.platform.KeysLeft(), 0u);
  const Screen& again = Screens().back();
  EXPECT_TRUE(f.Shows(RowText(again, kTitleRow), " Transmitter Location "));
  EXPECT_EQ(MenuItems(again).size(), 5u);
  EXPECT_EQ(f.KeyShowing(kTitleRow, " Receiver Location "), -1);
  EXPECT_EQ(ScreenText(TheScreen(), 2, 23, 2, 79), ScreenText(Screen{}, 2, 23, 2, 79));  // work area cleared
}

TEST_F(ChooseLocationTest, EscAtEveryStepOfEveryWayComesBackToTheMenu) {
  const struct {
    const char* what;
    int item;
    std::vector<std::string> keys;
  } cases[] = {
      {"prefix field", 2, {kEscapeKey}},
      {"prefix match", 2, {"W", kEnterKey, kEscapeKey}},
      {"prefix end", 2, {"Z", kEnterKey, kEscapeKey}},
      {"browser", 3, {kDown, kEscapeKey}},
      {"longitude field", 4, {"1", kEnterKey, kEscapeKey}},
      {"grid square field", 5, {kEscapeKey}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DialogFixture fresh;
    FillFixedTables(State(), CalendarDate{6, 15, 2024});
    fresh.session.platform.AddKeys(Pick(c.item));
    fresh.session.platform.AddKeys(c.keys);
    fresh.session.platform.AddKeys({kEscapeKey});
    Location place{9, 9, "old", "old"};
    EXPECT_EQ(Choose(" Receiver Location ", ChooserMode::Receiver, place), LocationSource::None);
    EXPECT_EQ(fresh.session.platform.KeysLeft(), 0u);
    const Screen& last = fresh.session.platform.KeyScreens().back();
    EXPECT_TRUE(fresh.Shows(RowText(last, kTitleRow), " Receiver Location "));
    // The menu is drawn over a cleared work area: nothing of the way is left around it.
    EXPECT_EQ(ScreenText(last, 8, 12, 60, 79), ScreenText(Screen{}, 8, 12, 60, 79));
  }
}

TEST_F(ChooseLocationTest, AnEmptyTableOffersNothingToSelectOrFind) {
  ThePrefixTable() = PrefixTable{};
  Keys(Pick(3));
  Keys({kEnterKey, kEscapeKey});  // Enter in the empty browser beeps
  Keys(Pick(2));
  Type("W");
  Keys({kEnterKey, kEscapeKey});  // "Prefix Not Found": Enter beeps, Esc leaves
  Keys(Pick(1));
  EXPECT_NE(Choose("", ChooserMode::Single, transmitter), LocationSource::None);
  EXPECT_EQ(Beeps(), 2);
  EXPECT_GE(f.KeyShowing(10, "Prefix Not Found"), 0);
  EXPECT_EQ(transmitter.latitude, DegToRad(40));  // the home location taken at last
}

TEST_F(ChooseLocationTest, TheTransmitterWayIsKeptForTheNextReceiver) {
  Keys(Pick(2));
  Keys({kEscapeKey});  // the prefix search left: the menu again
  Keys(Pick(1));
  const LocationSource way = Choose(" Transmitter Location ", ChooserMode::Transmitter, transmitter);
  EXPECT_EQ(way, LocationSource::HomeLocation);  // the way it was finally chosen with
  Keys(Pick(1));                                 // the receiver's first item: the prefix search
  Type("W");
  Keys({kEnterKey});
  EXPECT_EQ(Choose(" Receiver Location ", ChooserMode::Receiver, receiver, way), LocationSource::Prefix);
  EXPECT_EQ(receiver.prefix, "W");
}

}  // namespace
