// sun LOCATION [--month M] [--year Y]: the month's sunrise and sunset, as the Sunrise-Sunset Table.
#include <cmath>
#include <memory>

#include "base/calendar.h"
#include "calc/calc_commands.h"
#include "calc/calc_output.h"
#include "calc/calc_values.h"
#include "sun/sunrise_table_lines.h"

namespace {

// The arguments as typed. They stay text until RunSun reads them, so one that was left out can
// still be given a default there.
struct SunArguments {
  std::string location;
  std::string month;
  std::string year;
};

// The day's outcome; none (an empty CSV field, JSON null) when its times cannot be computed, at
// a damaged position.
const char* OutcomeName(const SunriseTableDay& day) {
  // Only a normal day needs both times: a day without sunrise or sunset keeps its outcome name
  // whatever its time fields hold.
  if (day.outcome == SunTimesOutcome::kNormal && !(std::isfinite(day.sunrise) && std::isfinite(day.sunset))) {
    return nullptr;
  }
  switch (day.outcome) {
    case SunTimesOutcome::kNeverRises: return "never rises";
    case SunTimesOutcome::kNeverSets: return "never sets";
    case SunTimesOutcome::kNormal: break;
  }
  return "normal";
}

// Reads the arguments and computes the whole table before anything is written; the three output
// forms then draw on that one table, so they cannot disagree about a day.
void RunSun(const SunArguments& arguments, const CalcSession& session) {
  const CalcLocation location = ReadLocation("LOCATION", arguments.location, session);
  const int month = ReadMonth("--month", arguments.month);
  const int year = ReadYear("--year", arguments.year, session.today);
  const SunriseTableReport table =
      MakeSunriseTable(MonthName(month), DaysBeforeMonth(month, year), DaysInMonth(month, year),
                       location.place.latitude, location.place.longitude);
  // A reference into table, which must therefore stay alive until the rows are written.
  const std::vector<SunriseTableDay>& days = table.days;

  std::ostream& out = *session.out;
  switch (session.Form()) {
    case OutputForm::kText: WriteLines(out, SunriseTableTextLines(table)); break;
    case OutputForm::kCsv:
      WriteCsvRow(out, {"day", "day_of_year", "outcome", "sunrise", "sunset", "line"});
      for (const SunriseTableDay& day : days) {
        const char* outcome = OutcomeName(day);
        // The null outcome is replaced before the field becomes a std::string, which must not be
        // built from a null pointer.
        WriteCsvRow(out, {std::to_string(day.day), std::to_string(day.dayOfYear), outcome != nullptr ? outcome : "",
                          FloatField(day.sunrise), FloatField(day.sunset), day.line});
      }
      break;
    case OutputForm::kJson: {
      CalcJson rows = CalcJson::array();
      for (const SunriseTableDay& day : days) {
        // Here a null outcome has to stay distinct from a text, so both branches below build a
        // CalcJson: one holds the name, the other a JSON null.
        const char* outcome = OutcomeName(day);
        rows.push_back({{"day", day.day},
                        {"dayOfYear", day.dayOfYear},
                        {"outcome", outcome != nullptr ? CalcJson(outcome) : CalcJson(nullptr)},
                        {"sunrise", day.sunrise},
                        {"sunset", day.sunset},
                        {"line", day.line}});
      }
      WriteJson(out, {{"place", PlaceJson(location.place, location.gridSquare)},
                      {"year", year},
                      {"month", month},
                      {"title", table.title},
                      {"header", table.header},
                      {"days", rows}});
      break;
    }
  }
}

}  // namespace

// Binds the options to a SunArguments that the callback keeps alive through its shared pointer.
// The session is captured by reference, so it must outlive the parsing of app.
void AddSunCommand(CLI::App& app, CalcSession& session) {
  auto arguments = std::make_shared<SunArguments>();
  // Set before parsing, so that without --month the current month goes through ReadMonth just like
  // a typed one. The year stays empty instead, and ReadYear is handed today's date along with it.
  arguments->month = std::to_string(session.today.month);
  CLI::App* command = app.add_subcommand("sun", "Sunrise and sunset (UTC) of every day of a month at LOCATION");
  command->add_option("LOCATION", arguments->location, "LOCATION")->required();
  command->add_option("--month", arguments->month, kMonthHelp);
  command->add_option("--year", arguments->year, kYearHelp);
  // Runs once the options have been stored, so RunSun sees their final texts.
  command->callback([arguments, &session] { RunSun(*arguments, session); });
}
