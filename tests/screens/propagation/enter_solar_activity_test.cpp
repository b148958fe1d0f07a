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

}  // namespace
