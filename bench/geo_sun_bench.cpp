// Speed of the great-circle path and the sunrise computation, each called once per hop
// midpoint and hour by the forecasts.
#include <benchmark/benchmark.h>

#include "geo/angles.h"
#include "geo/great_circle.h"
#include "sun/sun_times.h"

namespace {

void BM_GreatCircle(benchmark::State& state) {
  float lat1 = DegToRad(40), lon1 = DegToRad(75);
  float lat2 = DegToRad(51.5f), lon2 = DegToRad(.1f);
  for (auto _ : state) {
    benchmark::DoNotOptimize(lat1);
    benchmark::DoNotOptimize(lon2);
    GreatCirclePath p = GreatCircle(lat1, lat2, lon1, lon2);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_GreatCircle);

void BM_SunTimes(benchmark::State& state) {
  const SunPositionValues sp = SunPosition(172);
  float lat = DegToRad(40), lon = DegToRad(75);
  float rise = 0, set = 0, length = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lat);
    SunTimesOutcome o = SunTimes(lat, lon, sp, rise, set, length);
    benchmark::DoNotOptimize(o);
    benchmark::DoNotOptimize(rise);
    benchmark::DoNotOptimize(set);
  }
}
BENCHMARK(BM_SunTimes);

void BM_SunPositionAndTimes(benchmark::State& state) {
  float day = 172, lat = DegToRad(40), lon = DegToRad(75);
  float rise = 0, set = 0, length = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(day);
    const SunPositionValues sp = SunPosition(day);
    SunTimesOutcome o = SunTimes(lat, lon, sp, rise, set, length);
    benchmark::DoNotOptimize(o);
    benchmark::DoNotOptimize(rise);
  }
}
BENCHMARK(BM_SunPositionAndTimes);

}  // namespace
