// Speed of the coverage grid: a world grid of REL and SNR from Boston in March at sunspot
// number 104, the default station, one hour of the nine bands or of one band on one core, and
// 24 hours of the nine bands on every core.
#include <benchmark/benchmark.h>

#include <thread>

#include "geo/angles.h"
#include "propagation/coverage_grid.h"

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

}  // namespace
