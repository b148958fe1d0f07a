#include "rotator/rotator.h"

#include <hamlib/rotator.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <thread>

namespace {

struct RotatorHandle {
  ROT* rot = nullptr;
  bool open = false;
  ~RotatorHandle() {
    if (rot == nullptr) return;
    if (open) rot_close(rot);
    rot_cleanup(rot);
  }
};

std::string HamlibText(int code) {
  const char* text = rigerror2(code);
  std::string line = text != nullptr ? text : "unknown error";
  // hamlib's texts may end in a line end; the message is one line.
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.pop_back();
  const std::size_t end = line.find('\n');
  return end == std::string::npos ? line : line.substr(0, end);
}

bool SetConf(ROT* rot, const char* name, const std::string& value) {
  const token_t token = rot_token_lookup(rot, name);
  return token != RIG_CONF_END && rot_set_conf(rot, token, value.c_str()) == RIG_OK;
}

// Where the rotator says it is; false with the one-line reason when it does not answer.
bool AskPosition(ROT* rot, const std::string& where, azimuth_t& azimuth, elevation_t& elevation, std::string& message) {
  const int status = rot_get_position(rot, &azimuth, &elevation);
  if (status == RIG_OK) return true;
  message = "the rotator at " + where + " did not say where it is: " + HamlibText(status);
  return false;
}

}  // namespace

bool ReadRotatorChoice(const std::string& text, RotatorChoice& choice, std::string& message) {
  const std::size_t colon = text.find(':');
  const std::string model = text.substr(0, colon);
  int number = 0;
  const auto result = std::from_chars(model.data(), model.data() + model.size(), number);
  if (model.empty() || result.ec != std::errc() || result.ptr != model.data() + model.size() || number < 1) {
    message = "expected MODEL[:DEVICE] with hamlib's rotator model number (2: rotctld), got \"" + text + "\"";
    return false;
  }
  choice.model = number;
  if (colon != std::string::npos) {
    choice.port = text.substr(colon + 1);
    if (choice.port.empty()) {
      message = "expected a device or host:port after \"" + model + ":\"";
      return false;
    }
  } else {
    choice.port = number == kNetworkRotatorModel ? kDefaultRotatorPort : "";
  }
  return true;
}

RotatorOutcome TurnRotator(const RotatorChoice& choice, float bearing, const RotatorTiming& timing,
                           const std::function<bool(float azimuth)>& progress) {
  RotatorOutcome outcome;
  // hamlib writes its traces to stderr, which the full-screen program must keep clean.
  rig_set_debug(RIG_DEBUG_NONE);
  RotatorHandle handle;
  handle.rot = rot_init(choice.model);
  if (handle.rot == nullptr) {
    outcome.message = "hamlib has no rotator model " + std::to_string(choice.model);
    return outcome;
  }
  const std::string where = choice.port.empty() ? "model " + std::to_string(choice.model) : choice.port;
  if ((!choice.port.empty() && !SetConf(handle.rot, "rot_pathname", choice.port)) ||
      !SetConf(handle.rot, "timeout", std::to_string(timing.answer.count())) || !SetConf(handle.rot, "retry", "0")) {
    outcome.message =
        "hamlib does not take the port \"" + choice.port + "\" for rotator model " + std::to_string(choice.model);
    return outcome;
  }
  int status = rot_open(handle.rot);
  if (status != RIG_OK) {
    outcome.message = "the rotator at " + where + " cannot be reached: " + HamlibText(status);
    return outcome;
  }
  handle.open = true;
  const RotatorRange range = choice.range.value_or(RotatorRange{handle.rot->state.min_az, handle.rot->state.max_az});
  azimuth_t standing = 0;
  elevation_t standingElevation = 0;
  if (!AskPosition(handle.rot, where, standing, standingElevation, outcome.message)) return outcome;
  const std::optional<float> target = AzimuthForBearing(bearing, range, standing);
  if (!target) {
    outcome.message = "the rotator at " + where + " cannot point at " + std::to_string(int(std::lround(bearing))) +
                      " degrees: its range is " + std::to_string(int(std::lround(range.minimum))) + " ... " +
                      std::to_string(int(std::lround(range.maximum)));
    return outcome;
  }
  outcome.target = *target;
  status = rot_set_position(handle.rot, *target, 0);
  if (status != RIG_OK) {
    outcome.message = "the rotator at " + where + " refused the bearing " + std::to_string(int(std::lround(bearing))) +
                      ": " + HamlibText(status);
    return outcome;
  }
  const auto deadline = std::chrono::steady_clock::now() + timing.limit;
  float last = NAN;
  int still = 0;
  for (;;) {
    azimuth_t azimuth = 0;
    elevation_t elevation = 0;
    if (!AskPosition(handle.rot, where, azimuth, elevation, outcome.message)) return outcome;
    outcome.azimuth = azimuth;
    outcome.elevation = elevation;
    if (progress && !progress(azimuth)) {
      rot_stop(handle.rot);
      if (rot_get_position(handle.rot, &azimuth, &elevation) == RIG_OK) {
        outcome.azimuth = azimuth;
        outcome.elevation = elevation;
      }
      outcome.stopped = true;
      break;
    }
    still = std::fabs(azimuth - last) < 0.05f ? still + 1 : 0;
    if ((still >= 1 && std::fabs(azimuth - *target) < 1) || still >= 3) break;
    last = azimuth;
    if (std::chrono::steady_clock::now() >= deadline) {
      outcome.message = "the rotator at " + where + " has not stopped after " +
                        std::to_string(timing.limit.count() / 1000) + " s; it is at " +
                        std::to_string(int(std::lround(azimuth))) + " degrees";
      return outcome;
    }
    std::this_thread::sleep_for(timing.poll);
  }
  outcome.done = true;
  return outcome;
}
