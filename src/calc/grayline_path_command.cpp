// grayline-path FROM TO [--days N]: every UTC window when both places are in the gray line at once.
#include <memory>

#include "base/calendar.h"
#include "calc/calc_commands.h"
#include "calc/calc_output.h"
#include "calc/calc_values.h"
#include "calc/grayline_windows.h"
#include "geo/lat_lon_text.h"
#include "geo/report_place.h"

namespace {

// The options stay raw text, --days included, so parsing and range checks happen in
// RunGrayLinePath, where an error can name the argument. The default "7" goes through the same
// check as a typed number.
struct GrayLinePathArguments {
  std::string from;
  std::string to;
  std::string date;
  std::string year;
  std::string days = "7";
};

// Reads the arguments, computes the windows once and writes them in the session's output form.
// Both places, the day and the day count are read before any output, so an argument that is
// refused leaves no half-written table.
void RunGrayLinePath(const GrayLinePathArguments& arguments, const CalcSession& session) {
  const CalcLocation from = ReadLocation("FROM", arguments.from, session);
  const CalcLocation to = ReadLocation("TO", arguments.to, session);
  // arguments.date is filled with today's date by AddGrayLinePathCommand, so it is set even
  // without --date.
  const CalcDay day = ReadDay(arguments.date, arguments.year, session.today);
  const int days = ReadWholeInRange("--days", arguments.days, 1, 366);
  const CalendarDate first{day.date.month, day.date.day, day.year};
  // Window starts and ends count hours from 00:00 UTC of first, running on past 24 over later
  // days. Each MomentText call below therefore needs this same first.
  const std::vector<GrayLineWindow> windows = GrayLineWindowsFrom({from.place.latitude, from.place.longitude},
                                                                  {to.place.latitude, to.place.longitude}, first, days);

  std::ostream& out = *session.out;
  switch (session.Form()) {
    case OutputForm::kText: {
      // The places' texts are the database's code page 437: they go out through WriteLines.
      std::vector<std::string> lines = {
          "Gray line at both ends, FROM " + PlaceText(from.place) + ", TO " + PlaceText(to.place),
          std::to_string(days) + (days == 1 ? " day" : " days") + " from " + MomentText(first, 0).substr(0, 10) +
              " (UTC)",
          ""};
      if (windows.empty()) {
        lines.emplace_back("No window in these days.");
      } else {
        lines.emplace_back("Start (UTC)       End (UTC)         Length   FROM     TO");
      }
      for (const GrayLineWindow& window : windows) {
        // A row is 61 characters with lengths up to three digits, 16 for each moment and 7 for
        // each side, so 120 leaves room; snprintf would cut a longer one.
        char line[120];
        // The length is rounded from the exact difference, not from the shown times, and may
        // differ from them by a minute: 552.4 to 599.6 minutes shows 09:12 and 10:00 but 47 min.
        // %-7s pads "sunset" to the width of "sunrise".
        std::snprintf(line, sizeof line, "%s  %s  %3d min  %-7s  %s", MomentText(first, window.start).c_str(),
                      MomentText(first, window.end).c_str(), WholeMinutes(window.end - window.start),
                      TwilightText(window.firstSide), TwilightText(window.secondSide));
        lines.emplace_back(line);
      }
      WriteLines(out, lines);
      break;
    }
    case OutputForm::kCsv:
      WriteCsvRow(out, {"start", "end", "minutes", "from", "to"});
      for (const GrayLineWindow& window : windows) {
        WriteCsvRow(out, {MomentText(first, window.start, true), MomentText(first, window.end, true),
                          std::to_string(WholeMinutes(window.end - window.start)), TwilightText(window.firstSide),
                          TwilightText(window.secondSide)});
      }
      break;
    case OutputForm::kJson: {
      // Starting as an array makes an empty result [] rather than null.
      CalcJson list = CalcJson::array();
      for (const GrayLineWindow& window : windows) {
        list.push_back({{"start", MomentText(first, window.start, true)},
                        {"end", MomentText(first, window.end, true)},
                        {"minutes", WholeMinutes(window.end - window.start)},
                        {"from", TwilightText(window.firstSide)},
                        {"to", TwilightText(window.secondSide)}});
      }
      WriteJson(out, {{"from", PlaceJson(from.place, from.gridSquare)},
                      {"to", PlaceJson(to.place, to.gridSquare)},
                      {"firstDay", MomentText(first, 0).substr(0, 10)},
                      {"days", days},
                      {"windows", list}});
      break;
    }
  }
}

}  // namespace

// The options write into the shared arguments during parsing, after this function has returned;
// the callback's copy of the pointer keeps them alive until then. The session is held by reference
// and must outlive the app's parse.
void AddGrayLinePathCommand(CLI::App& app, CalcSession& session) {
  auto arguments = std::make_shared<GrayLinePathArguments>();
  arguments->date = DateText(session.today);
  CLI::App* command = app.add_subcommand(
      "grayline-path",
      "Every UTC window when FROM and TO are both in the gray line (sun 0 to 6 degrees below the horizon)");
  command->add_option("FROM", arguments->from, "LOCATION at one end")->required();
  command->add_option("TO", arguments->to, "LOCATION at the other end")->required();
  command->add_option("--days", arguments->days, "Number of UTC days, 1 ... 366 (default 7)");
  command->add_option("--date", arguments->date,
                      "First day MM-DD (of --year) or YYYY-MM-DD, from 00:00 UTC; today (UTC) by default");
  command->add_option("--year", arguments->year, kYearHelp);
  command->footer(
      "Each window says which end has its sunrise (the sun about to rise) and which its sunset, in the\n"
      "window's middle. A window running over midnight UTC is one window.");
  command->callback([arguments, &session] { RunGrayLinePath(*arguments, session); });
}
