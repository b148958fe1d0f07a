// The signal of the itu model: P.372's noise against values worked by hand from the
// coefficient files, the absorption, REL above the MUF and below the LUF, the low bands by day
// and by night, and REL against power and gain.
#include <gtest/gtest.h>

#include <cmath>

#include "geo/angles.h"
#include "geo/great_circle.h"
#include "propagation/auroral_loss.h"
#include "propagation/itu_signal.h"
#include "propagation/radio_noise.h"
#include "propagation/signal_forecast.h"

namespace {

// Worked by hand from COEFFmmW.txt of the ITU-R's P.372 data: the fakp series at the place, the
// fakabp line, the fam curves at the frequency and the dud polynomials (the method of P.372's
// programs), at the middle of a time block, where no neighbour blends in.
TEST(RadioNoise, AtmosphericNoiseMatchesHandWorkedValues) {
  struct Case {
    int month, block;
    double latitude, eastLongitude, mhz;
    double at1Mhz, median, upper, lower;
  };
  const Case cases[] = {
      {1, 0, 42.36, -71.06, 3.5, 67.338, 54.461, 8.175, 6.491},  // Boston, January, 02 h
      {1, 0, 42.36, -71.06, 14, 67.338, 20.071, 4.354, 3.389},
      {7, 3, 1.3, 103.8, 7, 70.275, 37.860, 12.731, 8.366},      // Singapore, July, 14 h
      {1, 5, -33.9, 151.2, 10.1, 79.241, 45.193, 4.311, 4.308},  // Sydney, January, 22 h (south)
      {4, 2, 60.0, 25.0, 21, 30.302, 10.156, 6.899, 4.780},      // Helsinki, April, 10 h (deciles of 20 MHz)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.latitude);
    const double lat = c.latitude * 3.14159265358979 / 180, lon = c.eastLongitude * 3.14159265358979 / 180;
    EXPECT_NEAR(AtmosphericNoiseAt1Mhz(c.month, c.block, lat, lon), c.at1Mhz, 0.01);
    double blocks[6];
    for (int b = 0; b < 6; ++b) blocks[b] = AtmosphericNoiseAt1Mhz(c.month, b, lat, lon);
    const NoiseFigure noise = AtmosphericNoise(c.month, blocks, lat < 0, 4 * c.block + 2, c.mhz);
    EXPECT_NEAR(noise.median, c.median, 0.01);
    EXPECT_NEAR(noise.upper, c.upper, 0.01);
    EXPECT_NEAR(noise.lower, c.lower, 0.01);
  }
}

// The six blocks made at once from shared sines are each block's own value, bit for bit,
// on both sides of the date line and of the equator and at a pole.
TEST(RadioNoise, AllBlocksAtOnceEqualEachBlockAlone) {
  const double places[][2] = {{0.74, -1.24}, {-0.59, 2.64}, {0.02, 3.14}, {-1.5707963, -3.1}, {1.2, 6.0}};
  for (int month : {1, 6, 11}) {
    for (const auto& place : places) {
      double blocks[6];
      AtmosphericNoiseAt1MhzOfBlocks(month, place[0], place[1], blocks);
      for (int b = 0; b < 6; ++b) {
        EXPECT_EQ(blocks[b], AtmosphericNoiseAt1Mhz(month, b, place[0], place[1]))
            << month << " " << place[0] << " " << b;
      }
    }
  }
}

TEST(RadioNoise, ManMadeAndGalacticLinesAndTheirSum) {
  // Fa = c - d log10(f): residential 72.5 - 27.7 log10(3), city 76.8 - 27.7 log10(14), quiet
  // rural 53.6 - 28.6 log10(7); galactic 52 - 23 log10(20).
  EXPECT_NEAR(ManMadeNoise(NoiseEnvironment::kResidential, 3).median, 59.284, 0.001);
  EXPECT_NEAR(ManMadeNoise(NoiseEnvironment::kCity, 14).median, 45.053, 0.001);
  EXPECT_NEAR(ManMadeNoise(NoiseEnvironment::kQuiet, 7).median, 29.431, 0.001);
  EXPECT_NEAR(GalacticNoise(20).median, 22.076, 0.001);
  // Two equal noises make 3 dB more; a far weaker one adds nothing.
  const NoiseFigure a{40, 6, 4}, none{-1000, 0, 0};
  const NoiseFigure sum = CombineNoise(a, a, none);
  EXPECT_NEAR(sum.median, 43.010, 0.001);
  EXPECT_NEAR(sum.upper, 6, 1e-9);
  EXPECT_NEAR(sum.lower, 4, 1e-9);
  EXPECT_NEAR(CombineNoise(a, none, none).median, 40, 1e-9);
}

SignalPath PathOf(double txLat, double txLonWest, double rxLat, double rxLonWest, int month, float ssn,
                  const Station& station = DefaultStation()) {
  const float tla = DegToRad(float(txLat)), tlo = DegToRad(float(txLonWest));
  const float rla = DegToRad(float(rxLat)), rlo = DegToRad(float(rxLonWest));
  const GreatCirclePath gc = GreatCircle(tla, rla, tlo, rlo);
  const float day = float((month - 1) * 30 + 15);
  return PrepareSignalPath(tla, tlo, gc.distance, gc.bearing, {2025, month, day, ssn}, station);
}

// Boston to Chicago, about 1,370 km: local noon near 17 UTC, midnight near 05 UTC.
SignalPath BostonChicago(const Station& station = DefaultStation()) {
  return PathOf(42.36, 71.06, 41.88, 87.63, 1, 100, station);
}

TEST(ItuSignal, AbsorptionIsHigherByDayAndOnTheLowerBand) {
  const SignalPath path = BostonChicago();
  const SignalHour noon = PrepareSignalHour(path, 17), midnight = PrepareSignalHour(path, 5);
  ASSERT_GT(noon.modeCount, 0);
  ASSERT_GT(midnight.modeCount, 0);
  for (int m = 0; m < noon.modeCount; ++m) {
    EXPECT_GT(ModeAbsorptionDb(path, noon, m, 7), 3 * ModeAbsorptionDb(path, midnight, m, 7)) << m;
    EXPECT_GT(ModeAbsorptionDb(path, noon, m, 3.5), 2 * ModeAbsorptionDb(path, noon, m, 14)) << m;
  }
}

TEST(ItuSignal, ABandAboveTheMufHasLowRelAndOneFarBelowTheLufNoneByDay) {
  const SignalForecast forecast = ComputeSignalForecast(BostonChicago());
  int checked = 0;
  for (const SignalForecastHour& hour : forecast.hours) {
    for (std::size_t b = 0; b < AmateurBands.size(); ++b) {
      if (AmateurBands[b] > 1.3f * hour.muf) {
        EXPECT_LT(hour.bands[b].reliability, 0.1) << AmateurBands[b] << " over " << hour.muf;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 20);
  // At noon 160 m lies far below the LUF.
  const SignalForecastHour& noon = forecast.hours[17];
  ASSERT_TRUE(std::isfinite(noon.luf));
  EXPECT_GT(noon.luf, 3.5f);
  EXPECT_LT(noon.bands[0].reliability, 0.01);
}

TEST(ItuSignal, OneSixtyMetresIsClosedAtNoonAndMayOpenAtMidnight) {
  Station station = DefaultStation();
  station.powerW = 1000;
  station.dipoleHeightM = 20;
  const SignalForecast forecast = ComputeSignalForecast(BostonChicago(station));
  EXPECT_FALSE(IsOpen(forecast.hours[17].bands[0], station)) << forecast.hours[17].bands[0].reliability;
  EXPECT_TRUE(IsOpen(forecast.hours[5].bands[0], station)) << forecast.hours[5].bands[0].reliability;
}

// The open rule at its boundary: a band whose REL equals the reliability is open, one a hair
// below is not, and a band without a mode is never open, whatever its REL says.
TEST(ItuSignal, OpenRuleBoundary) {
  Station station = DefaultStation();
  station.reliability = 0.5;
  struct Case {
    bool hasMode;
    double reliability;
    bool open;
  };
  const Case cases[] = {
      {true, 0.5, true}, {true, 0.5 - 1e-12, false}, {true, 0.99, true}, {false, 0.5, false}, {false, 1, false},
  };
  for (const Case& c : cases) {
    SignalFigures figures;
    figures.hasMode = c.hasMode;
    figures.reliability = c.reliability;
    EXPECT_EQ(IsOpen(figures, station), c.open) << c.hasMode << " " << c.reliability;
  }
}

TEST(ItuSignal, RelRisesWithPowerAndGain) {
  struct Step {
    double powerW, gainDbi;
  };
  const Step steps[] = {{5, 0}, {100, 0}, {100, 6}, {1500, 6}, {1500, 15}};
  double previous = -1;
  for (const Step& step : steps) {
    Station station = DefaultStation();
    station.powerW = step.powerW;
    station.txGainDbi = station.rxGainDbi = step.gainDbi;
    const SignalPath path = BostonChicago(station);
    const SignalFigures figures = EvaluateSignal(path, PrepareSignalHour(path, 20), 7);
    ASSERT_TRUE(figures.hasMode);
    EXPECT_GT(figures.reliability, previous) << step.powerW << " W " << step.gainDbi << " dBi";
    previous = figures.reliability;
  }
}

TEST(ItuSignal, ADipoleGainsMostAtHighAnglesWhenLowAndAtLowAnglesWhenHigh) {
  Station low = DefaultStation(), high = DefaultStation();
  low.dipoleHeightM = 5;
  high.dipoleHeightM = 30;
  const double steep = 60 * 3.14159265358979 / 180, flat = 8 * 3.14159265358979 / 180;
  EXPECT_GT(AntennaGainDbi(low, true, steep, 7), AntennaGainDbi(low, true, flat, 7) + 6);
  EXPECT_GT(AntennaGainDbi(high, true, flat, 14), AntennaGainDbi(low, true, flat, 14) + 6);
  EXPECT_LT(AntennaGainDbi(high, true, steep, 14), 2.15 + 6.1);  // at most the free-space gain and 6 dB
}

TEST(ItuSignal, LongPathsGiveFiguresAndADamagedPathNone) {
  // Seattle to Perth, about 14,500 km: the long-path method.
  const SignalForecast forecast = ComputeSignalForecast(PathOf(47.6, 122.3, -31.95, -115.86, 10, 100));
  ASSERT_TRUE(forecast.valid);
  for (const SignalForecastHour& hour : forecast.hours) {
    for (const SignalFigures& band : hour.bands) {
      ASSERT_TRUE(band.hasMode);
      EXPECT_TRUE(std::isfinite(band.snrDbHz));
      EXPECT_GE(band.reliability, 0);
      EXPECT_LE(band.reliability, 1);
    }
  }
  const SignalPath damaged = PathOf(NAN, 0, 10, 10, 1, 100);
  EXPECT_FALSE(damaged.valid);
  EXPECT_FALSE(EvaluateSignal(damaged, PrepareSignalHour(damaged, 3), 14).hasMode);
  EXPECT_FALSE(ComputeSignalForecast(damaged).valid);
}

// P.533 Table 2 by geomagnetic latitude, season, mid-path local time and hop length.
TEST(AuroralLoss, TheTableByLatitudeSeasonHourAndHop) {
  constexpr double kDegree = 3.14159265358979 / 180;
  struct Case {
    double geomagnetic, latitude;
    int month;
    double localHour, hopKm, loss;
  };
  // At the middles of the cells the table's own values.
  const Case cases[] = {
      {65, 50, 1, 8.5, 1000, 14.0},    // 62.5 ... 67.5 degrees, winter, 07-10 h, up to 2,500 km
      {65, 50, 1, 8.5, 3000, 5.9},     // the same over a longer hop
      {65, 50, 7, 8.5, 1000, 9.0},     // northern summer
      {-65, -50, 1, 8.5, 1000, 9.0},   // southern summer in January
      {80, 70, 4, 23.5, 1000, 3.3},    // 77.5 and more, equinox, 22-01 h
      {45, 40, 12, 14.5, 1000, 0.1},   // 42.5 ... 47.5, winter, 13-16 h
      {42, 40, 12, 14.5, 1000, 0.0},   // below 42.5 degrees: none
      {67.5, 50, 1, 8.5, 1000, 13.4},  // between two rows, half of each
      {65, 50, 1, 10, 1000, 8.8},      // between two columns, half of each
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(AuroralLossDb(c.geomagnetic * kDegree, c.latitude * kDegree, c.month, c.localHour, c.hopKm), c.loss,
                1e-6)
        << c.geomagnetic << " " << c.month << " " << c.localHour;
  }
  // The geomagnetic pole's own place is at 90 degrees (to the rounding of the pole's constants).
  EXPECT_NEAR(GeomagneticLatitudeOf(std::asin(0.9792), 1.2043), 3.14159265358979 / 2, 0.01);
}

}  // namespace
