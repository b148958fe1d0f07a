// Speed of the coverage grid: a world grid of REL and SNR from Boston in March at sunspot
// number 104, the default station, one hour of the nine bands or of one band on one core, and
// 24 hours of the nine bands on every core.
#include <benchmark/benchmark.h>

#include <thread>

#include "geo/angles.h"
#include "propagation/coverage_chart.h"
#include "propagation/coverage_grid.h"
#include "sun/sun_times.h"

namespace {

CoverageRequest BostonInMarch() {
  CoverageRequest request;
  request.txLatitude = DegToRad(42.36f);
  request.txLongitude = DegToRad(71.06f);
  request.conditions = {2027, 3, 75, 104};
  request.station = DefaultStation();
  return request;
}

std::vector<int> FirstBands(int count) {
  std::vector<int> bands;
  for (int b = 0; b < count; ++b) bands.push_back(b);
  return bands;
}

// Arguments: the step in tenths of a degree, the number of bands.
void BM_CoverageOneHourOneCore(benchmark::State& state) {
  const CoverageRequest request = BostonInMarch();
  const CoverageGrid grid = MakeCoverageGrid(double(state.range(0)) / 10);
  const std::vector<int> bands = FirstBands(int(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(ComputeCoverage(request, grid, {15}, bands, 1));
  state.counters["points"] = double(grid.PointCount());
}
BENCHMARK(BM_CoverageOneHourOneCore)
    ->Args({20, 9})
    ->Args({20, 1})
    ->Args({10, 9})
    ->Args({40, 9})
    ->Unit(benchmark::kMillisecond);

// Arguments: the step in tenths of a degree; 24 hours of the nine bands on every core.
void BM_Coverage24HoursAllCores(benchmark::State& state) {
  const CoverageRequest request = BostonInMarch();
  const CoverageGrid grid = MakeCoverageGrid(double(state.range(0)) / 10);
  std::vector<float> hours;
  for (int h = 0; h < 24; ++h) hours.push_back(float(h));
  const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
  for (auto _ : state) benchmark::DoNotOptimize(ComputeCoverage(request, grid, hours, FirstBands(9), cores));
  state.counters["threads"] = cores;
}
BENCHMARK(BM_Coverage24HoursAllCores)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// The screen's map: (M) and an hour key compute that hour's nine bands on a 5 degree grid on
// every core (argument: the threads; 0 for every core); every key builds one page.
void BM_CoverageScreenMapHourKey(benchmark::State& state) {
  const CoverageRequest request = BostonInMarch();
  const int cores = state.range(0) > 0 ? int(state.range(0)) : int(std::max(1u, std::thread::hardware_concurrency()));
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeCoverage(request, MakeCoverageGrid(5), {15}, FirstBands(9), cores));
  }
}
BENCHMARK(BM_CoverageScreenMapHourKey)->Arg(0)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CoverageScreenMapStepKey(benchmark::State& state) {
  const CoverageRequest request = BostonInMarch();
  const CoverageForecast forecast = ComputeCoverage(request, MakeCoverageGrid(5), {15}, FirstBands(9), 4);
  const GeoPoint subsolar = SubsolarPoint(SunPosition(75), 15);
  for (auto _ : state) {
    benchmark::DoNotOptimize(CoverageChartPage(forecast, 0, 4, request.station, subsolar,
                                               {request.txLatitude, request.txLongitude},
                                               {"42.36 N., 71.06 W.", "Mar 16, 2027", 15}));
  }
}
BENCHMARK(BM_CoverageScreenMapStepKey)->Unit(benchmark::kMicrosecond);

}  // namespace
