// The coverage grid's forecast: one prepared path per point, every asked hour and band on it.
#include "propagation/coverage_grid.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "geo/geo_constants.h"
#include "propagation/itu_signal.h"
#include "propagation/path_forecast.h"

namespace {

// Whole multiples of the step between two limits, both counted when the step divides them.
int FirstMultiple(double from, double step) { return int(std::ceil(from / step - 1e-9)); }
int LastMultiple(double to, double step) { return int(std::floor(to / step + 1e-9)); }

float Finite(double value) { return std::isfinite(value) ? float(value) : 0.0f; }

void SizeHour(CoverageHour& out, float hour, std::size_t points, const std::vector<int>& bands) {
  out.hour = hour;
  out.muf.assign(points, 0.0f);
  out.fot.assign(points, 0.0f);
  for (const int b : bands) {
    out.rel[std::size_t(b)].assign(points, 0.0f);
    out.snrDbHz[std::size_t(b)].assign(points, 0.0f);
    out.hasMode[std::size_t(b)].assign(points, 0);
  }
}

// Every point of one row at every hour.
void ComputeRow(const CoverageRequest& request, const CoverageGrid& grid, int row, const std::vector<int>& bands,
                CoverageForecast& forecast) {
  constexpr double kRadiansPerDegree = geo::kPi / 180;
  const auto rxLatitude = float(grid.Latitude(row) * kRadiansPerDegree);
  for (int column = 0; column < grid.columnCount; ++column) {
    const std::size_t point = std::size_t(row) * std::size_t(grid.columnCount) + std::size_t(column);
    const auto rxLongitude = float(-grid.EastLongitude(column) * kRadiansPerDegree);
    const GreatCirclePath course = PathInUse(request.txLatitude, request.txLongitude, rxLatitude, rxLongitude, false);
    const SignalPath path = PrepareSignalPath(request.txLatitude, request.txLongitude, course.distance, course.bearing,
                                              request.conditions, request.station);
    if (!path.valid) continue;
    for (CoverageHour& out : forecast.hours) {
      const SignalHour hour = PrepareSignalHour(path, out.hour);
      out.muf[point] = Finite(hour.muf.muf);
      out.fot[point] = Finite(hour.muf.fot);
      for (const int b : bands) {
        const auto band = std::size_t(b);
        const SignalFigures figures = EvaluateSignal(path, hour, AmateurBands[band]);
        const bool reached = figures.hasMode && std::isfinite(figures.snrDbHz) && std::isfinite(figures.reliability);
        out.hasMode[band][point] = reached ? 1 : 0;
        out.rel[band][point] = reached ? float(figures.reliability) : 0.0f;
        out.snrDbHz[band][point] = reached ? float(figures.snrDbHz) : 0.0f;
      }
    }
  }
}

}  // namespace

CoverageGrid MakeCoverageGrid(double step) {
  CoverageGrid grid;
  grid.step = step;
  grid.firstRow = FirstMultiple(-90, step);
  grid.rowCount = LastMultiple(90, step) - grid.firstRow + 1;
  // Above -180 up to 180: the meridian of 180 degrees once.
  grid.firstColumn = LastMultiple(-180, step) + 1;
  grid.columnCount = LastMultiple(180, step) - grid.firstColumn + 1;
  return grid;
}

CoverageForecast ComputeCoverage(const CoverageRequest& request, const CoverageGrid& grid,
                                 const std::vector<float>& hours, const std::vector<int>& bands, int threads) {
  CoverageForecast forecast;
  forecast.grid = grid;
  forecast.hours.resize(hours.size());
  for (std::size_t h = 0; h < hours.size(); ++h) SizeHour(forecast.hours[h], hours[h], grid.PointCount(), bands);
  const int workers = std::clamp(threads, 1, std::max(grid.rowCount, 1));
  // Rows dealt out in turn, so that each worker gets rows near the poles and near the equator;
  // each writes only its own rows' points.
  auto work = [&](int first) {
    for (int row = first; row < grid.rowCount; row += workers) ComputeRow(request, grid, row, bands, forecast);
  };
  std::vector<std::thread> helpers;
  helpers.reserve(std::size_t(workers - 1));
  for (int w = 1; w < workers; ++w) helpers.emplace_back(work, w);
  work(0);
  for (std::thread& helper : helpers) helper.join();
  return forecast;
}
