// The two maps of tarvolin-calc at their default sizes, from reading the pictures to the SVG text
// (the file write is left out: it is the disk's time, not the map's).
#include <benchmark/benchmark.h>

#include "calc/azimuthal_map.h"
#include "calc/svg_raster.h"
#include "calc/world_map.h"
#include "geo/angles.h"

namespace {

constexpr const char* kPictures = "/usr/share/xplanet/images";

MapScene EquinoxScene(bool withPath) {
  MapScene scene;
  scene.subsolar = SubsolarPoint(SunPosition(79), 12);
  AddSunLines(scene);
  if (withPath) {
    MapPath path;
    path.from = {DegToRad(40), DegToRad(75)};
    path.to = {DegToRad(51.5f), DegToRad(.1f)};
    path.strokes = GreatCircleStrokes(path.from, path.to, false);
    scene.path = path;
  }
  return scene;
}

MapPictures Pictures(benchmark::State& state, int width) {
  MapPictures pictures = PlainPictures();
  std::string message;
  if (!LoadMapPictures(kPictures, width, pictures, message)) state.SkipWithError(message.c_str());
  return pictures;
}

void BM_WorldMap1024(benchmark::State& state) {
  for (auto _ : state) {
    const MapPictures pictures = Pictures(state, 1024);
    benchmark::DoNotOptimize(DrawWorldMap(EquinoxScene(true), pictures, 1024));
  }
}
BENCHMARK(BM_WorldMap1024)->Unit(benchmark::kMillisecond);

// The same document drawn as PNG by librsvg and cairo, as --png writes it.
void BM_WorldMap1024AsPng(benchmark::State& state) {
  const MapPictures pictures = Pictures(state, 1024);
  const DrawnMap map = DrawWorldMap(EquinoxScene(true), pictures, 1024);
  for (auto _ : state) benchmark::DoNotOptimize(RasteriseSvg(map.svg));
}
BENCHMARK(BM_WorldMap1024AsPng)->Unit(benchmark::kMillisecond);

void BM_AzimuthalMap720(benchmark::State& state) {
  for (auto _ : state) {
    const MapPictures pictures = Pictures(state, 720);
    benchmark::DoNotOptimize(
        DrawAzimuthalMap(EquinoxScene(true), pictures, {DegToRad(40), DegToRad(75)}, DistanceUnit::kStatuteMiles, 720));
  }
}
BENCHMARK(BM_AzimuthalMap720)->Unit(benchmark::kMillisecond);

void BM_AzimuthalMap720WithoutPictures(benchmark::State& state) {
  const MapPictures pictures = PlainPictures();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        DrawAzimuthalMap(EquinoxScene(true), pictures, {DegToRad(40), DegToRad(75)}, DistanceUnit::kStatuteMiles, 720));
  }
}
BENCHMARK(BM_AzimuthalMap720WithoutPictures)->Unit(benchmark::kMillisecond);

}  // namespace
