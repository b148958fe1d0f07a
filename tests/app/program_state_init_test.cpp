#include "app/program_state_init.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(state.calendar.daysInMonth(2), c.february) << c.year;
    EXPECT_EQ(state.calendar.daysBeforeMonth(12), c.beforeDecember) << c.year;
    EXPECT_EQ(state.calendar.daysBeforeMonth(3), c.beforeMarch) << c.year;
    EXPECT_EQ(state.calendar.daysBeforeMonth(1), 0);
    EXPECT_EQ(state.currentMonth, 7);
    EXPECT_EQ(state.currentYear, c.year);
  }
}

TEST(FillFixedTables, HourLabelsAndTexts) {
  ProgramState state;
  FillFixedTables(state, CalendarDate{1, 1, 2026});
  EXPECT_EQ(state.HourLabels[0], "00:00");
  EXPECT_EQ(state.HourLabels[9], "09:00");
  EXPECT_EQ(state.HourLabels[10], "10:00");
  EXPECT_EQ(state.HourLabels[23], "23:00");
  EXPECT_EQ(state.calendar.monthName(9), "Sep");
  EXPECT_EQ(state.Labels(13), " Calculating.... Please Wait ");
  EXPECT_EQ(state.LocationItems(4), " Lat. - Lon. ");
  EXPECT_EQ(state.MainMenuItems(5), " Beam Heading Table ");
  EXPECT_EQ(state.SunCoefficients(2), -22.915f);
  EXPECT_EQ(state.SunCoefficients(16), -.15f);
}

TEST(FixMainMenuList, WithoutPrinterTheBeamHeadingTableLeaves) {
  ProgramState state;
  FillFixedTables(state, CalendarDate{1, 1, 2026});
  state.printerAvailable = false;
  FixMainMenuList(state);
  EXPECT_EQ(state.mainMenuCount, 6);
  EXPECT_EQ(state.MainMenuItems(5), " Grid Locator ");
  EXPECT_EQ(state.MainMenuItems(6), " File Utilities ");

  ProgramState withPrinter;
  FillFixedTables(withPrinter, CalendarDate{1, 1, 2026});
  withPrinter.printerAvailable = true;
  FixMainMenuList(withPrinter);
  EXPECT_EQ(withPrinter.mainMenuCount, 7);
  EXPECT_EQ(withPrinter.MainMenuItems(5), " Beam Heading Table ");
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
