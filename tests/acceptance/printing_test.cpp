// Printed reports as Printer.txt holds them, in tmux: the Beam Heading Chart's page ends byte
// for byte, keys typed while it prints, and a Printer.txt renamed between two reports.
#include <filesystem>

#include "acceptance/acceptance_fixture.h"

namespace {

// How many times the text occurs in the bytes.
std::size_t Occurrences(const std::string& bytes, const std::string& text) {
  std::size_t count = 0;
  for (std::size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + 1)) ++count;
  return count;
}

}  // namespace

TEST_F(Acceptance, ChartPagesEndWithThePageBreakAsALineAndKeysTypedMeanwhileAreDropped) {
  PutStationFiles();
  StartAtMainMenu();
  Pick(4);
  ASSERT_SHOWS(*terminal, "Home Location");
  // Esc straight after the Enter that starts the chart, in one burst of typing.
  terminal->Keys({"Enter", "Escape"});
  ASSERT_SHOWS(*terminal, " MAIN MENU ");
  EXPECT_FALSE(terminal->WaitFor("Confirm Quit", 1)) << "the Esc reached the main menu: " << terminal->Screen();

  const std::string printed = data.Read("Printer.txt");
  const std::size_t entries = StarterDatabase().size() / kRecordBytes;
  const std::size_t pages = (entries + 54) / 55;
  ASSERT_GT(pages, 1u);
  EXPECT_EQ(Occurrences(printed, "\f"), pages);
  // The end of page 1's last entry line, the page break as a line, and page 2's head: an empty
  // line, the title from column 10, the page number from column 37, an empty line.
  const std::string pageTurn = "\r\n\f\r\n\r\n" + std::string(9, ' ') +
                               "Beam Heading Chart From 40.00 N. Latitude, 75.00 W. Longitude\r\n" +
                               std::string(36, ' ') + "Page  2 \r\n\r\n";
  EXPECT_EQ(Occurrences(printed, pageTurn), 1u) << printed.substr(0, 6000);
  EXPECT_EQ(printed.substr(printed.size() - 5), "\r\n\f\r\n");
  QuitFromMainMenu();
}

TEST_F(AcceptanceOnAFixedDate, AReportAfterPrinterTxtWasRenamedGoesIntoANewPrinterTxt) {
  PutStationFiles();
  StartAtMainMenu();
  Pick(3);
  ASSERT_SHOWS(*terminal, "Home Location");
  terminal->Keys({"Enter"});
  ASSERT_SHOWS(*terminal, "Mar Sunrise Table for 40.00 N., 75.00 W.");
  const std::string title = "Mar Sunrise Table for 40.00 N., 75.00 W.";
  terminal->Keys({"p"});
  ASSERT_SHOWS(*terminal, " (A)nother  < ESC > to Exit ");  // printed whole
  std::filesystem::rename(data.Path("Printer.txt"), data.Path("Printer.old"));
  terminal->Keys({"p"});
  ASSERT_TRUE(terminal->WaitUntil([&](const std::vector<std::string>&) {
    const std::string again = data.Read("Printer.txt");
    return again.size() > 3 && again.substr(again.size() - 3) == "\f\r\n";
  })) << ScreenMessage(*terminal);
  // Each file holds one whole report.
  EXPECT_EQ(data.Read("Printer.txt"), data.Read("Printer.old"));
  EXPECT_EQ(Occurrences(data.Read("Printer.txt"), title), 1u);
  terminal->Keys({"Escape"});
  ASSERT_SHOWS(*terminal, " MAIN MENU ");
  QuitFromMainMenu();
}
