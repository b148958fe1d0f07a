// The calculation date and hour come from the system clock's UTC, in tmux with the clock set by
// libfaketime: neither the machine's time zone nor the home's longitude and summer-time rule
// move them. The zones are POSIX zone texts, so no zone files are needed.
#include "acceptance/acceptance_fixture.h"

namespace {

constexpr const char* kBoston = "\"42.36 N.\",\"71.06 W.\",\"U\",\"12\",\"4\"\r\n";
constexpr const char* kBerlin = "\"52.52 N.\",\"13.40 E.\",\"E\",\"12\",\"4\"\r\n";
constexpr const char* kUsZone = "EST5EDT,M3.2.0,M11.1.0";
constexpr const char* kEuropeanZone = "CET-1CEST,M3.5.0,M10.5.0/3";
// libfaketime reads a date in the machine's zone; seconds since 1970 are the same moment in all.
constexpr const char* kJune21At0513Utc = "@1782018780";      // 2026-06-21 05:13:00 UTC
constexpr const char* kDecember31At2313Utc = "@1798758780";  // 2026-12-31 23:13:00 UTC, Jan 1 in Berlin

struct ClockCase {
  const char* what;
  const char* config;
  const char* moment;
  const char* zone;  // the machine's TZ
  const char* dateShown;
  const char* hourShown;
  const char* tableTitle;
};

}  // namespace

TEST_F(Acceptance, DateAndHourAreTheClocksUtcWhateverTheZoneAndHome) {
  const ClockCase cases[] = {
      {"Boston on a US clock", kBoston, kJune21At0513Utc, kUsZone, "Calculation Date is Jun 21",
       "Calculation Time is 05:00 UTC", "Jun Sunrise Table for 42.36 N., 71.06 W."},
      {"Boston on a UTC clock", kBoston, kJune21At0513Utc, "UTC", "Calculation Date is Jun 21",
       "Calculation Time is 05:00 UTC", "Jun Sunrise Table for 42.36 N., 71.06 W."},
      {"Berlin on a European clock", kBerlin, kJune21At0513Utc, kEuropeanZone, "Calculation Date is Jun 21",
       "Calculation Time is 05:00 UTC", "Jun Sunrise Table for 52.52 N., 13.40 E."},
      {"Berlin past its own midnight", kBerlin, kDecember31At2313Utc, kEuropeanZone, "Calculation Date is Dec 31",
       "Calculation Time is 23:00 UTC", "Dec Sunrise Table for 52.52 N., 13.40 E."},
  };
  for (const ClockCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempDirectory directory;
    directory.Write("Config.dat", c.config);
    directory.Write("Dx.dat", StarterDatabase());
    TmuxTerminal zoneTerminal(directory.Path(""), 80, 25,
                              {{"FAKETIME", c.moment}, {"FAKETIME_FMT", "%s"}, {"TZ", c.zone}},
                              {PreloadableTarvolinProgram()});
    ASSERT_SHOWS(zoneTerminal, " MAIN MENU ");
    zoneTerminal.Keys({"Down", "Enter"});
    ASSERT_SHOWS(zoneTerminal, " MUF ");
    zoneTerminal.Keys({"Down", "Down", "Enter"});
    ASSERT_SHOWS(zoneTerminal, "Solar Flux (65 to 350):");
    zoneTerminal.Type("150");
    zoneTerminal.Keys({"Enter"});
    ASSERT_SHOWS(zoneTerminal, c.dateShown);
    zoneTerminal.Keys({"Enter"});
    ASSERT_SHOWS(zoneTerminal, c.hourShown);
    zoneTerminal.Keys({"Escape"});
    ASSERT_SHOWS(zoneTerminal, " MAIN MENU ");
    // The sunrise table starts with the month of the UTC date.
    zoneTerminal.Keys({"Down", "Down", "Down", "Enter"});
    ASSERT_SHOWS(zoneTerminal, "Home Location");
    zoneTerminal.Keys({"Enter"});
    ASSERT_SHOWS(zoneTerminal, c.tableTitle);
    zoneTerminal.Keys({"Escape"});
    ASSERT_SHOWS(zoneTerminal, " MAIN MENU ");
    zoneTerminal.Keys({"Escape"});
    ASSERT_SHOWS(zoneTerminal, "Confirm Quit...(Y)es or (N)o");
    zoneTerminal.Keys({"y"});
    ASSERT_EQ(zoneTerminal.WaitForExit(), 0) << ScreenMessage(zoneTerminal);
  }
}
