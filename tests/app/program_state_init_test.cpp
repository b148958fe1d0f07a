#include "app/program_state_init.h"

#include <gtest/gtest.h>

#include "app/main_menu.h"
#include "base/calendar.h"
#include "propagation/hour_labels.h"
#include "screens/common/location_chooser.h"
#include "sun/sun_constants.h"
#include "ui/labels.h"

TEST(FillFixedTables, CalendarFollowsTheLeapYearRule) {
  struct Case {
    int year;
    int february;
    int beforeDecember;
    int beforeMarch;
  };
  for (const Case c : {Case{2000, 29, 335, 60}, Case{1900, 28, 334, 59}, Case{2023, 28, 334, 59},
                       Case{2024, 29, 335, 60}, Case{2026, 28, 334, 59}}) {
    ProgramState state;
    FillFixedTables(state, CalendarDate{7, 4, c.year});
    EXPECT_EQ(DaysInMonth(2, state.currentYear), c.february) << c.year;
    EXPECT_EQ(DaysBeforeMonth(12, state.currentYear), c.beforeDecember) << c.year;
    EXPECT_EQ(DaysBeforeMonth(3, state.currentYear), c.beforeMarch) << c.year;
    EXPECT_EQ(DaysBeforeMonth(1, state.currentYear), 0);
    EXPECT_EQ(state.currentMonth, 7);
    EXPECT_EQ(state.currentYear, c.year);
  }
}

TEST(FillFixedTables, HourLabelsAndTexts) {
  EXPECT_EQ(HourLabels[0], "00:00");
  EXPECT_EQ(HourLabels[9], "09:00");
  EXPECT_EQ(HourLabels[10], "10:00");
  EXPECT_EQ(HourLabels[23], "23:00");
  EXPECT_EQ(MonthName(9), "Sep");
  EXPECT_EQ(kCalculatingLabel, " Calculating.... Please Wait ");
  EXPECT_EQ(LocationItems[3], " Lat. - Lon. ");
  EXPECT_EQ(ShownMainMenuItems(true)[4].text, " Beam Heading Table ");
  EXPECT_EQ(sun::SunCoefficients[1], -22.915f);
  EXPECT_EQ(sun::SunCoefficients[15], -.15f);
}

TEST(ShownMainMenuItems, WithoutPrinterTheBeamHeadingTableLeaves) {
  const std::vector<MainMenuItem> withoutPrinter = ShownMainMenuItems(false);
  EXPECT_EQ(withoutPrinter.size(), 6u);
  EXPECT_EQ(withoutPrinter[4].text, " Grid Locator ");
  EXPECT_EQ(withoutPrinter[5].text, " File Utilities ");

  const std::vector<MainMenuItem> withPrinter = ShownMainMenuItems(true);
  EXPECT_EQ(withPrinter.size(), 7u);
  EXPECT_EQ(withPrinter[4].text, " Beam Heading Table ");
}

TEST(ChooseColourScheme, ColourAndMonochrome) {
  ProgramState state;
  ChooseColourScheme(state, true);
  EXPECT_EQ(state.foregroundColour, 7);
  EXPECT_EQ(state.backgroundColour, 0);
  EXPECT_EQ(state.windowColour, 0);
  ChooseColourScheme(state, false);
  EXPECT_EQ(state.foregroundColour, 15);
  EXPECT_EQ(state.backgroundColour, 1);
  EXPECT_EQ(state.windowColour, 4);
}
