#pragma once
// The coverage map's picture: one value of a coverage hour (REL, SNR or MUF of one band) as
// colour steps over the world or the great-circle map, with its legend.
#include <optional>
#include <string>

#include "calc/map_scene.h"
#include "calc/map_shading.h"
#include "propagation/coverage_grid.h"

enum class CoverageValue { kRel, kSnr, kMuf };

// The value at one point, or nothing where no mode carries the band (REL and SNR).
std::optional<float> CoverageValueAt(const CoverageHour& hour, CoverageValue value, int band, std::size_t point);

// The colour steps of a value: from `low` by `step` up to `high`, every drawn value inside.
struct CoverageScale {
  double low = 0, high = 1, step = 0.1;
  bool openBelow = false;  // the first step takes every value under its top too
  int Steps() const;
};

// REL's is 0 ... 1 by tenths; SNR's and MUF's a round step (1, 2, 5 or 10 times a power of ten)
// that makes at most ten steps from below the lowest value drawn to above the highest. The SNR's
// span is at most kSnrScaleSpan dB: the deep SNR of a band by day, hundreds of dB under what any
// mode needs, falls into an open first step instead of crowding the useful range into one step.
inline constexpr double kSnrScaleSpan = 60;
CoverageScale ScaleOf(const CoverageForecast& forecast, CoverageValue value, int band);

// The legend of a scale: its steps' colours and lower edges, and "no mode" for REL and SNR.
MapLegend LegendOf(const CoverageScale& scale, CoverageValue value, const std::string& title);

// The tint of one hour: each point the projection shows takes the colour of its nearest grid
// point's step, over the picture at about half strength; points without a value keep the picture.
PixelTint CoverageTint(const CoverageForecast& forecast, const CoverageHour& hour, CoverageValue value, int band,
                       const CoverageScale& scale);
