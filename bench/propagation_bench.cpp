// Speed of the MUF model and of the two forecasts built on it.
#include <benchmark/benchmark.h>

#include "geo/angles.h"
#include "geo/great_circle.h"
#include "propagation/muf_model.h"
#include "propagation/path_forecast.h"
#include "propagation/radial_forecast.h"
#include "sun/sun_times.h"

namespace {

// 34 N 118 W towards 51.5 N 0.1 W on day 75 (March), sunspot number 104, over `hops` hops.
MufInputs WorkedPath(float pathAngle, int hops) {
  const SunPositionValues sun = SunPosition(75);
  const GreatCirclePath path = GreatCircle(DegToRad(34), DegToRad(51.5f), DegToRad(118), DegToRad(0.1f));
  MufInputs in;
  in.hour = 15;
  in.declination = sun.declination;
  in.equationOfTime = sun.equationOfTime;
  in.txLatitude = DegToRad(34);
  in.txLongitude = DegToRad(118);
  in.rxLatitude = DegToRad(51.5f);
  in.pathAngle = pathAngle;
  in.bearing = path.bearing;
  in.hopCount = hops;
  in.sunspotNumber = 104;
  const PathFactors factors = ComputePathFactors(3, float(hops), pathAngle);
  in.pathLengthFactor = factors.pathLengthFactor;
  in.seasonFactor = factors.seasonFactor;
  return in;
}

void BM_EvaluateMufOneHop(benchmark::State& state) {
  MufInputs in = WorkedPath(0.5f, 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    benchmark::DoNotOptimize(EvaluateMuf(in));
  }
}
BENCHMARK(BM_EvaluateMufOneHop);

void BM_EvaluateMufTenHops(benchmark::State& state) {
  MufInputs in = WorkedPath(6.2831853f - 0.5f, 10);
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    benchmark::DoNotOptimize(EvaluateMuf(in));
  }
}
BENCHMARK(BM_EvaluateMufTenHops);

void BM_PathForecast24Hours(benchmark::State& state) {
  float txLatitude = DegToRad(34);
  for (auto _ : state) {
    benchmark::DoNotOptimize(txLatitude);
    benchmark::DoNotOptimize(ComputePathForecast(txLatitude, DegToRad(118), DegToRad(51.5f), DegToRad(0.1f), false, 3,
                                                 75, 104, HighFotTable));
  }
}
BENCHMARK(BM_PathForecast24Hours)->Unit(benchmark::kMicrosecond);

void BM_RadialForecast36Bearings(benchmark::State& state) {
  float centreLatitude = DegToRad(40);
  for (auto _ : state) {
    benchmark::DoNotOptimize(centreLatitude);
    benchmark::DoNotOptimize(ComputeRadialForecast(centreLatitude, DegToRad(75), 2.5f, 15, 3, 75, 104, HighFotTable));
  }
}
BENCHMARK(BM_RadialForecast36Bearings)->Unit(benchmark::kMicrosecond);

// The second model: the same worked path (two control points) and a 2.5-hop radial forecast.
void BM_ItuPathForecast24Hours(benchmark::State& state) {
  float txLatitude = DegToRad(34);
  for (auto _ : state) {
    benchmark::DoNotOptimize(txLatitude);
    benchmark::DoNotOptimize(ComputePathForecast({ForecastModel::itu, 2023}, txLatitude, DegToRad(118), DegToRad(51.5f),
                                                 DegToRad(0.1f), false, 3, 75, 104, HighFotTable));
  }
}
BENCHMARK(BM_ItuPathForecast24Hours)->Unit(benchmark::kMicrosecond);

// 40 N 75 W to London, about 5,600 km: the hop modes and the long-path rule both run.
void BM_ItuPathForecast24HoursInTheBlend(benchmark::State& state) {
  float txLatitude = DegToRad(40);
  for (auto _ : state) {
    benchmark::DoNotOptimize(txLatitude);
    benchmark::DoNotOptimize(ComputePathForecast({ForecastModel::itu, 2023}, txLatitude, DegToRad(75), DegToRad(51.5f),
                                                 DegToRad(0.1f), false, 3, 75, 104, HighFotTable));
  }
}
BENCHMARK(BM_ItuPathForecast24HoursInTheBlend)->Unit(benchmark::kMicrosecond);

void BM_ItuRadialForecast36Bearings(benchmark::State& state) {
  float centreLatitude = DegToRad(40);
  for (auto _ : state) {
    benchmark::DoNotOptimize(centreLatitude);
    benchmark::DoNotOptimize(ComputeRadialForecast({ForecastModel::itu, 2023}, centreLatitude, DegToRad(75), 2.5f, 15,
                                                   3, 75, 104, HighFotTable));
  }
}
BENCHMARK(BM_ItuRadialForecast36Bearings)->Unit(benchmark::kMicrosecond);

}  // namespace
