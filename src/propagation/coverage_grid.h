#pragma once
// The signal forecast from one transmitter to every point of a latitude-longitude grid at one
// hour: per point the short path's MUF and FOT, and per amateur band the REL and the median SNR.
//
// The grid's points lie at whole multiples of the step from 0 degrees latitude and longitude:
// latitudes -90 ... 90, east longitudes above -180 up to 180. Angles of the transmitter are
// radians, latitude north positive, longitude WEST positive; the grid's own are degrees, east
// positive, as the tables print them. Hours UTC, frequencies MHz.
#include <array>
#include <cstddef>
#include <vector>

#include "propagation/amateur_bands.h"
#include "propagation/itu_path_muf.h"
#include "propagation/station.h"

// The steps a grid may take, degrees.
inline constexpr double kSmallestCoverageStep = 0.25;
inline constexpr double kLargestCoverageStep = 10;

struct CoverageGrid {
  double step = 2;                       // degrees
  int firstRow = 0, rowCount = 0;        // latitude = (firstRow + row) * step
  int firstColumn = 0, columnCount = 0;  // east longitude = (firstColumn + column) * step
  std::size_t PointCount() const { return std::size_t(rowCount) * std::size_t(columnCount); }
  double Latitude(int row) const { return (firstRow + row) * step; }
  double EastLongitude(int column) const { return (firstColumn + column) * step; }
};

// The grid of a step in kSmallestCoverageStep ... kLargestCoverageStep.
CoverageGrid MakeCoverageGrid(double step);

// What a coverage forecast is made for: the transmitter, the date and activity, the station.
struct CoverageRequest {
  float txLatitude = 0, txLongitude = 0;  // radians, longitude west positive
  ItuConditions conditions;
  Station station;
};

// One hour of a grid, point index = row * columnCount + column, band index as AmateurBands.
// Every value is finite: a point no mode reaches on a band has REL 0 and no SNR (hasMode 0,
// snrDbHz 0); a point the path cannot be computed to (the transmitter's own place) has MUF,
// FOT, REL and SNR 0.
struct CoverageHour {
  float hour = 0;
  std::vector<float> muf, fot;                                  // per point, MHz
  std::array<std::vector<float>, AmateurBands.size()> rel;      // per band and point, 0 ... 1
  std::array<std::vector<float>, AmateurBands.size()> snrDbHz;  // median SNR in 1 Hz
  std::array<std::vector<unsigned char>, AmateurBands.size()> hasMode;
};

struct CoverageForecast {
  CoverageGrid grid;
  std::vector<CoverageHour> hours;  // in the order asked
};

// The grid's forecast at each UTC hour of `hours` (0 ... 24, fractions allowed) on the bands
// whose index `bands` holds (the others' tables stay empty). Each point's path is prepared once
// and serves every hour; the rows are shared among `threads` threads (1: the caller's only).
CoverageForecast ComputeCoverage(const CoverageRequest& request, const CoverageGrid& grid,
                                 const std::vector<float>& hours, const std::vector<int>& bands, int threads);
