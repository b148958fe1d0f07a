#include "ui/printer.h"

#include <gtest/gtest.h>

#include "support/scripted_session.h"
#include "ui/program_state.h"
#include "ui/screen.h"

TEST(Printer, SendsLinesAndThePageBreak) {
  ScriptedSession session;
  State().pageBreak = "\f";
  EXPECT_TRUE(PrintReportLine("line 1"));
  EXPECT_TRUE(EndReportPage());
  ASSERT_EQ(session.platform.Printed().size(), 2u);
  EXPECT_EQ(session.platform.Printed()[0].text, "line 1");
  EXPECT_TRUE(session.platform.Printed()[1].pageBreak);
  EXPECT_EQ(session.platform.Printed()[1].text, "\f");
}

TEST(Printer, AFailedWriteIsToldOnTheStatusLineAndPrintingGoesOn) {
  ScriptedSession session;
  session.platform.SetPrinterFailure("Printer.txt: No space left on device");
  EXPECT_FALSE(PrintReportLine("line 1"));
  EXPECT_NE(RowText(TheScreen(), 24).find(" Printer: Printer.txt: No space left on device "), std::string::npos);
  session.platform.SetPrinterFailure("");
  EXPECT_TRUE(PrintReportLine("line 2"));
}

TEST(Printer, APageBreakAsALineIsFollowedByALineEnd) {
  ScriptedSession session;
  State().pageBreak = "\f";
  EXPECT_TRUE(PrintReportLines({"a", "b"}));
  EXPECT_TRUE(EndReportPageAsLine());
  ASSERT_EQ(session.platform.Printed().size(), 4u);
  EXPECT_TRUE(session.platform.Printed()[2].pageBreak);
  EXPECT_FALSE(session.platform.Printed()[3].pageBreak);
  EXPECT_EQ(session.platform.Printed()[3].text, "");
}
