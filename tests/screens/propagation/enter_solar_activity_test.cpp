#include "screens/propagation/enter_solar_activity.h"

#include <gtest/gtest.h>

#include "propagation/fot_tables.h"
#include "support/dialog_fixture.h"
#include "support/screen_text.h"

namespace {

TEST(EnterSolarActivity, AcceptsOnly65To350AndChoosesTheTable) {
  const struct {
    std::vector<std::string> entries;
    std::string fluxText;
    float sunspotNumber;
    const FotRatioTable* table;
    int beeps;
  } cases[] = {
      {{"64", "351", "65"}, "65", 1, &LowFotTable, 2},
      {{"350"}, "350", 290, &HighFotTable, 0},
      {{"A", ".", "-", "1-5", "15.", "6.5", "102"}, "102", 49, &LowFotTable, 6},
      {{"103"}, "103", 50, &MediumFotTable, 0},
      {{"99."}, "99.", 45, &LowFotTable, 0},
      {{"146"}, "146", 100, &HighFotTable, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entries.back());
    DialogFixture f;
    f.TypeEntries(c.entries);
    const std::optional<SolarActivity> entered = EnterSolarActivity();
    ASSERT_TRUE(entered.has_value());
    const SolarActivity& activity = *entered;
    EXPECT_EQ(activity.fluxText, c.fluxText);
    EXPECT_EQ(activity.sunspotNumber, c.sunspotNumber);
    EXPECT_EQ(&SelectFotTable(activity.sunspotNumber), c.table);
    EXPECT_EQ(f.session.platform.BeepCount(), c.beeps);
    EXPECT_TRUE(f.Shows(f.RowAtKey(0, 10), "Solar Flux (65 to 350):"));
  }
}

TEST(EnterSolarActivity, FieldHoldsThreeCharacters) {
  DialogFixture f;
  f.session.platform.AddTyped("1500");
  f.session.platform.AddKey(kEnterKey);
  const SolarActivity activity = EnterSolarActivity().value();
  EXPECT_EQ(activity.fluxText, "150");
  EXPECT_EQ(activity.sunspotNumber, 104);
  EXPECT_EQ(f.session.platform.BeepCount(), 1);
}

TEST(EnterSolarActivity, EscKeepsTheResultAndTheTableInUse) {
  DialogFixture f;
  f.TypeEntries({"300"});
  f.session.platform.AddKeys({"7", kEscapeKey});
  const SolarActivity activity = EnterSolarActivity().value();
  ASSERT_EQ(&SelectFotTable(activity.sunspotNumber), &HighFotTable);
  EXPECT_FALSE(EnterSolarActivity().has_value());
  EXPECT_EQ(activity.fluxText, "300");
  EXPECT_EQ(activity.sunspotNumber, 248);
  EXPECT_EQ(&SelectFotTable(activity.sunspotNumber), &HighFotTable);
  EXPECT_EQ(ScreenText(TheScreen(), 2, 23, 2, 79), ScreenText(Screen{}, 2, 23, 2, 79));
}

// The flux tarvolin-calc solar kept in Solar.dat fills the field while it is at most 3 days
// old: Enter takes it, a typed character replaces it. An older flux leaves the field empty.
TEST(EnterSolarActivity, StartsWithTheFluxKeptInSolarDatWhileItIsFresh) {
  const struct {
    const char* kept;  // the file's flux line
    CalendarDate today;
    const char* shown;  // the field at the first key
  } cases[] = {
      {"\"flux\",\"148\",\"2027-01-05\"", {1, 5, 2027}, "148"},
      {"\"flux\",\"148.7\",\"2027-01-02\"", {1, 5, 2027}, "148"},  // three days old: still offered
      {"\"flux\",\"148\",\"2027-01-01\"", {1, 5, 2027}, "   "},    // four days: no longer
      {"\"flux\",\"148\",\"2027-01-06\"", {1, 5, 2027}, "   "},    // a day the clock has not reached
      {"\"flux\",\"400\",\"2027-01-05\"", {1, 5, 2027}, "   "},    // a flux the entry would refuse
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kept);
    DialogFixture f;
    f.session.platform.SetToday(c.today);
    f.dir.Write("SOLAR.DAT", std::string(c.kept) + "\r\n\"a\",\"12\",\"2027-01-05\"\r\n");
    f.session.platform.AddKey(kEnterKey);
    if (std::string(c.shown) == "   ") f.TypeEntries({"150"});
    const std::optional<SolarActivity> activity = EnterSolarActivity();
    ASSERT_TRUE(activity);
    EXPECT_EQ(f.RowAtKey(0, 12).substr(37, 3), c.shown);  // the field of 3 starts in column 38
    EXPECT_EQ(activity->fluxText, std::string(c.shown) == "   " ? "150" : c.shown);
    // An empty field refuses the first Enter with a beep.
    EXPECT_EQ(f.session.platform.BeepCount(), std::string(c.shown) == "   " ? 1 : 0);
  }
  // Typing over the offered flux replaces it; Backspace erases it a character at a time.
  DialogFixture f;
  f.session.platform.SetToday({1, 5, 2027});
  f.dir.Write("Solar.dat", "\"flux\",\"148\",\"2027-01-05\"\r\n");
  f.TypeEntries({"95"});
  const std::optional<SolarActivity> typed = EnterSolarActivity();
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->fluxText, "95");
  DialogFixture g;
  g.session.platform.SetToday({1, 5, 2027});
  g.dir.Write("Solar.dat", "\"flux\",\"148\",\"2027-01-05\"\r\n");
  g.session.platform.AddKeys({"\b", "6", kEnterKey});
  const std::optional<SolarActivity> edited = EnterSolarActivity();
  ASSERT_TRUE(edited);
  EXPECT_EQ(edited->fluxText, "146");
}

}  // namespace
