/*
 * Feeds queued keys to the grid square dialog and checks the text and centre it returns, the beeps
 * for refused input, the field width set by sixDigitGrid and the empty result after Esc.
 */
#include "screens/common/enter_grid_square.h"

#include <gtest/gtest.h>

#include <optional>

#include "geo/angles.h"
#include "support/dialog_fixture.h"

namespace {

// An incomplete or unreadable tail falls back to the unit before it: FN2 gives the centre of FN,
// which spans 40 to 50 north and 60 to 80 west, so 45 and 70.
TEST(EnterGridSquare, GivesTheCentreOfTheLargestCompleteUnitAndRefusesTheUnreadable) {
  const struct {
    bool six;
    std::vector<std::string> entries;
    std::string square;         // as typed, upper case
    // Six-character centres are expected to hundredths: FN20MA centres on 40.0208 and 74.9583,
    // hence 40.02 and 74.96.
    float latitude, longitude;  // degrees, west positive
    // One for each refused entry: four come before RR99.
    int beeps;
  } cases[] = {
      {false, {"FN20"}, "FN20", 40.5f, 75, 0},
      {true, {"fn20ma"}, "FN20MA", 40.02f, 74.96f, 0},
      {true, {"FN20"}, "FN20", 40.5f, 75, 0},
      {true, {"FN20M"}, "FN20M", 40.5f, 75, 0},
      {false, {"FN"}, "FN", 45, 70, 0},
      {false, {"FN2"}, "FN2", 45, 70, 0},
      {false, {"FNA0"}, "FNA0", 45, 70, 0},
      {true, {"QF56-X"}, "QF56-X", -33.5f, -151, 0},
      {false, {"1N20", "F", "SS", " FN", "RR99"}, "RR99", 89.5f, -179, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entries.front());
    DialogFixture f;
    State().sixDigitGrid = c.six;
    f.TypeEntries(c.entries);
    const std::optional<TypedGridSquare> square = EnterGridSquare();
    ASSERT_TRUE(square.has_value());
    EXPECT_EQ(square->text, c.square);
    EXPECT_FLOAT_EQ(RadToDeg(square->centre.latitude), c.latitude);
    EXPECT_FLOAT_EQ(RadToDeg(square->centre.longitude), c.longitude);
    EXPECT_EQ(f.session.platform.BeepCount(), c.beeps);
    EXPECT_TRUE(f.Shows(f.RowAtKey(0, 10), "Grid Square..."));
  }
}

TEST(EnterGridSquare, FieldIsAsWideAsTheConfiguredSquare) {
  for (const bool six : {false, true}) {
    DialogFixture f;
    State().sixDigitGrid = six;
    f.session.platform.AddTyped("FN20MAX");
    f.session.platform.AddKey(kEnterKey);
    const std::optional<TypedGridSquare> square = EnterGridSquare();
    ASSERT_TRUE(square.has_value());
    EXPECT_EQ(square->text, six ? "FN20MA" : "FN20");
    // Six places leave only X over; four leave M, A and X.
    EXPECT_EQ(f.session.platform.BeepCount(), six ? 1 : 3);  // the characters past the field
  }
}

TEST(EnterGridSquare, EscLeavesTheCentreAlone) {
  DialogFixture f;
  // The lone 1 is refused with a beep; FN would be accepted, but Esc comes before Enter.
  f.session.platform.AddKeys({"1", kEnterKey, "F", "N", kEscapeKey});
  EXPECT_FALSE(EnterGridSquare().has_value());
  EXPECT_EQ(f.session.platform.BeepCount(), 1);
}

}  // namespace
