// grayline LOCATION [--date MM-DD] [--sunset]: the database entries on the gray line at the
// place's sunrise (or sunset), as the gray-line tables.
#include <memory>

#include "base/calendar.h"
#include "base/text.h"
#include "calc/calc_commands.h"
#include "calc/calc_output.h"
#include "calc/calc_values.h"
#include "calc/prefix_lookup.h"
#include "prefixdb/listed_places.h"
#include "sun/gray_line_lines.h"

namespace {

const char* EventName(GrayLineEvent event) { return event == GrayLineEvent::kSunrise ? "sunrise" : "sunset"; }

// The parsed options. The date is preset by AddGrayLineCommand, while an empty year is left for
// ReadDay to settle.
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
  // Kept for the whole run: the report is made from this table's places, and its entries are
  // resolved to records in the same table by number.
  const auto table = LoadPrefixTable(session);

  const GrayLineReport report =
      MakeGrayLineReport(location.place, {float(date.month), float(date.day), float(date.dayOfYear)},
                         MonthName(date.month), ListedPlacesOf(*table));
  // The report holds both tables, and --sunset only chooses which one is shown. These are
  // references into the report, not copies.
  const GrayLineTable& shown = arguments.sunset ? report.sunsetTable : report.sunriseTable;
  const GrayLineList& list = shown.list;
  const std::string placeTime = FormatClock(shown.placeTime);
  // Said on the diagnostic stream in every output form, so that a shortened list is noticed
  // without a stray line among the CSV rows or in the JSON.
  if (list.omitted > 0) {
    WriteDiagnosticLine(session, "tarvolin-calc: " + GrayLineOmittedText(list.omitted));
  }

  std::ostream& out = *session.out;
  const std::vector<std::string> lines = GrayLineTextLines(shown);
  switch (session.Form()) {
    case OutputForm::kText: WriteLines(out, lines); break;
    case OutputForm::kCsv:
      WriteCsvRow(out, {"prefix", "country", "continent", "event", "time", "time_text"});
      for (const GrayLineEntry& entry : list.entries) {
        const PrefixRecord& record = table->records(entry.recordNumber);
        // The event is the entry's own, not the list's: an entry can have its sunset while
        // LOCATION has its sunrise. The time is given as a number for calculation and as a clock
        // text for reading.
        WriteCsvRow(out, {Trim(record.prefix), Trim(record.country), Trim(record.continent), EventName(entry.event),
                          FloatField(entry.time), FormatClock(entry.time)});
      }
      break;
    case OutputForm::kJson: {
      CalcJson entries = CalcJson::array();
      for (const GrayLineEntry& entry : list.entries) {
        const PrefixRecord& record = table->records(entry.recordNumber);
        // The record number goes out as well, which the CSV does not have, so an entry can be
        // traced back to its database record.
        entries.push_back({{"recordNumber", entry.recordNumber},
                           {"prefix", Trim(record.prefix)},
                           {"country", Trim(record.country)},
                           {"continent", Trim(record.continent)},
                           {"event", EventName(entry.event)},
                           {"time", entry.time},
                           {"timeText", FormatClock(entry.time)}});
      }
      // The date is the one ReadDay settled on, so a reader sees which year and day of the year
      // applied even when neither was given.
      WriteJson(
          out, {{"place", PlaceJson(location.place, location.gridSquare)},
                {"date", {{"year", day.year}, {"month", date.month}, {"day", date.day}, {"dayOfYear", date.dayOfYear}}},
                {"list", arguments.sunset ? "sunset" : "sunrise"},
                {"placeTime", shown.placeTime},
                {"placeTimeText", placeTime},
                {"entries", entries},
                {"omitted", list.omitted},
                {"lines", lines}});
      break;
    }
  }
}

}  // namespace

// The arguments are shared with the callback because the options write into them after this
// function has returned. The session is held by reference and has to last until the command has
// run.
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
