// grayline LOCATION [--date MM-DD] [--sunset]: the database entries on the gray line at the
// place's sunrise (or sunset), as the gray-line tables.
#include <memory>

#include "base/calendar.h"
#include "sun/gray_line_lines.h"
#include "tools/calc/calc_commands.h"
#include "tools/calc/calc_output.h"
#include "tools/calc/calc_values.h"
#include "tools/calc/prefix_lookup.h"
#include "base/text.h"

namespace {

struct GrayLineArguments {
  std::string location;
  std::string date;
  std::string year;
  bool sunset = false;
};

void RunGrayLine(const GrayLineArguments& arguments, const CalcSession& session) {
  const CalcLocation location = ReadLocation("LOCATION", arguments.location, session);
  const CalcDay day = ReadDay(arguments.date, arguments.year, session.today);
  const CalcDate& date = day.date;
  const auto table = LoadPrefixTable(session);

  std::vector<GrayLinePlace> places;
  for (int i = 1; i <= table->recordCount; ++i) {
    const PrefixRecord& record = table->records(i);
    places.push_back({static_cast<std::int16_t>(i), record.latitude, record.longitude});
  }
  const GrayLineLists lists =
      ComputeGrayLineLists(location.place.latitude, location.place.longitude, float(date.dayOfYear), places);
  const GrayLineList& list = arguments.sunset ? lists.SunsetList : lists.SunriseList;
  const std::string placeTime = FormatClock(arguments.sunset ? lists.sunset : lists.sunrise);
  const std::string title = GrayLineTitle(arguments.sunset, location.place.latitude, location.place.longitude);
  const std::string dateLine =
      GrayLineDateLine(arguments.sunset, MonthName(date.month), date.day, placeTime);
  if (list.omitted > 0) {
    WriteDiagnosticLine(session, "tarvolin-calc: " + GrayLineOmittedText(list.omitted));
  }

  std::ostream& out = *session.out;
  std::vector<std::string> lines = {title, dateLine, "", GrayLineHeading(), ""};
  for (const GrayLineEntry& entry : list.entries) {
    const PrefixRecord& record = table->records(entry.recordNumber);
    lines.push_back(GrayLineEntryLine(entry, record.prefix, record.country, record.continent));
  }
  switch (session.Form()) {
    case OutputForm::kText:
      WriteLines(out, lines);
      break;
    case OutputForm::kCsv:
      WriteCsvRow(out, {"prefix", "country", "continent", "event", "time", "time_text"});
      for (const GrayLineEntry& entry : list.entries) {
        const PrefixRecord& record = table->records(entry.recordNumber);
        const bool ownSunrise = entry.sunriseText != std::string(8, ' ');
        WriteCsvRow(out, {Trim(record.prefix), Trim(record.country), Trim(record.continent),
                          ownSunrise ? "sunrise" : "sunset", FloatField(entry.time), FormatClock(entry.time)});
      }
      break;
    case OutputForm::kJson: {
      CalcJson entries = CalcJson::array();
      for (const GrayLineEntry& entry : list.entries) {
        const PrefixRecord& record = table->records(entry.recordNumber);
        const bool ownSunrise = entry.sunriseText != std::string(8, ' ');
        entries.push_back({{"recordNumber", entry.recordNumber},
                           {"prefix", Trim(record.prefix)},
                           {"country", Trim(record.country)},
                           {"continent", Trim(record.continent)},
                           {"event", ownSunrise ? "sunrise" : "sunset"},
                           {"time", entry.time},
                           {"timeText", FormatClock(entry.time)}});
      }
      WriteJson(out, {{"place", PlaceJson(location.place, location.gridSquare)},
                      {"date", {{"year", day.year}, {"month", date.month}, {"day", date.day}, {"dayOfYear", date.dayOfYear}}},
                      {"list", arguments.sunset ? "sunset" : "sunrise"},
                      {"placeTime", arguments.sunset ? lists.sunset : lists.sunrise},
                      {"placeTimeText", placeTime},
                      {"entries", entries},
                      {"omitted", list.omitted},
                      {"lines", lines}});
      break;
    }
  }
}

}  // namespace

void AddGrayLineCommand(CLI::App& app, CalcSession& session) {
  auto arguments = std::make_shared<GrayLineArguments>();
  arguments->date = DateText(session.today);
  CLI::App* command = app.add_subcommand(
      "grayline", "Database entries whose sunrise or sunset falls within half an hour of LOCATION's sunrise");
  command->add_option("LOCATION", arguments->location, "LOCATION")->required();
  command->add_option("--date", arguments->date, kDateHelp);
  command->add_option("--year", arguments->year, kYearHelp);
  command->add_flag("--sunset", arguments->sunset, "The list at LOCATION's sunset instead");
  command->callback([arguments, &session] { RunGrayLine(*arguments, session); });
}
