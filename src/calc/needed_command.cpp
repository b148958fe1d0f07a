// needed --log LOG.adi [--band B,...] [--mode M,...] [--confirmed]: the entities of the country file
// the log has not worked, with the path to each from home and the next gray-line window at both ends.
#include <cstdio>
#include <memory>
#include <optional>

#include "calc/calc_commands.h"
#include "calc/calc_output.h"
#include "calc/calc_values.h"
#include "calc/call_lookup.h"
#include "calc/dx_time.h"
#include "calc/grayline_windows.h"
#include "calc/home_station.h"
#include "calc/kilometres.h"
#include "calc/log_lookup.h"
#include "geo/angles.h"
#include "numtext/number_text.h"
#include "numtext/plain_text.h"
#include "prefixdb/dxcc_numbers.h"

namespace {

// The next window is looked for this many days ahead.
constexpr int kGrayLineDaysAhead = 7;
constexpr double kSecondsPerHour = 3600;

// CLI11 fills these with the raw option text. RunNeeded parses and checks the lists, so a
// malformed one is reported when the command runs, not while the options are being declared.
struct NeededArguments {
  std::string log;
  std::string bands;
  std::string modes;
  bool confirmed = false;
  bool slots = false;
};

// The comma added to the text closes the last mode, so nothing has to be flushed after the loop.
// Blanks and empty pieces drop out: "cw, ft8,," gives CW and FT8. Text made only of commas and
// blanks gives an empty list, which the caller has to tell apart from an option that was not
// given.
std::vector<std::string> ModeList(const std::string& text) {
  std::vector<std::string> modes;
  std::string mode;
  for (char c : text + ",") {
    if (c == ',') {
      if (!mode.empty()) modes.push_back(UpperCaseText(mode));
      mode.clear();
    } else if (c != ' ') {
      mode += c;
    }
  }
  return modes;
}

// One line of the report. The entity is a pointer into the country file's table, so that table has
// to outlive the rows and must not be changed while they are in use.
struct NeededEntity {
  const CtyEntity* entity = nullptr;
  // From home to the entity; the distances are in miles, and kilometres are derived from them only
  // on output.
  PathFigureValues path;
  std::optional<GrayLineWindow> next;  // hours after today's 00:00 UTC; starts now at the earliest
};

// A slot as the text matrix shows it: C confirmed, W worked, - neither.
char SlotLetter(const SlotMark& mark) { return mark.confirmed ? 'C' : mark.worked ? 'W' : '-'; }

// "confirmed", "worked" or "" for CSV and JSON.
std::string SlotWord(const SlotMark& mark) { return mark.confirmed ? "confirmed" : mark.worked ? "worked" : ""; }

// The entities the log has contacts with, each with its bands from 160 m to 6 m and the three
// mode groups on each.
void WriteSlotMatrix(const CallTable& table, const LogSummary& summary, const CalcSession& session) {
  std::ostream& out = *session.out;
  // Indexes rather than entities, because summary.slots runs parallel to table.entities and both
  // are needed for every row.
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < table.entities.size(); ++i)
    if (summary.slots[i].any) rows.push_back(i);
  switch (session.Form()) {
    case OutputForm::kText: {
      out << rows.size() << " entities worked; each band CW, phone, digital: C confirmed, W worked, - not\n\n";
      std::string heading = "Prefix";
      for (std::size_t b = 0; b < kSlotBands; ++b) {
        // A blank and four characters make the heading cell five wide, the same as the two blanks
        // and three mode letters written under it for each band. A band name of more than four
        // characters would push the headings out of line with the letters.
        char cell[8];
        std::snprintf(cell, sizeof cell, " %4s", BandPlan[b].name);
        heading += cell;
      }
      WriteLines(out, {heading + "  Entity"});
      for (const std::size_t i : rows) {
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "%-6s", StoredPrefix(table, table.entities[i]).c_str());
        std::string line = prefix;
        for (const auto& band : summary.slots[i].marks) {
          line += "  ";
          for (const SlotMark& mark : band) line += SlotLetter(mark);
        }
        WriteLines(out, {line + "  " + table.entities[i].name});
      }
      break;
    }
    case OutputForm::kCsv: {
      std::vector<std::string> header = {"prefix", "entity", "dxcc"};
      for (std::size_t b = 0; b < kSlotBands; ++b)
        for (const ModeGroup group : kModeGroups)
          header.push_back(std::string(BandPlan[b].name) + "_" + ModeGroupName(group));
      WriteCsvRow(out, header);
      for (const std::size_t i : rows) {
        const CtyEntity& entity = table.entities[i];
        std::vector<std::string> fields = {StoredPrefix(table, entity), entity.name,
                                           DxccField(DxccOfEntityPrefix(entity.prefix))};
        // The marks are walked in storage order while the header was built through kModeGroups, so
        // the columns agree only as long as kModeGroups lists the groups in the order of their
        // enum values.
        for (const auto& band : summary.slots[i].marks)
          for (const SlotMark& mark : band) fields.push_back(SlotWord(mark));
        WriteCsvRow(out, fields);
      }
      break;
    }
    case OutputForm::kJson: {
      CalcJson list = CalcJson::array();
      for (const std::size_t i : rows) {
        const CtyEntity& entity = table.entities[i];
        // A number of 0 or less counts as no DXCC number and becomes null below.
        const int dxcc = DxccOfEntityPrefix(entity.prefix);
        CalcJson bands = CalcJson::object();
        for (std::size_t b = 0; b < kSlotBands; ++b) {
          CalcJson groups = CalcJson::object();
          for (const ModeGroup group : kModeGroups) {
            const SlotMark& mark = summary.slots[i].marks[b][static_cast<std::size_t>(group)];
            // An unworked slot is null here, where the CSV form leaves its field empty; the key
            // itself is present for every band and mode group.
            groups[ModeGroupName(group)] = mark.worked ? CalcJson(SlotWord(mark)) : CalcJson(nullptr);
          }
          bands[BandPlan[b].name] = groups;
        }
        list.push_back({{"prefix", StoredPrefix(table, entity)},
                        {"entity", entity.name},
                        {"dxcc", dxcc > 0 ? CalcJson(dxcc) : CalcJson(nullptr)},
                        {"slots", bands}});
      }
      WriteJson(out, {{"recordsRead", summary.recordsRead}, {"recordsUsed", summary.recordsUsed}, {"entities", list}});
      break;
    }
  }
}

// Checks the list options first, then reads home, the country file and the log, and builds one row
// for each entity without a counted contact, in the order of the country file. The three output
// forms work from the same rows, so a change to the selection or the window search reaches them
// all.
void RunNeeded(const NeededArguments& arguments, const CalcSession& session) {
  LogChoice choice;
  if (!arguments.bands.empty()) choice.bands = ReadBandList("--band", arguments.bands);
  choice.modes = ModeList(arguments.modes);
  // An empty list is also what a run without --mode passes on, so without this check "--mode ,"
  // would quietly count contacts of every mode.
  if (!arguments.modes.empty() && choice.modes.empty()) throw InputError("--mode: expected modes such as CW,FT8");
  choice.confirmedOnly = arguments.confirmed;
  const ReportPlace home = ReadHomeStation(kHomeLocation, session);
  const CallTable& table = CountryFile(session);
  const LogSummary summary = ReadLogSummary(arguments.log, choice, session);
  // The band, mode and confirmed choices have already gone into the summary, so they shape the
  // matrix too. Leaving here skips the path and gray-line work, which the matrix does not use.
  if (arguments.slots) {
    WriteSlotMatrix(table, summary, session);
    return;
  }

  // Puts the current time on the windows' clock, hours after today's 00:00 UTC: 06:30 is 23400
  // seconds into the day, so 6.5.
  const double now = double(session.now % 86400) / kSecondsPerHour;
  std::vector<NeededEntity> needed;
  for (std::size_t i = 0; i < table.entities.size(); ++i) {
    if (summary.worked[i]) continue;
    NeededEntity row;
    row.entity = &table.entities[i];
    const float latitude = DegToRad(row.entity->values.latitude);
    const float longitude = DegToRad(row.entity->values.longitude);
    // Both latitudes come first, then both longitudes, all in radians. Passing them place by place
    // would still compile and give a wrong path.
    const GreatCirclePath path = GreatCircle(home.latitude, latitude, home.longitude, longitude);
    row.path = PathFigures(path.distance, path.bearing);
    // The search starts at today's 00:00 but the limit counts from now, hence the extra day. At
    // 18:00 the limit is 18 + 7 * 24 = 186 hours, which lies in the eighth day (168 to 192).
    for (const GrayLineWindow& window : GrayLineWindowsFrom({home.latitude, home.longitude}, {latitude, longitude},
                                                            session.today, kGrayLineDaysAhead + 1)) {
      // What is left of a window under way must still be one.
      if (window.end - now < kShortestGrayLineWindow) continue;
      // Windows are taken in order of their start, so the first one beyond the limit ends the
      // search and leaves the row without a window.
      if (window.start > now + kGrayLineDaysAhead * 24) break;
      row.next = window;
      // Changes only the row's copy. The minutes shown are then those still to come: at 6.5, a
      // window from 6.2 to 7.0 is reported as starting at 6.5 and lasting 30 minutes.
      if (row.next->start < now) row.next->start = now;
      break;
    }
    // An entity without a coming window is still needed, so it is listed all the same.
    needed.push_back(row);
  }

  std::ostream& out = *session.out;
  // Gives an empty text when there is no window, which becomes an empty CSV field. The start can
  // be more than 24, for a window on a later day.
  const auto nextText = [&](const NeededEntity& row, bool iso) {
    return row.next ? MomentText(session.today, row.next->start, iso) : std::string();
  };
  switch (session.Form()) {
    case OutputForm::kText: {
      // One layout for the heading and the lines, the entity last: its name may be long.
      constexpr const char* kLayout = "%-6s  %-4s  %7s  %9s  %-31s  %s";
      char heading[200];
      std::snprintf(heading, sizeof heading, kLayout, "Prefix", "Cont", "Bearing", "Distance",
                    "Next gray line, both ends (UTC)", "Entity");
      out << needed.size() << " of " << table.entities.size() << " entities not worked\n\n" << heading << '\n';
      for (const NeededEntity& row : needed) {
        // The 7 in "none in 7 days" is spelled out here and again in the command's help, so both
        // have to follow any change of kGrayLineDaysAhead.
        const std::string next = row.next ? nextText(row, false) + " for " +
                                                std::to_string(WholeMinutes(row.next->end - row.next->start)) + " min"
                                          : "none in 7 days";
        char bearing[16];
        std::snprintf(bearing, sizeof bearing, "%3.0f deg", double(row.path.shortBearing));
        const std::string distance = PatternNumber("#####,", row.path.shortDistance) + " mi";
        // snprintf cuts a line that does not fit and still ends it with a zero. As the entity
        // comes last in the layout, a very long name loses its own tail and the columns before it
        // stay whole.
        char line[400];
        std::snprintf(line, sizeof line, kLayout, StoredPrefix(table, *row.entity).c_str(),
                      row.entity->values.continent.c_str(), bearing, distance.c_str(), next.c_str(),
                      row.entity->name.c_str());
        WriteLines(out, {line});
      }
      break;
    }
    case OutputForm::kCsv: {
      std::vector<std::string> header = {"prefix",   "entity",  "dxcc",  "continent",      "cq_zone",
                                         "itu_zone", "bearing", "miles", "grayline_start", "grayline_minutes"};
      // The kilometres go last in both the header and the rows, so the other columns keep their
      // positions with or without them.
      if (session.km) header.push_back("km");
      WriteCsvRow(out, header);
      for (const NeededEntity& row : needed) {
        std::vector<std::string> fields = {
            StoredPrefix(table, *row.entity),
            row.entity->name,
            DxccField(DxccOfEntityPrefix(row.entity->prefix)),
            row.entity->values.continent,
            std::to_string(row.entity->values.cqZone),
            std::to_string(row.entity->values.ituZone),
            FloatField(row.path.shortBearing),
            FloatField(row.path.shortDistance),
            nextText(row, true),
            row.next ? std::to_string(WholeMinutes(row.next->end - row.next->start)) : std::string()};
        if (session.km) fields.push_back(FloatField(Kilometres(row.path.shortDistance)));
        WriteCsvRow(out, fields);
      }
      break;
    }
    case OutputForm::kJson: {
      CalcJson list = CalcJson::array();
      for (const NeededEntity& row : needed) {
        // The number is looked up by the country file's own prefix, not by the text StoredPrefix
        // gives; the object carries both, as ctyPrefix and prefix.
        const int dxcc = DxccOfEntityPrefix(row.entity->prefix);
        CalcJson item = {{"prefix", StoredPrefix(table, *row.entity)},
                         {"ctyPrefix", row.entity->prefix},
                         {"entity", row.entity->name},
                         {"dxcc", dxcc > 0 ? CalcJson(dxcc) : CalcJson(nullptr)},
                         {"continent", row.entity->values.continent},
                         {"cqZone", row.entity->values.cqZone},
                         {"ituZone", row.entity->values.ituZone},
                         {"shortPath", PathJson(row.path.shortBearing, row.path.shortDistance, session)}};
        // Without a window the grayLine key is left out altogether rather than set to null, so a
        // reader has to test for its presence.
        if (row.next) {
          item["grayLine"] = {{"start", nextText(row, true)},
                              {"minutes", WholeMinutes(row.next->end - row.next->start)}};
        }
        list.push_back(item);
      }
      WriteJson(out, {{"home", PlaceJson(home)},
                      {"recordsRead", summary.recordsRead},
                      {"recordsUsed", summary.recordsUsed},
                      {"needed", list}});
      break;
    }
  }
}

}  // namespace

void AddNeededCommand(CLI::App& app, CalcSession& session) {
  // The options write into this object and the callback reads it when the command line is parsed,
  // after this function has returned. The callback's copy of the pointer keeps it alive until
  // then; the session is captured by reference and has to outlive the app.
  auto arguments = std::make_shared<NeededArguments>();
  CLI::App* command =
      app.add_subcommand("needed", "Entities of the country file the ADIF log has not worked, with the path from home");
  command->add_option("--log", arguments->log, "The log, an ADIF file (.adi)")->required();
  command->add_option("--band", arguments->bands, "Count only contacts on these bands: 20m,15m");
  command->add_option("--mode", arguments->modes, "Count only contacts in these modes (MODE or SUBMODE): CW,FT8");
  command->add_flag("--confirmed", arguments->confirmed, "Count only contacts confirmed by QSL or LoTW");
  command->add_flag("--slots", arguments->slots,
                    "Instead, the band slots of every entity worked: 160 m ... 6 m by CW, phone and digital, each\n"
                    "worked (W) or confirmed (C)");
  command->footer(
      "A contact's entity is its DXCC field, or, without one, its call through the country file (--cty).\n"
      "The records read, used and skipped (with the reasons) are counted on stderr. The gray line is the\n"
      "next window in the coming 7 days when both home and the entity have the sun 0 to 6 degrees below\n"
      "the horizon (see grayline-path). --slots counts a contact by its BAND (or FREQ) and MODE: CW; SSB, AM,\n"
      "FM and DIGITALVOICE are phone; every other mode is digital.");
  command->callback([arguments, &session] { RunNeeded(*arguments, session); });
}
