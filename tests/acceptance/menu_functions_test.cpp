// Each function of the main menu once, in tmux, from the menu to its result and back, with the
// printed reports landing in Printer.txt as they are printed.
#include "acceptance/acceptance_fixture.h"

namespace {
// Picks " Home Location " in a location menu; the location menus open with it under the bar.
void ChooseHome(TmuxTerminal& terminal) {
  ASSERT_SHOWS(terminal, "Home Location");
  terminal.Keys({"Enter"});
}

// Picks " Prefix " (the first item where the home is not offered) and looks the prefix up.
void ChoosePrefix(TmuxTerminal& terminal, const std::string& prefix, const std::string& found) {
  ASSERT_SHOWS(terminal, "Prefix");
  terminal.Keys({"Enter"});
  ASSERT_SHOWS(terminal, "Prefix:");
  terminal.Type(prefix);
  terminal.Keys({"Enter"});
  ASSERT_SHOWS(terminal, found);
  EXPECT_SHOWS(terminal, "(C)ontinue Search  < ENTER > to Accept  < ESC > to Exit");
  terminal.Keys({"Enter"});
}

void EnterFluxAndAcceptDate(TmuxTerminal& terminal) {
  ASSERT_SHOWS(terminal, "Solar Flux (65 to 350):");
  terminal.Type("150");
  terminal.Keys({"Enter"});
  ASSERT_SHOWS(terminal, "Calculation Date is Mar 16");
  terminal.Keys({"Enter"});
}

// Esc at a result screen leads back to the main menu.
void LeaveToMainMenu(TmuxTerminal& terminal) {
  terminal.Keys({"Escape"});
  ASSERT_SHOWS(terminal, " MAIN MENU ");
}
}  // namespace

TEST_F(Acceptance, BearingDistanceFromHomeToAPrefix) {
  PutStationFiles();
  StartAtMainMenu();
  Pick(0);
  ASSERT_SHOWS(*terminal, " Transmitter Location ");
  ChooseHome(*terminal);
  ASSERT_SHOWS(*terminal, " Receiver Location ");
  ChoosePrefix(*terminal, "G", "England (G)");
  ASSERT_SHOWS(*terminal, "From: 40.00 N., 75.00 W.");
  EXPECT_SHOWS(*terminal, "To: England (G)");
  EXPECT_SHOWS(*terminal, "S/P Bearing =  49 Degrees");
  EXPECT_SHOWS(*terminal, "S/P Distance =  3,452 Statute Miles");
  EXPECT_SHOWS(*terminal, "L/P Bearing =  229 Degrees");
  EXPECT_SHOWS(*terminal, "L/P Distance = 21,420 Statute Miles");
  EXPECT_SHOWS(*terminal, "(A)nother  < ESC > to Exit");
  LeaveToMainMenu(*terminal);
  QuitFromMainMenu();
}

TEST_F(AcceptanceOnAFixedDate, ShortPathForecastIsShownAndItsPrintedReportLandsInPrinterTxtAtOnce) {
  PutStationFiles();
  StartAtMainMenu();
  Pick(1);
  ASSERT_SHOWS(*terminal, " MUF ");
  terminal->Keys({"Enter"});
  EnterFluxAndAcceptDate(*terminal);
  ChooseHome(*terminal);
  ChoosePrefix(*terminal, "G", "England (G)");
  ASSERT_SHOWS(*terminal, "Date is Mar 16         Solar Flux is 150         Sunspot Number is 104");
  EXPECT_SHOWS(*terminal, "Distance =  3,452 Statute Miles                Beam Heading = 49 Degrees");
  EXPECT_SHOWS(*terminal, "16:00   26.6   20.2");
  EXPECT_SHOWS(*terminal, "Hop Length is 1726 Miles                       Path Length is 2 hops");
  EXPECT_SHOWS(*terminal, "(A)nother    (P)rint    < ESC > to Exit");
  terminal->Keys({"p"});
  ASSERT_SHOWS(*terminal, "(A)nother    < Esc > to Exit");
  // The report is in the file while the program still runs, not only when it ends.
  const std::string printed = data.Read("Printer.txt");
  EXPECT_NE(printed.find("Date is Mar 16"), std::string::npos) << printed;
  EXPECT_NE(printed.find("16:00   26.6   20.2"), std::string::npos) << printed;
  EXPECT_NE(printed.find("\r\n"), std::string::npos) << printed;
  LeaveToMainMenu(*terminal);
  QuitFromMainMenu();
}

TEST_F(AcceptanceOnAFixedDate, RadialMufAroundHome) {
  PutStationFiles();
  StartAtMainMenu();
  Pick(1);
  ASSERT_SHOWS(*terminal, " MUF ");
  terminal->Keys({"Down", "Down", "Enter"});
  EnterFluxAndAcceptDate(*terminal);
  // The clock's UTC hour, 15:00.
  ASSERT_SHOWS(*terminal, "Calculation Time is 15:00 UTC");
  terminal->Keys({"Enter"});
  ChooseHome(*terminal);
  ASSERT_SHOWS(*terminal, "No. of Hops (1 -");
  terminal->Type("2");
  terminal->Keys({"Enter"});
  ASSERT_SHOWS(*terminal, "2 Hop Radial MUF for 15:00 UTC on Mar 16");
  EXPECT_SHOWS(*terminal, "Hop Length =  2486 Miles       Path Length =  4972 Miles");
  EXPECT_SHOWS(*terminal, "Bearing  MUF   FOT      Bearing  MUF   FOT      Bearing  MUF   FOT");
  EXPECT_SHOWS(*terminal, "0      10.7   7.8       120    40.0  36.1       240    19.4  17.5");
  EXPECT_SHOWS(*terminal, "(A)nother    (P)rint    < ESC > to Exit");
  LeaveToMainMenu(*terminal);
  QuitFromMainMenu();
}

TEST_F(AcceptanceOnAFixedDate, SunriseGrayLineTableTurnsItsPageAndPrints) {
  PutStationFiles();
  StartAtMainMenu();
  Pick(2);
  ASSERT_SHOWS(*terminal, "Calculation Date is Mar 16");
  terminal->Keys({"Enter"});
  ChooseHome(*terminal);
  ASSERT_SHOWS(*terminal, " GRAY LINE ");
  terminal->Keys({"Enter"});
  ASSERT_SHOWS(*terminal, "Sunrise Gray Line Table for 40.00 N., 75.00 W.");
  EXPECT_SHOWS(*terminal, "Local Sunrise on Mar 16 is 11:12:36 UTC");
  EXPECT_SHOWS(*terminal, "10:55:25  3W       Vietnam                     Asia");
  EXPECT_SHOWS(*terminal, "< PgDn > Next Page     (P)rint     < ESC > Exit");
  terminal->Keys({"NPage"});
  ASSERT_SHOWS(*terminal, "11:36:25            HK0      San Andres & Providencia    N. America");
  terminal->Keys({"p"});
  ASSERT_TRUE(terminal->WaitUntil([&](const std::vector<std::string>&) {
    return data.Read("Printer.txt").find("Vietnam") != std::string::npos;
  })) << data.Read("Printer.txt");
  EXPECT_NE(data.Read("Printer.txt").find("San Andres & Providencia"), std::string::npos);
  terminal->Keys({"Escape"});
  ASSERT_SHOWS(*terminal, " GRAY LINE ");
  LeaveToMainMenu(*terminal);
  QuitFromMainMenu();
}

TEST_F(AcceptanceOnAFixedDate, SunriseSunsetTableOfTheMonth) {
  PutStationFiles();
  StartAtMainMenu();
  Pick(3);
  ChooseHome(*terminal);
  ASSERT_SHOWS(*terminal, "Mar Sunrise Table for 40.00 N., 75.00 W.");
  EXPECT_SHOWS(*terminal, "Date   Sunrise(UTC)  Sunset(UTC)      Date   Sunrise(UTC)  Sunset(UTC)");
  EXPECT_SHOWS(*terminal, "Mar 16    11:12:36      23:04:16");
  EXPECT_SHOWS(*terminal, "Mar 31    10:48:12      23:19:42");
  EXPECT_SHOWS(*terminal, "(A)nother     (P)rint     < ESC > to Exit");
  LeaveToMainMenu(*terminal);
  QuitFromMainMenu();
}

TEST_F(Acceptance, BeamHeadingTableIsPrintedForEveryEntry) {
  PutStationFiles();
  StartAtMainMenu();
  Pick(4);
  ChooseHome(*terminal);
  ASSERT_SHOWS(*terminal, " MAIN MENU ");
  const std::string printed = data.Read("Printer.txt");
  // Every entry of the database has its line: the first and the last prefix of the starter.
  EXPECT_NE(printed.find("Sov Mil Order of Malta"), std::string::npos) << printed.substr(0, 2000);
  EXPECT_NE(printed.find("Pr. Edward & Marion Is."), std::string::npos) << printed.substr(0, 2000);
  EXPECT_NE(printed.find('\f'), std::string::npos) << "no page break";
  QuitFromMainMenu();
}

TEST_F(Acceptance, GridLocatorOfHome) {
  PutStationFiles();
  StartAtMainMenu();
  Pick(5);
  ASSERT_SHOWS(*terminal, " TARGET LOCATION ");
  ChooseHome(*terminal);
  ASSERT_SHOWS(*terminal, "40.00 N., 75.00 W. is in Grid FN20");
  EXPECT_SHOWS(*terminal, "(A)nother  < ESC > to Exit");
  LeaveToMainMenu(*terminal);
  QuitFromMainMenu();
}

TEST_F(Acceptance, FileUtilitiesAddARecordThatIsSavedInPrefixOrder) {
  PutStationFiles();
  const std::string starter = StarterDatabase();
  StartAtMainMenu();
  Pick(6);
  ASSERT_SHOWS(*terminal, " FILE UTILITIES ");
  terminal->Keys({"Enter"});
  ASSERT_SHOWS(*terminal, "< F10 > Exit and Save");
  for (const char* field : {"1AB", "Testland", "15", "Europe", "41.5", "-12.5"}) {
    terminal->Type(field);
    terminal->Keys({"Enter"});
  }
  terminal->Keys({"F10"});
  ASSERT_SHOWS(*terminal, "Add Another? (Y)es or (N)o....");
  terminal->Keys({"n"});
  ASSERT_SHOWS(*terminal, " FILE UTILITIES ");
  const std::string saved = data.Read("Dx.dat");
  ASSERT_EQ(saved.size(), starter.size() + kRecordBytes);
  // Sorted in: after 1A, the first prefix of the starter.
  EXPECT_EQ(CountryOfRecord(saved, 2), "TESTLAND                    ");  // typed letters arrive in upper case
  EXPECT_EQ(data.Read("Dx.BAK"), starter);
  terminal->Keys({"Escape"});
  ASSERT_SHOWS(*terminal, " MAIN MENU ");
  QuitFromMainMenu();
}

TEST_F(Acceptance, FileUtilitiesCreateConfigFileKeepsThePreviousAsItsBackup) {
  PutStationFiles();
  StartAtMainMenu();
  Pick(6);
  ASSERT_SHOWS(*terminal, " FILE UTILITIES ");
  terminal->Keys({"Down", "Down", "Enter"});
  AnswerSetUpDialog({"51.5", ".1", "", "e", "4"});
  EXPECT_SHOWS(*terminal, "Printer not Available");
  EXPECT_SHOWS(*terminal, "European Summer Time");
  terminal->Keys({"Enter"});
  ASSERT_SHOWS(*terminal, " FILE UTILITIES ");
  EXPECT_EQ(data.Read("Config.dat"), "\"51.50 N.\",\".10 W.\",\"E\",\"\",\"4\"\r\n");
  EXPECT_EQ(data.Read("Config.BAK"), kPrinterConfig);
  terminal->Keys({"Escape"});
  ASSERT_SHOWS(*terminal, " MAIN MENU ");
  QuitFromMainMenu();
}
