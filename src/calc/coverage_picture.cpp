/*
 * Turns one value of a coverage hour into a coloured tint, with a legend to match. ScaleOf goes
 * over the drawn values of the whole forecast, so that each hour can share one scale; LegendOf and
 * CoverageTint then both take that scale and pick colours through StepColour, which keeps legend
 * and picture in agreement. CoverageValueAt is the one place that decides whether a point has a
 * value, for the scale and for the tint alike.
 */
#include "calc/coverage_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "numtext/number_text.h"
#include "propagation/coverage_chart.h"

namespace {

struct Rgb {
  unsigned char r, g, b;
};

// Ten steps from closed to open: deep blue through green and yellow to red.
constexpr std::array<Rgb, 10> kPalette = {{{49, 54, 149},
                                           {69, 117, 180},
                                           {116, 173, 209},
                                           {171, 217, 233},
                                           {166, 217, 106},
                                           {102, 189, 99},
                                           {254, 224, 139},
                                           {253, 174, 97},
                                           {244, 109, 67},
                                           {215, 48, 39}}};

// The share of the step's colour in a tinted pixel.
constexpr double kTintShare = 0.6;

// Spreads the steps over the whole palette, so the last step is red however few there are: five
// steps take entries 0, 2, 5, 7 and 9.
Rgb StepColour(int step, int steps) {
  if (steps <= 1) return kPalette.back();
  const auto at = std::size_t(std::lround(double(step) * double(kPalette.size() - 1) / double(steps - 1)));
  return kPalette[std::min(at, kPalette.size() - 1)];
}

std::string HexColour(Rgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

// 1, 2 or 5 times a power of ten, at least `least`.
double RoundStep(double least) {
  if (!(least > 0)) return 1;
  const double power = std::pow(10.0, std::floor(std::log10(least)));
  for (const double m : {1.0, 2.0, 5.0, 10.0}) {
    if (m * power >= least * (1 - 1e-9)) return m * power;
  }
  return 10 * power;
}

}  // namespace

// Rounded, not cut, because a quotient such as 1 / 0.1 may come out a hair under the whole number.
int CoverageScale::Steps() const { return std::max(1, int(std::lround((high - low) / step))); }

std::optional<float> CoverageValueAt(const CoverageHour& hour, CoverageValue value, int band, std::size_t point) {
  const auto b = std::size_t(band);
  switch (value) {
    case CoverageValue::kMuf: return hour.muf[point];
    case CoverageValue::kRel:
      if (hour.hasMode[b][point] == 0) return std::nullopt;
      return hour.rel[b][point];
    case CoverageValue::kSnr:
      if (hour.hasMode[b][point] == 0) return std::nullopt;
      return hour.snrDbHz[b][point];
  }
  return std::nullopt;
}

CoverageScale ScaleOf(const CoverageForecast& forecast, CoverageValue value, int band) {
  if (value == CoverageValue::kRel) return {0, 1, 0.1};
  double lowest = INFINITY, highest = -INFINITY;
  for (const CoverageHour& hour : forecast.hours) {
    for (std::size_t p = 0; p < forecast.grid.PointCount(); ++p) {
      if (const auto v = CoverageValueAt(hour, value, band, p)) {
        lowest = std::min(lowest, double(*v));
        highest = std::max(highest, double(*v));
      }
    }
  }
  if (!std::isfinite(lowest)) return {0, 1, 1, false};
  CoverageScale scale;
  if (value == CoverageValue::kSnr && highest - lowest > kSnrScaleSpan) {
    lowest = highest - kSnrScaleSpan;
    scale.openBelow = true;
  }
  // The first step aims at ten steps, but moving the ends out to step edges can add one. Values 7
  // to 27 give step 2 and 6 ... 28, eleven steps; RoundStep(3) then gives 5 and 5 ... 30, five
  // steps.
  scale.step = RoundStep((highest - lowest) / 10);
  for (;;) {
    scale.low = std::floor(lowest / scale.step) * scale.step;
    scale.high = std::max(scale.low + scale.step, std::ceil(highest / scale.step) * scale.step);
    // With step 5 a highest value of exactly 30 belongs to the step that begins at 30, so the top
    // moves to 35.
    if (highest >= scale.high) scale.high += scale.step;  // the highest value inside its step
    if (scale.Steps() <= 10) return scale;
    scale.step = RoundStep(scale.step * 1.5);
  }
}

MapLegend LegendOf(const CoverageScale& scale, CoverageValue value, const std::string& title) {
  MapLegend legend;
  legend.title = title;
  const int steps = scale.Steps();
  for (int i = 0; i < steps; ++i) {
    legend.steps.push_back({HexColour(StepColour(i, steps)), NumberText(scale.low + scale.step * i)});
  }
  legend.steps.back().label += " ... " + NumberText(scale.high);
  // The open step is named by its top edge: low -20 and step 10 give "< -10".
  if (scale.openBelow) legend.steps.front().label = "< " + NumberText(scale.low + scale.step);
  if (value != CoverageValue::kMuf) legend.none = "no mode";
  return legend;
}

PixelTint CoverageTint(const CoverageForecast& forecast, const CoverageHour& hour, CoverageValue value, int band,
                       const CoverageScale& scale) {
  const CoverageGrid& grid = forecast.grid;
  // The grid and the hour are held by reference, so forecast and hour must outlive the returned
  // tint; the scale is copied.
  return [&grid, &hour, value, band, scale](const GeoPoint& point, unsigned char* rgb) {
    const auto v = CoverageValueAt(hour, value, band, NearestCoveragePoint(grid, point));
    if (!v) return;
    const int steps = scale.Steps();
    // The clamp puts values under an open scale's low into step 0, and a REL of exactly 1, which
    // would be step 10, into step 9.
    const int step = std::clamp(int(std::floor((*v - scale.low) / scale.step)), 0, steps - 1);
    const Rgb c = StepColour(step, steps);
    const unsigned char own[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) {
      rgb[i] = static_cast<unsigned char>(std::lround(rgb[i] * (1 - kTintShare) + own[i] * kTintShare));
    }
  };
}
