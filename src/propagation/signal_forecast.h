#pragma once
// The 24-hour signal forecast of one path by the second model: per hour the MUF, FOT and LUF,
// per hour and amateur band (160 m to 10 m) the signal figures and whether the band is open.
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "propagation/amateur_bands.h"
#include "propagation/itu_signal.h"
#include "propagation/path_forecast_report.h"
#include "propagation/radial_report.h"

struct SignalForecastHour {
  float muf = 0, fot = 0;  // MHz
  // The lowest frequency whose REL reaches the station's reliability, MHz; NaN when no band
  // does.
  float luf = std::numeric_limits<float>::quiet_NaN();
  std::array<SignalFigures, AmateurBands.size()> bands{};
};

struct SignalForecast {
  bool valid = false;
  Station station;
  std::array<SignalForecastHour, 24> hours{};
};

// Every whole UTC hour of a prepared path.
SignalForecast ComputeSignalForecast(const SignalPath& path);

// A band counts as open when it has a mode and its REL reaches the station's reliability.
bool IsOpen(const SignalFigures& figures, const Station& station);

// The LUF of an hour from the figures of its bands: the lowest band that is open, or, when a
// band below it is not, the frequency between the two where REL reaches the reliability
// (found by halving the gap). NaN when no band is open.
float FindLuf(const SignalPath& path, const SignalHour& hour,
              const std::array<SignalFigures, AmateurBands.size()>& bands);

// The bands open at an hour, the highest first.
std::vector<float> OpenBands(const SignalForecastHour& hour, const Station& station);

// The signal forecast of a path forecast's request (the long path when it asks for it).
SignalForecast ComputePathSignal(const PathForecastRequest& request, const Station& station);

// REL as one character of the chart: its tens, 0 ... 9 (1.0 shows as 9), or '-' without a mode.
char RelDigit(const SignalFigures& figures);

// The signal on one band at one hour on 36 paths of length pathAngle (radians) leaving a
// centre every 10 degrees (index i = bearing 10 i degrees), the centre the transmitter end.
// The request gives the centre, the hour and the conditions; pathAngle is that of its forecast.
std::array<SignalFigures, 36> ComputeRadialSignal(const RadialRequest& request, float pathAngle, float band,
                                                  const Station& station);

// The band of a name as the command lines take it: "20m", "20 m" or its lower edge "14"; -1 for
// any other.
int FindAmateurBand(const std::string& text);
