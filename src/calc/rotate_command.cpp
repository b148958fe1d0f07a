// rotate LOCATION [--long] [--rotator MODEL[:DEVICE]]: turns the antenna through hamlib to the
// bearing from home and says where the rotator is when it stops.
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>

#include "calc/calc_commands.h"
#include "calc/calc_output.h"
#include "calc/calc_values.h"
#include "calc/home_station.h"
#include "rotator/rotator.h"

namespace {

// RunRotate reads an empty rotator or range as an option that was not given and then leaves the
// default RotatorChoice, or its range, as it stands.
struct RotateArguments {
  std::string location;
  std::string rotator;
  std::string range;
  bool longPath = false;
};

// Where the antenna is while it turns, one line a second: for an operator at a terminal.
class TurnReport {
 public:
  TurnReport(std::ostream& out, float bearing) : out_(out), bearing_(bearing) {}
  // Can be called as often as the turn reports a position: the first call writes at once, later
  // ones only when a second has passed since the last line written. Calls at 0.0, 0.4, 0.9 and 1.1
  // s write at 0.0 and 1.1. Both paths return true.
  bool operator()(float azimuth) {
    const auto now = std::chrono::steady_clock::now();
    if (shown_ && now - last_ < std::chrono::seconds(1)) return true;
    shown_ = true;
    last_ = now;
    out_ << "Turning to " << std::lround(bearing_) << " degrees, now at " << std::lround(BearingOfAzimuth(azimuth))
         << '\n'
         << std::flush;
    return true;
  }

 private:
  // A reference, so the stream must outlive the report and the copy of it that std::function
  // holds.
  std::ostream& out_;
  float bearing_;
  // Until the first line is out, last_ holds no real time; this flag keeps it from being compared.
  bool shown_ = false;
  std::chrono::steady_clock::time_point last_;
};

// All arguments and both places are read before TurnRotator is called, so a mistyped option or an
// unknown location throws while the antenna is still where it was.
void RunRotate(const RotateArguments& arguments, const CalcSession& session) {
  RotatorChoice choice;
  std::string message;
  if (!arguments.rotator.empty() && !ReadRotatorChoice(arguments.rotator, choice, message)) {
    throw InputError("--rotator: " + message);
  }
  if (!arguments.range.empty()) {
    // Read into a local and assigned only on success. It comes after ReadRotatorChoice, so the
    // range given here is the one that stands.
    RotatorRange range;
    if (!ReadRotatorRange(arguments.range, range, message)) throw InputError("--rotator-range: " + message);
    choice.range = range;
  }
  const ReportPlace home = ReadHomeStation(kHomeLocation, session);
  const CalcLocation target = ReadLocation("LOCATION", arguments.location, session);
  // The order is both latitudes, then both longitudes, not one place after the other; a mix-up
  // would still compile and turn the antenna the wrong way.
  const GreatCirclePath path =
      GreatCircle(home.latitude, target.place.latitude, home.longitude, target.place.longitude);
  const PathFigureValues figures = PathFigures(path.distance, path.bearing);
  const float bearing = arguments.longPath ? figures.longBearing : figures.shortBearing;
  std::function<bool(float)> progress;
  // Otherwise progress stays an empty function, which keeps the "Turning to" lines out of CSV,
  // JSON and redirected text.
  if (session.outputIsTerminal && session.Form() == OutputForm::kText) progress = TurnReport(*session.out, bearing);
  const RotatorOutcome outcome = TurnRotator(choice, bearing, session.rotatorTiming, progress);
  // Thrown before any result is written, so a failed turn leaves no CSV header or half a report
  // behind.
  if (!outcome.done) throw CommandFailure("rotator: " + outcome.message);

  std::ostream& out = *session.out;
  switch (session.Form()) {
    case OutputForm::kText:
      out << (arguments.longPath ? "L/P" : "S/P") << " Bearing = " << std::lround(bearing) << " Degrees\n"
          << "Rotator at " << FloatField(std::round(BearingOfAzimuth(outcome.azimuth) * 10) / 10) << " degrees";
      // Adds the rotator's own figure when it differs from the compass bearing by more than half
      // of the tenth printed. An azimuth of -129 on a -180:180 rotator points to 231, so the line
      // reads 231 with -129 in brackets; at 90 on both scales there is no addition.
      if (std::fabs(BearingOfAzimuth(outcome.azimuth) - outcome.azimuth) > 0.05f) {
        out << " (" << FloatField(std::round(outcome.azimuth * 10) / 10) << " on its own scale)";
      }
      out << '\n';
      break;
    case OutputForm::kCsv:
      // azimuth is the rotator's own scale and pointing the same position as a bearing, so the two
      // differ on a rotator that counts below 0 or past 360.
      WriteCsvRow(out, {"path", "bearing", "azimuth", "elevation", "pointing"});
      WriteCsvRow(out, {arguments.longPath ? "long" : "short", FloatField(bearing), FloatField(outcome.azimuth),
                        FloatField(outcome.elevation), FloatField(BearingOfAzimuth(outcome.azimuth))});
      break;
    case OutputForm::kJson:
      WriteJson(out, {{"target", PlaceJson(target.place, target.gridSquare)},
                      {"path", arguments.longPath ? "long" : "short"},
                      {"bearing", bearing},
                      {"azimuth", outcome.azimuth},
                      {"pointing", BearingOfAzimuth(outcome.azimuth)},
                      {"elevation", outcome.elevation}});
      break;
  }
}

}  // namespace

void AddRotateCommand(CLI::App& app, CalcSession& session) {
  // The options write into this object and the callback reads it after this function has returned,
  // so the lambda holds a share of it. The session is held by reference and must outlive the
  // parse.
  auto arguments = std::make_shared<RotateArguments>();
  CLI::App* command =
      app.add_subcommand("rotate", "Turn the antenna rotator (hamlib) to the bearing from home to LOCATION");
  command->add_option("LOCATION", arguments->location, "LOCATION to point at")->required();
  command->add_flag("--long", arguments->longPath, "The long-path bearing instead");
  command->add_option("--rotator", arguments->rotator,
                      "hamlib's rotator MODEL[:DEVICE]; default 2:localhost:4533, a rotctld on this machine");
  command->add_option("--rotator-range", arguments->range,
                      "The rotator's travel MIN:MAX in degrees (-180:180, 0:450); default: the limits hamlib gives");
  command->footer(
      "Turns to the bearing within the rotator's range (231 is -129 on a -180:180 rotator; with overlap,\n"
      "0:450, the shorter turn from where it stands); a bearing outside it is one line and status 1.\n"
      "On a terminal it writes where the antenna is once a second while it turns.\n"
      "Waits until the rotator stops and writes where it says it is. A rotator that cannot be reached,\n"
      "refuses the bearing, gives a position that is no bearing of its range (NaN, 1e30), does not move\n"
      "for 10 s short of the bearing or does not stop within 3 minutes gives one line on stderr and exit\n"
      "status 1.\n"
      "  rotctld -m 1 &   tarvolin-calc rotate :JA1ABC --rotator 2:localhost:4533");
  command->callback([arguments, &session] { RunRotate(*arguments, session); });
}
