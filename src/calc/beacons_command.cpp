// beacons [--time HH:MM:SS]: the five beacons of the International Beacon Project sending now
// and in the next 10-second slot, with the bearing and distance from home and whether the path
// is open for their CW at 100 W (REL by the signal forecast, today, at that time).
#include <cmath>
#include <cstdio>
#include <memory>

#include "base/calendar.h"
#include "calc/calc_commands.h"
#include "calc/calc_output.h"
#include "calc/calc_values.h"
#include "calc/home_station.h"
#include "calc/kilometres.h"
#include "calc/solar_store.h"
#include "calc/station_arguments.h"
#include "numtext/number_text.h"
#include "propagation/beacon_path.h"
#include "propagation/beacon_schedule.h"

namespace {

struct BeaconsArguments {
  std::string time;
  std::string flux;
  std::string sunspots;
  std::shared_ptr<StationArguments> station = std::make_shared<StationArguments>();
};

std::string ClockText(long second) {
  char text[16];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", second / 3600 % 24, second / 60 % 60, second % 60);
  return text;
}

struct BeaconRow {
  const IbpBeacon* beacon = nullptr;
  double khz = 0;
  PathFigureValues path;
  BeaconReception reception;
};

std::string RelText(const BeaconReception& reception) {
  return reception.figures.hasMode ? NumberText(std::nearbyint(reception.figures.reliability * 100) / 100) : "---";
}

std::string DistanceText(const BeaconRow& row, const CalcSession& session) {
  return session.km ? PatternNumber("#####,", Kilometres(row.path.shortDistance)) + " km"
                    : PatternNumber("#####,", row.path.shortDistance) + " mi";
}

std::string RowText(const char* slot, const BeaconRow& row, const CalcSession& session) {
  char line[256];
  std::snprintf(line, sizeof line, "%-4s  %6.3f  %-6s  %-24s  %3.0f deg  %9s  %s %s", slot, row.khz / 1000,
                row.beacon->call, row.beacon->place, double(row.path.shortBearing), DistanceText(row, session).c_str(),
                row.reception.open ? "open" : "closed", RelText(row.reception).c_str());
  return line;
}

std::vector<std::string> CsvHeader(const CalcSession& session) {
  std::vector<std::string> header = {"slot",  "start",       "frequency_khz", "call",
                                     "place", "grid_square", "bearing",       "miles"};
  if (session.km) header.emplace_back("km");
  header.insert(header.end(), {"open", "rel"});
  return header;
}

std::vector<std::string> CsvFields(const char* slot, long start, const BeaconRow& row, const CalcSession& session) {
  std::vector<std::string> fields = {slot,
                                     ClockText(start),
                                     FloatField(static_cast<float>(row.khz)),
                                     row.beacon->call,
                                     row.beacon->place,
                                     row.beacon->gridSquare,
                                     FloatField(row.path.shortBearing),
                                     FloatField(row.path.shortDistance)};
  if (session.km) fields.push_back(FloatField(Kilometres(row.path.shortDistance)));
  fields.insert(fields.end(),
                {row.reception.open ? "yes" : "no", row.reception.figures.hasMode ? RelText(row.reception) : ""});
  return fields;
}

CalcJson RowJson(const BeaconRow& row, const CalcSession& session) {
  return {
      {"frequencyKhz", row.khz},
      {"call", row.beacon->call},
      {"place", row.beacon->place},
      {"gridSquare", row.beacon->gridSquare},
      {"shortPath", PathJson(row.path.shortBearing, row.path.shortDistance, session)},
      {"open", row.reception.open},
      {"rel", row.reception.figures.hasMode ? CalcJson(std::nearbyint(row.reception.figures.reliability * 100) / 100)
                                            : CalcJson(nullptr)}};
}

void RunBeacons(const BeaconsArguments& arguments, const CalcSession& session) {
  const long second =
      arguments.time.empty() ? static_cast<long>(session.now % 86400) : ReadUtcSecond("--time", arguments.time);
  const StationChoice choice = ReadStationChoice(*arguments.station);
  const float sunspotNumber = ChooseSolarActivity(arguments.flux, arguments.sunspots, session).sunspotNumber;
  const ReportPlace home = ReadHomeStation(kHomeLocation, session);
  const ItuConditions conditions{session.today.year, session.today.month,
                                 float(DaysBeforeMonth(session.today.month, session.today.year) + session.today.day),
                                 sunspotNumber};
  const Station station = BeaconStation(choice);
  const long starts[2] = {IbpSlotStart(second), IbpSlotStart(second) + kIbpSlotSeconds};
  std::vector<BeaconRow> rows[2];
  for (int s = 0; s < 2; ++s) {
    for (int f = 0; f < static_cast<int>(kIbpFrequenciesKhz.size()); ++f) {
      BeaconRow row;
      row.beacon = &kIbpBeacons[static_cast<std::size_t>(IbpBeaconAt(f, starts[s]))];
      row.khz = kIbpFrequenciesKhz[static_cast<std::size_t>(f)];
      const BeaconPath path =
          PrepareBeaconPath(row.beacon->gridSquare, home.latitude, home.longitude, conditions, station);
      row.path = PathFigures(path.fromHome.distance, path.fromHome.bearing);
      const float hour = static_cast<float>(starts[s] % 86400) / 3600.0f;
      row.reception = JudgeBeacon(path, hour, row.khz);
      rows[s].push_back(row);
    }
  }
  const char* const slots[2] = {"now", "next"};
  std::ostream& out = *session.out;
  switch (session.Form()) {
    case OutputForm::kText:
      out << "Beacons at " << ClockText(second) << " UTC: now from " << ClockText(starts[0]) << ", next from "
          << ClockText(starts[1] % 86400) << '\n';
      for (int s = 0; s < 2; ++s) {
        for (const BeaconRow& row : rows[s]) out << RowText(slots[s], row, session) << '\n';
      }
      break;
    case OutputForm::kCsv:
      WriteCsvRow(out, CsvHeader(session));
      for (int s = 0; s < 2; ++s) {
        for (const BeaconRow& row : rows[s]) WriteCsvRow(out, CsvFields(slots[s], starts[s] % 86400, row, session));
      }
      break;
    case OutputForm::kJson: {
      CalcJson document = {{"time", ClockText(second)}};
      for (int s = 0; s < 2; ++s) {
        CalcJson beacons = CalcJson::array();
        for (const BeaconRow& row : rows[s]) beacons.push_back(RowJson(row, session));
        document[slots[s]] = {{"start", ClockText(starts[s] % 86400)}, {"beacons", beacons}};
      }
      WriteJson(out, document);
      break;
    }
  }
}

}  // namespace

void AddBeaconsCommand(CLI::App& app, CalcSession& session) {
  auto arguments = std::make_shared<BeaconsArguments>();
  CLI::App* command = app.add_subcommand(
      "beacons", "The five beacons of the International Beacon Project sending now and next, open or closed");
  command->add_option("--time", arguments->time, "UTC time HH:MM:SS; the current time by default");
  command->add_option("--flux", arguments->flux, kFluxHelp);
  command->add_option("--ssn", arguments->sunspots, kSsnHelp);
  AddStationOptions(*command, arguments->station);
  command->footer(
      "18 beacons send in turn for 10 seconds on 14.100, 18.110, 21.150, 24.930 and 28.200 MHz, a cycle of\n"
      "3 minutes from 00:00:00 UTC. For the beacon on each frequency now and in the next slot: the bearing and\n"
      "distance from home (Config.dat), and open when REL of its CW at 100 W heard at home, today at that time,\n"
      "reaches --reliability (the station options give the antennas and the noise).\n"
      "  tarvolin-calc beacons --time 14:23:05");
  command->callback([arguments, &session] { RunBeacons(*arguments, session); });
}
