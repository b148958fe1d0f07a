// Speed of the two sun tables: both gray-line lists over a full database, and a month's
// sunrise-sunset table.
#include <benchmark/benchmark.h>

#include <vector>

#include "geo/angles.h"
#include "sun/gray_line.h"
#include "sun/sunrise_table_lines.h"

namespace {

// 450 entries spread over the globe (degrees, west positive), as a full database holds.
std::vector<GrayLinePlace> FullDatabase() {
  std::vector<GrayLinePlace> places;
  for (int i = 1; i <= 450; ++i) {
    const float latitude = static_cast<float>(i * 37 % 150) - 75;
    const float longitude = static_cast<float>(i * 113 % 360) - 180;
    places.push_back({static_cast<std::int16_t>(i), latitude, longitude});
  }
  return places;
}

void BM_GrayLineLists450(benchmark::State& state) {
  const std::vector<GrayLinePlace> places = FullDatabase();
  float latitude = DegToRad(40), longitude = DegToRad(75);
  for (auto _ : state) {
    benchmark::DoNotOptimize(latitude);
    GrayLineLists lists = ComputeGrayLineLists(latitude, longitude, 172, places);
    benchmark::DoNotOptimize(lists);
  }
}
BENCHMARK(BM_GrayLineLists450)->Unit(benchmark::kMicrosecond);

void BM_SunriseTableMonth(benchmark::State& state) {
  float latitude = DegToRad(40), longitude = DegToRad(75);
  for (auto _ : state) {
    benchmark::DoNotOptimize(latitude);
    std::vector<SunriseTableDay> days = ComputeSunriseTable("May", 120, 31, latitude, longitude);
    benchmark::DoNotOptimize(days);
  }
}
BENCHMARK(BM_SunriseTableMonth)->Unit(benchmark::kMicrosecond);

}  // namespace
