#include "propagation/signal_chart.h"

#include <cmath>
#include <cstdio>

#include "propagation/station_options.h"

namespace {

constexpr int kLabelWidth = 6;

std::string Label(const std::string& text) { return text + std::string(kLabelWidth - text.size(), ' '); }

// A frequency in whole MHz in a 3-column cell (half to even), "--" for none.
std::string WholeMhz(float mhz) {
  if (!std::isfinite(mhz) || mhz <= 0) return " --";
  char cell[8];
  std::snprintf(cell, sizeof cell, "%3d", static_cast<int>(std::nearbyint(std::min(mhz, 99.0f))));
  return cell;
}

}  // namespace

std::vector<std::string> SignalChartLines(const SignalForecast& forecast) {
  std::vector<std::string> lines;
  lines.push_back("REL by band and UTC hour, in tens of per cent (- no mode): " +
                  StationModeLabel(forecast.station.mode));
  lines.push_back(StationLine(forecast.station));
  std::string hours = Label("UTC");
  for (int h = 0; h < 24; ++h) {
    char cell[8];
    std::snprintf(cell, sizeof cell, " %02d", h);
    hours += cell;
  }
  lines.push_back(hours);
  for (std::size_t b = AmateurBands.size(); b-- > 0;) {
    std::string row = Label(AmateurBandNames[b]);
    for (const SignalForecastHour& hour : forecast.hours) {
      row += "  ";
      row += forecast.valid ? RelDigit(hour.bands[b]) : '-';
    }
    lines.push_back(row);
  }
  std::string muf = Label("MUF"), luf = Label("LUF");
  for (const SignalForecastHour& hour : forecast.hours) {
    muf += WholeMhz(forecast.valid ? hour.muf : NAN);
    luf += WholeMhz(forecast.valid ? hour.luf : NAN);
  }
  lines.push_back(muf);
  lines.push_back(luf);
  return lines;
}
