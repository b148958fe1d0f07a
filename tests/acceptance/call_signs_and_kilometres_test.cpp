// Call signs typed where a prefix is asked for, resolved with the installed country file, and
// the program started with --km. Only entities that have kept their prefixes in the country
// file for years are used, so a new release of the file does not break the tests.
#include "acceptance/acceptance_fixture.h"

namespace {

struct TypedCall {
  const char* typed;
  const char* shown;  // the match offered, or "Prefix Not Found"
};

const TypedCall kCalls[] = {
    {"VP2EAA", "Anguilla (VP2E)"},  {"K1ABC/VP9", "Bermuda (VP9)"},
    {"VP9/K1ABC", "Bermuda (VP9)"}, {"W1ABC/4", "United States of America (K)"},
    {"3D2AG", "Fiji (3D2)"},        {"QQ1ABC", "Prefix Not Found"},
    {"vp2eaa", "Anguilla (VP2E)"},
};

bool Found(const TypedCall& call) { return std::string(call.shown) != "Prefix Not Found"; }

// At the " Prefix: " field: types the text and waits for what the search shows first.
void TypeAtThePrefixField(TmuxTerminal& terminal, const std::string& typed, const std::string& shown) {
  ASSERT_SHOWS(terminal, "Prefix:");
  terminal.Type(typed);
  terminal.Keys({"Enter"});
  ASSERT_SHOWS(terminal, shown);
}

// The database with one entry left out, found by its prefix (its number changes with the file).
std::string StarterWithout(const std::string& prefix) {
  const std::string database = StarterDatabase();
  const std::string wanted = (prefix + "    ").substr(0, 4);
  for (std::size_t number = 1; number * kRecordBytes <= database.size(); ++number) {
    if (database.compare((number - 1) * kRecordBytes + 2, 4, wanted) == 0) {
      return WithoutRecord(database, static_cast<int>(number));
    }
  }
  ADD_FAILURE() << prefix << " is not in the starter database";
  return database;
}

}  // namespace

TEST_F(Acceptance, CallSignsAtTheGridLocatorsPrefixSearch) {
  PutStationFiles();
  StartAtMainMenu();
  for (const TypedCall& call : kCalls) {
    SCOPED_TRACE(call.typed);
    Pick(5);
    ASSERT_SHOWS(*terminal, " TARGET LOCATION ");
    terminal->Keys({"Down", "Enter"});
    TypeAtThePrefixField(*terminal, call.typed, call.shown);
    if (Found(call)) {
      EXPECT_SHOWS(*terminal, "(C)ontinue Search  < ENTER > to Accept  < ESC > to Exit");
      terminal->Keys({"Enter"});
      ASSERT_SHOWS(*terminal, " is in Grid ");
    } else {
      EXPECT_SHOWS(*terminal, "(A)nother  < ESC > to Exit");
    }
    terminal->Keys({"Escape"});
    ASSERT_SHOWS(*terminal, " MAIN MENU ");
  }
  QuitFromMainMenu();
}

TEST_F(Acceptance, CallSignsAtTheChoosersPrefixSearch) {
  PutStationFiles();
  StartAtMainMenu();
  Pick(0);
  for (const TypedCall& call : kCalls) {
    SCOPED_TRACE(call.typed);
    ASSERT_SHOWS(*terminal, " Transmitter Location ");
    terminal->Keys({"Down", "Enter"});
    TypeAtThePrefixField(*terminal, call.typed, call.shown);
    if (!Found(call)) {
      terminal->Keys({"Escape"});  // back to the transmitter menu
      continue;
    }
    terminal->Keys({"Enter"});
    ASSERT_SHOWS(*terminal, " Receiver Location ");
    terminal->Keys({"Enter"});  // the home location
    ASSERT_SHOWS(*terminal, std::string("From: ") + call.shown);
    EXPECT_SHOWS(*terminal, "To: 40.00 N., 75.00 W.");
    terminal->Keys({"a"});
  }
  terminal->Keys({"Escape"});
  ASSERT_SHOWS(*terminal, " MAIN MENU ");
  QuitFromMainMenu();
}

TEST_F(Acceptance, APrefixIsSearchedAsBeforeAndACallOfAnEntityNotStoredTakesTheLongestStoredPrefix) {
  data.Write("Config.dat", kPrinterConfig);
  data.Write("Dx.dat", StarterWithout("KH6"));  // Hawaii left out; K begins its calls
  StartAtMainMenu();
  Pick(5);
  ASSERT_SHOWS(*terminal, " TARGET LOCATION ");
  terminal->Keys({"Down", "Enter"});
  TypeAtThePrefixField(*terminal, "VP2", "Anguilla (VP2E)");
  terminal->Keys({"c"});
  ASSERT_SHOWS(*terminal, "Montserrat (VP2M)");
  terminal->Keys({"c"});
  ASSERT_SHOWS(*terminal, "British Virgin Islands (VP2V)");
  terminal->Keys({"c"});
  ASSERT_SHOWS(*terminal, "No More Matching Records");
  terminal->Keys({"a"});
  TypeAtThePrefixField(*terminal, "KH6ABC", "United States of America (K)");
  terminal->Keys({"c"});
  ASSERT_SHOWS(*terminal, "No More Matching Records");
  terminal->Keys({"Escape"});
  ASSERT_SHOWS(*terminal, " MAIN MENU ");
  QuitFromMainMenu();
}

TEST_F(Acceptance, BadCallSignsFindNothingAndTheProgramGoesOn) {
  PutStationFiles();
  StartAtMainMenu();
  Pick(5);
  ASSERT_SHOWS(*terminal, " TARGET LOCATION ");
  terminal->Keys({"Down", "Enter"});
  for (const char* typed : {"-.,-.,-.,-.,", "/", "//", "K1 ABC"}) {
    SCOPED_TRACE(typed);
    TypeAtThePrefixField(*terminal, typed, "Prefix Not Found");
    terminal->Keys({"a"});
  }
  ASSERT_SHOWS(*terminal, "Prefix:");
  terminal->Keys({"Escape"});  // in the field: the Grid Locator ends
  ASSERT_SHOWS(*terminal, " MAIN MENU ");
  QuitFromMainMenu();
}

TEST_F(Acceptance, KilometresOnBearingDistanceAndTheChart) {
  PutStationFiles();
  StartAtMainMenu(80, 25, {TarvolinProgram(), "--km"});
  Pick(0);
  for (const auto& [latitude, longitude] : {std::pair{"40", "75"}, {"51.5", ".1"}}) {
    ASSERT_SHOWS(*terminal, "Lat. - Lon.");
    terminal->Keys({"Down", "Down", "Down", "Enter"});
    ASSERT_SHOWS(*terminal, "Latitude:");
    terminal->Type(latitude);
    terminal->Keys({"Enter"});
    ASSERT_SHOWS(*terminal, "Longitude:");
    terminal->Type(longitude);
    terminal->Keys({"Enter"});
  }
  ASSERT_SHOWS(*terminal, "S/P Bearing =  51 Degrees");
  EXPECT_SHOWS(*terminal, "S/P Distance =  5,687 km");
  EXPECT_SHOWS(*terminal, "L/P Distance = 34,342 km");
  terminal->Keys({"Escape"});
  ASSERT_SHOWS(*terminal, " MAIN MENU ");

  Pick(4);  // the Beam Heading Table from home
  ASSERT_SHOWS(*terminal, "Home Location");
  terminal->Keys({"Enter"});
  ASSERT_SHOWS(*terminal, " MAIN MENU ");
  const std::string printed = data.Read("Printer.txt");
  EXPECT_NE(printed.find("    Pfx  Country                       Continent  Bear.  Dist.    Bear.  Dist."),
            std::string::npos);
  EXPECT_NE(printed.find("    G    England                       Europe       49    5,555    229   34,472\r\n"),
            std::string::npos)
      << printed.substr(0, 2000);
  QuitFromMainMenu();
}

TEST_F(AcceptanceOnAFixedDate, KilometresOnThePathForecastScreenAndItsPrintedReport) {
  PutStationFiles();
  StartAtMainMenu(80, 25, {PreloadableTarvolinProgram(), "--km"});
  Pick(1);
  ASSERT_SHOWS(*terminal, " MUF ");
  terminal->Keys({"Enter"});
  ASSERT_SHOWS(*terminal, "Solar Flux (65 to 350):");
  terminal->Type("150");
  terminal->Keys({"Enter"});
  ASSERT_SHOWS(*terminal, "Calculation Date is Mar 16");
  terminal->Keys({"Enter"});
  ASSERT_SHOWS(*terminal, "Home Location");
  terminal->Keys({"Enter"});
  ASSERT_SHOWS(*terminal, " Receiver Location ");
  terminal->Keys({"Enter"});  // " Prefix ", the first way after a home transmitter
  TypeAtThePrefixField(*terminal, "G4XYZ/P", "England (G)");
  terminal->Keys({"Enter"});
  const std::string distance = "Distance =  5,555 km" + std::string(27, ' ') + "Beam Heading = 49 Degrees";
  const std::string hops = "Hop Length is 2778 km" + std::string(26, ' ') + "Path Length is 2 hops";
  ASSERT_SHOWS(*terminal, distance);
  EXPECT_SHOWS(*terminal, hops);
  terminal->Keys({"p"});
  ASSERT_SHOWS(*terminal, "(A)nother    < Esc > to Exit");
  const std::string printed = data.Read("Printer.txt");
  EXPECT_NE(printed.find(distance + "\r\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find(hops + "\r\n"), std::string::npos) << printed;
  terminal->Keys({"Escape"});
  ASSERT_SHOWS(*terminal, " MAIN MENU ");
  QuitFromMainMenu();
}
