// Speed of the itu model's signal: a 24-hour forecast of the nine bands and a 36-bearing radial
// of one band.
#include <benchmark/benchmark.h>

#include "geo/angles.h"
#include "propagation/signal_forecast.h"

namespace {

// March 16 (day 75) of 2027 at sunspot number 104.
ReportPlace At(float latitude, float longitude) {
  ReportPlace place;
  place.latitude = latitude;
  place.longitude = longitude;
  return place;
}

ForecastConditions March2027() { return {{ForecastModel::itu, 2027}, {3, 16, 75}, {"150", 104}}; }

// Los Angeles to London (8,750 km: both signal methods and their blend) and Boston to Tokyo
// (10,800 km: the long-path method), in March at sunspot number 104, the default station.
void BM_SignalForecast24Hours9Bands(benchmark::State& state) {
  const bool farther = state.range(0) == 1;
  float txLatitude = DegToRad(farther ? 42.36f : 34);
  for (auto _ : state) {
    benchmark::DoNotOptimize(txLatitude);
    const PathForecastRequest request =
        farther ? PathForecastRequest{At(txLatitude, DegToRad(71.06f)), At(DegToRad(35.68f), DegToRad(-139.69f)), false,
                                      March2027()}
                : PathForecastRequest{At(txLatitude, DegToRad(118)), At(DegToRad(51.5f), DegToRad(0.1f)), false,
                                      March2027()};
    benchmark::DoNotOptimize(ComputePathSignal(request, DefaultStation()));
  }
}
BENCHMARK(BM_SignalForecast24Hours9Bands)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 36 paths of 2 x 36 degrees (8,000 km) around 40 N 75 W at 15 UTC on 20 m.
void BM_SignalRadial36Bearings(benchmark::State& state) {
  float centreLatitude = DegToRad(40);
  for (auto _ : state) {
    benchmark::DoNotOptimize(centreLatitude);
    const RadialRequest request{At(centreLatitude, DegToRad(75)), 2, 15, March2027()};
    benchmark::DoNotOptimize(ComputeRadialSignal(request, DegToRad(72), 14, DefaultStation()));
  }
}
BENCHMARK(BM_SignalRadial36Bearings)->Unit(benchmark::kMicrosecond);

}  // namespace
