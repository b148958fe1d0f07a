// The 24-hour signal forecast.
#include "propagation/signal_forecast.h"

#include <algorithm>
#include <cmath>

#include "geo/geo_constants.h"
#include "numtext/number_text.h"
#include "propagation/path_forecast.h"

namespace {

// Halvings of the gap between a closed band and the open one above it: 1/32 of 3.5 MHz at
// most, finer than any figure is shown.
constexpr int kLufHalvings = 5;

}  // namespace

bool IsOpen(const SignalFigures& figures, const Station& station) {
  return figures.hasMode && figures.reliability >= station.reliability;
}

float FindLuf(const SignalPath& path, const SignalHour& hour,
              const std::array<SignalFigures, AmateurBands.size()>& bands) {
  for (std::size_t b = 0; b < bands.size(); ++b) {
    if (!IsOpen(bands[b], path.station)) continue;
    if (b == 0) return AmateurBands[0];
    double closed = AmateurBands[b - 1];
    double open = AmateurBands[b];
    for (int i = 0; i < kLufHalvings; ++i) {
      const double middle = (closed + open) / 2;
      if (IsOpen(EvaluateSignal(path, hour, middle), path.station)) {
        open = middle;
      } else {
        closed = middle;
      }
    }
    return static_cast<float>(open);
  }
  return std::numeric_limits<float>::quiet_NaN();
}

SignalForecast ComputeSignalForecast(const SignalPath& path) {
  SignalForecast forecast;
  forecast.station = path.station;
  forecast.valid = path.valid;
  if (!path.valid) return forecast;
  for (int h = 0; h < 24; ++h) {
    const SignalHour hour = PrepareSignalHour(path, float(h));
    SignalForecastHour& out = forecast.hours[std::size_t(h)];
    out.muf = hour.muf.muf;
    out.fot = hour.muf.fot;
    for (std::size_t b = 0; b < AmateurBands.size(); ++b) out.bands[b] = EvaluateSignal(path, hour, AmateurBands[b]);
    out.luf = FindLuf(path, hour, out.bands);
  }
  return forecast;
}

std::vector<float> OpenBands(const SignalForecastHour& hour, const Station& station) {
  std::vector<float> open;
  for (std::size_t b = AmateurBands.size(); b-- > 0;) {
    if (IsOpen(hour.bands[b], station)) open.push_back(AmateurBands[b]);
  }
  return open;
}

namespace {

ItuConditions ItuConditionsOf(const ForecastConditions& conditions) {
  return {conditions.choice.year, MonthOf(conditions.date), conditions.date.dayOfYear,
          conditions.activity.sunspotNumber};
}

}  // namespace

SignalForecast ComputePathSignal(const PathForecastRequest& request, const Station& station) {
  const ReportPlace& tx = request.transmitter;
  const ReportPlace& rx = request.receiver;
  const GreatCirclePath path = PathInUse(tx.latitude, tx.longitude, rx.latitude, rx.longitude, request.longPath);
  return ComputeSignalForecast(PrepareSignalPath(tx.latitude, tx.longitude, path.distance, path.bearing,
                                                 ItuConditionsOf(request.conditions), station));
}

char RelDigit(const SignalFigures& figures) {
  if (!figures.hasMode || !std::isfinite(figures.reliability)) return '-';
  const int tens = std::clamp(int(std::floor(figures.reliability * 10)), 0, 9);
  return char('0' + tens);
}

std::array<SignalFigures, 36> ComputeRadialSignal(const RadialRequest& request, float pathAngle, float band,
                                                  const Station& station) {
  std::array<SignalFigures, 36> figures{};
  constexpr double kTenDegrees = geo::kPi / 18;
  const ItuConditions conditions = ItuConditionsOf(request.conditions);
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const SignalPath path = PrepareSignalPath(request.centre.latitude, request.centre.longitude, pathAngle,
                                              float(kTenDegrees * double(i)), conditions, station);
    figures[i] = EvaluateSignal(path, PrepareSignalHour(path, request.hour), band);
  }
  return figures;
}

int FindAmateurBand(const std::string& text) {
  std::string compact;
  for (char c : text) {
    if (c != ' ') compact += c;
  }
  for (std::size_t b = 0; b < AmateurBands.size(); ++b) {
    std::string name;
    for (const char* c = AmateurBandNames[b]; *c != '\0'; ++c) {
      if (*c != ' ') name += *c;
    }
    if (compact == name || compact == NumberText(AmateurBands[b])) return int(b);
  }
  return -1;
}
