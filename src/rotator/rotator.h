#pragma once
// Turning the antenna rotator with hamlib: the rotator model and its port, a turn to a
// bearing, and where the rotator says it is once it has stopped. Bearings are degrees clockwise
// from true north.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "geo/rotator_range.h"

// hamlib's model numbers of the two rotators the program names.
inline constexpr int kNetworkRotatorModel = 2;  // a rotctld over the network
inline constexpr int kDummyRotatorModel = 1;    // hamlib's simulated rotator
inline constexpr const char* kDefaultRotatorPort = "localhost:4533";

struct RotatorChoice {
  int model = kNetworkRotatorModel;
  std::string port = kDefaultRotatorPort;  // a host:port for the network model, else a device
  std::optional<RotatorRange> range;       // --rotator-range; none: the limits hamlib gives
};

// "MODEL[:DEVICE]": hamlib's model number, then optionally the port ("2:192.0.2.1:4533",
// "601:/dev/ttyUSB0"). Without a port the network model talks to localhost:4533 and other
// models take hamlib's own default. False with a message for any other text.
bool ReadRotatorChoice(const std::string& text, RotatorChoice& choice, std::string& message);

struct RotatorOutcome {
  bool done = false;
  bool stopped = false;  // done, stopped on the way because `progress` asked for it
  std::string message;   // on failure: one line saying what went wrong
  float azimuth = 0;     // where the rotator said it was at the end, degrees of its own scale
  float target = 0;      // the azimuth it was sent to, of its own scale (-129 for 231 on -180 ... 180)
  float elevation = 0;
};

// How long a turn may take, and how often the position is asked for while it turns.
struct RotatorTiming {
  std::chrono::milliseconds limit{180000};
  std::chrono::milliseconds poll{250};
  std::chrono::milliseconds answer{3000};  // the most a rotator may take to answer one request
  std::chrono::milliseconds stall{10000};  // the most a turn may go without the rotator moving
};

// Turns to the bearing and waits until the rotator has stopped: it did not move between two
// polls within one degree of the azimuth it was sent to, or for three polls in a row within five
// degrees. The azimuth is the bearing within the rotator's range (choice.range, else its own
// min_az ... max_az), the shorter turn from where it stands when two are; a bearing outside
// the range gives done = false and one line saying so, and the rotator is not moved.
// `progress`, when given, hears each position while it turns; when it gives false the rotator
// is stopped there (done and stopped). A rotator that cannot be reached, refuses the bearing,
// gives a position that is no bearing of its range (NaN, infinity, 1e30, past its limits),
// makes no progress for the stall time away from the bearing, or does not stop within the
// limit gives done = false and the reason in one line.
RotatorOutcome TurnRotator(const RotatorChoice& choice, float bearing, const RotatorTiming& timing = {},
                           const std::function<bool(float azimuth)>& progress = {});
