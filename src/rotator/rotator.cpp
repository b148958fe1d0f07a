#include "rotator/rotator.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <thread>

#include "base/text.h"
#include "numtext/number_text.h"
#include "rotator/hamlib_library.h"
#include "rotator/rotator_position.h"

namespace {

struct RotatorHandle {
  const HamlibCalls& hamlib;
  ROT* rot = nullptr;
  bool open = false;
  ~RotatorHandle() {
    if (rot == nullptr) return;
    if (open) hamlib.close(rot);
    hamlib.cleanup(rot);
  }
};

std::string HamlibText(const HamlibCalls& hamlib, int code) {
  const char* text = hamlib.errorText(code);
  std::string line = text != nullptr ? text : "unknown error";
  // hamlib's texts may end in a line end; the message is one line.
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.pop_back();
  const std::size_t end = line.find('\n');
  return end == std::string::npos ? line : line.substr(0, end);
}

bool SetConf(const HamlibCalls& hamlib, ROT* rot, const char* name, const std::string& value) {
  const token_t token = hamlib.tokenLookup(rot, name);
  return token != RIG_CONF_END && hamlib.setConf(rot, token, value.c_str()) == RIG_OK;
}

// A rotator has stopped when it moved less than this between two polls.
constexpr float kStillDegrees = 0.05f;
// Stopped this close to the bearing, it is there; stopped for three polls this close, it is as
// near as it goes (some rotators stop a few degrees short).
constexpr float kAtBearingDegrees = 1.0f;
constexpr float kNearBearingDegrees = 5.0f;

// The azimuths the rotator says it covers (a rotctld gives its own); the widest any rotator
// has when it says none.
RotatorRange RangeOf(const ROT* rot) {
  const RotatorRange range{rot->state.min_az, rot->state.max_az};
  return range.minimum < range.maximum ? range : RotatorRange{kLowestRotatorLimit, kHighestRotatorLimit};
}

float RoundedAzimuth(float azimuth) { return std::isfinite(azimuth) ? std::round(azimuth) : azimuth; }

std::string Seconds(std::chrono::milliseconds time) {
  return NumberText(static_cast<double>(time.count()) / 1000) + " s";
}

// Asks where the rotator is into the outcome. False with the reason in it when it does not
// answer, or gives a position that is no bearing of its range (NaN, infinity, 1e30).
bool ReadPosition(const HamlibCalls& hamlib, ROT* rot, const std::string& where, const RotatorRange& range,
                  RotatorOutcome& outcome) {
  azimuth_t azimuth = 0;
  elevation_t elevation = 0;
  const int status = hamlib.getPosition(rot, &azimuth, &elevation);
  if (status != RIG_OK) {
    outcome.message = "the rotator at " + where + " did not say where it is: " + HamlibText(hamlib, status);
    return false;
  }
  const std::string bad = BadAzimuthReason(azimuth, range.minimum, range.maximum);
  if (!bad.empty()) {
    outcome.message = "the rotator at " + where + " says it is at " + bad;
    return false;
  }
  outcome.azimuth = azimuth;
  outcome.elevation = elevation;
  return true;
}

}  // namespace

bool ReadRotatorChoice(const std::string& text, RotatorChoice& choice, std::string& message) {
  const std::size_t colon = text.find(':');
  const std::string model = text.substr(0, colon);
  int number = 0;
  const auto result = std::from_chars(model.data(), model.data() + model.size(), number);
  if (model.empty() || result.ec != std::errc() || result.ptr != model.data() + model.size() || number < 1) {
    message = "expected MODEL[:DEVICE] with hamlib's rotator model number (2: rotctld), got " + QuotedInput(text);
    return false;
  }
  choice.model = number;
  if (colon != std::string::npos) {
    choice.port = text.substr(colon + 1);
    if (choice.port.empty()) {
      message = "expected a device or host:port after " + QuotedInput(model + ":");
      return false;
    }
  } else {
    choice.port = number == kNetworkRotatorModel ? kDefaultRotatorPort : "";
  }
  return true;
}

namespace {

// Makes the handle of the chosen rotator and opens it, with the answer timeout and no retries.
// False with the outcome's message when hamlib has no such model, refuses the port or cannot
// reach the rotator.
bool OpenRotator(const RotatorChoice& choice, const RotatorTiming& timing, const std::string& where,
                 RotatorHandle& handle, RotatorOutcome& outcome) {
  const HamlibCalls& hamlib = handle.hamlib;
  handle.rot = hamlib.init(choice.model);
  if (handle.rot == nullptr) {
    outcome.message = "hamlib has no rotator model " + std::to_string(choice.model);
    return false;
  }
  if ((!choice.port.empty() && !SetConf(hamlib, handle.rot, "rot_pathname", choice.port)) ||
      !SetConf(hamlib, handle.rot, "timeout", std::to_string(timing.answer.count())) ||
      !SetConf(hamlib, handle.rot, "retry", "0")) {
    outcome.message = "hamlib does not take the port " + QuotedInput(choice.port) + " for rotator model " +
                      std::to_string(choice.model);
    return false;
  }
  const int status = hamlib.open(handle.rot);
  if (status != RIG_OK) {
    outcome.message = "the rotator at " + where + " cannot be reached: " + HamlibText(hamlib, status);
    return false;
  }
  handle.open = true;
  return true;
}

// A rotator opened for a turn, as aiming it and watching its turn need it.
struct TurningRotator {
  const HamlibCalls& hamlib;
  ROT* rot;
  const std::string& where;
  RotatorRange range;
};

// Sends the rotator to the azimuth of its travel that points at the bearing from where it
// stands. That azimuth, or nothing with the outcome's message when the rotator does not answer,
// cannot point there or refuses it.
std::optional<float> AimRotator(const TurningRotator& rotator, float bearing, const RotatorRange& travel,
                                RotatorOutcome& outcome) {
  const std::string& where = rotator.where;
  if (!ReadPosition(rotator.hamlib, rotator.rot, where, rotator.range, outcome)) return std::nullopt;
  const std::optional<float> target = AzimuthForBearing(bearing, travel, outcome.azimuth);
  if (!target) {
    outcome.message = "the rotator at " + where + " cannot point at " + std::to_string(int(std::lround(bearing))) +
                      " degrees: its range is " + std::to_string(int(std::lround(travel.minimum))) + " ... " +
                      std::to_string(int(std::lround(travel.maximum)));
    return std::nullopt;
  }
  outcome.target = *target;
  const int status = rotator.hamlib.setPosition(rotator.rot, *target, 0);
  if (status != RIG_OK) {
    outcome.message = "the rotator at " + where + " refused the bearing " + std::to_string(int(std::lround(bearing))) +
                      ": " + HamlibText(rotator.hamlib, status);
    return std::nullopt;
  }
  return target;
}

// Reads the position until the rotator stands at the target azimuth (done), the progress
// callback stops it (stopped), or it stalls or runs past the time limit (a message).
void WatchTurn(const TurningRotator& rotator, float target, const RotatorTiming& timing,
               const std::function<bool(float azimuth)>& progress, RotatorOutcome& outcome) {
  const std::string& where = rotator.where;
  const auto start = std::chrono::steady_clock::now();
  auto lastMoved = start;
  float last = NAN;
  int still = 0;
  for (;;) {
    if (!ReadPosition(rotator.hamlib, rotator.rot, where, rotator.range, outcome)) return;
    const float azimuth = outcome.azimuth;
    if (progress && !progress(azimuth)) {
      rotator.hamlib.stop(rotator.rot);
      if (!ReadPosition(rotator.hamlib, rotator.rot, where, rotator.range, outcome)) return;
      outcome.stopped = true;
      break;
    }
    const auto now = std::chrono::steady_clock::now();
    const bool moved = !(std::fabs(azimuth - last) < kStillDegrees);  // the first position counts as a move
    still = moved ? 0 : still + 1;
    if (moved) lastMoved = now;
    // On the rotator's own scale: with overlap, 20 and 380 are not the same place to stop.
    const float off = std::fabs(azimuth - target);
    if ((still >= 1 && off < kAtBearingDegrees) || (still >= 3 && off < kNearBearingDegrees)) break;
    last = azimuth;
    if (now - lastMoved >= timing.stall) {
      outcome.message = "the rotator at " + where + " has not moved for " + Seconds(timing.stall) + ": it is at " +
                        AzimuthText(RoundedAzimuth(azimuth)) + " degrees, not at " +
                        AzimuthText(RoundedAzimuth(target));
      return;
    }
    if (now - start >= timing.limit) {
      outcome.message = "the rotator at " + where + " has not stopped after " + Seconds(timing.limit) + "; it is at " +
                        AzimuthText(RoundedAzimuth(azimuth)) + " degrees";
      return;
    }
    std::this_thread::sleep_for(timing.poll);
  }
  outcome.done = true;
}

}  // namespace

RotatorOutcome TurnRotator(const RotatorChoice& choice, float bearing, const RotatorTiming& timing,
                           const std::function<bool(float azimuth)>& progress) {
  RotatorOutcome outcome;
  HamlibCalls hamlib;
  if (!LoadHamlib(hamlib, outcome.message)) return outcome;
  // hamlib writes its traces to stderr, which the full-screen program must keep clean.
  hamlib.setDebug(RIG_DEBUG_NONE);
  RotatorHandle handle{hamlib};
  const std::string where = choice.port.empty() ? "model " + std::to_string(choice.model) : choice.port;
  if (!OpenRotator(choice, timing, where, handle, outcome)) return outcome;
  const TurningRotator rotator{hamlib, handle.rot, where, RangeOf(handle.rot)};
  const RotatorRange travel = choice.range.value_or(rotator.range);
  const std::optional<float> target = AimRotator(rotator, bearing, travel, outcome);
  if (!target) return outcome;
  WatchTurn(rotator, *target, timing, progress, outcome);
  return outcome;
}
