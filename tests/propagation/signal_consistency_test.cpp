// The signal forecast's consistency from hour to hour and from one method to the next: a band
// the MUF has left is never stronger than when the MUF was above it, the SNR moves smoothly
// between quarter hours while the band stays under the MUF, and the short-path and long-path
// methods meet without a step at 7,000 and 9,000 km.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "geo/angles.h"
#include "geo/great_circle.h"
#include "propagation/amateur_bands.h"
#include "propagation/itu_signal.h"

namespace {

struct Circuit {
  const char* name;
  double txLat, txLonWest, rxLat, rxLonWest;
};

// From 1,900 km to 17,000 km: short paths, the blend between 7,000 and 9,000 km, long paths,
// across the equator and near the auroral zone.
constexpr Circuit kCircuits[] = {
    {"Berlin-Madrid", 52.52, -13.40, 40.42, 3.70},          {"New York-London", 40.71, 74.01, 51.51, 0.13},
    {"Boston-Moscow", 42.36, 71.06, 55.75, -37.62},         {"Johannesburg-Rio", -26.20, -28.05, -22.91, 43.17},
    {"London-Tokyo", 51.51, 0.13, 35.68, -139.76},          {"Boston-Tokyo", 42.36, 71.06, 35.68, -139.76},
    {"Los Angeles-Sydney", 34.05, 118.24, -33.87, -151.21}, {"London-Sydney", 51.51, 0.13, -33.87, -151.21},
};
constexpr int kMonths[] = {1, 4, 7, 10};
constexpr float kSunspotNumbers[] = {20, 120};

SignalPath PathOf(const Circuit& c, int month, float ssn) {
  const float tla = DegToRad(float(c.txLat)), tlo = DegToRad(float(c.txLonWest));
  const float rla = DegToRad(float(c.rxLat)), rlo = DegToRad(float(c.rxLonWest));
  const GreatCirclePath gc = GreatCircle(tla, rla, tlo, rlo);
  const float day = float((month - 1) * 30 + 15);
  return PrepareSignalPath(tla, tlo, gc.distance, gc.bearing, {2025, month, day, ssn}, DefaultStation());
}

struct Sample {
  double muf = 0;
  SignalFigures figures;
};

// The bands' figures and the shown MUF at an hour.
std::vector<Sample> SamplesAt(const SignalPath& path, float utc) {
  const SignalHour hour = PrepareSignalHour(path, utc);
  std::vector<Sample> bands;
  for (float band : AmateurBands) bands.push_back({double(hour.muf.muf), EvaluateSignal(path, hour, band)});
  return bands;
}

TEST(SignalConsistency, ABandTheMufHasLeftIsNeverStrongerThanWhenBelowIt) {
  for (const Circuit& c : kCircuits) {
    for (int month : kMonths) {
      for (float ssn : kSunspotNumbers) {
        const SignalPath path = PathOf(c, month, ssn);
        std::vector<std::vector<Sample>> hours;
        for (int h = 0; h < 24; ++h) hours.push_back(SamplesAt(path, float(h)));
        for (int h = 0; h < 24; ++h) {
          for (int next : {(h + 1) % 24, (h + 23) % 24}) {
            for (std::size_t b = 0; b < AmateurBands.size(); ++b) {
              const Sample& above = hours[std::size_t(h)][b];
              const Sample& below = hours[std::size_t(next)][b];
              const double f = AmateurBands[b];
              if (f < 1.25 * above.muf || f > below.muf || !below.figures.hasMode) continue;
              SCOPED_TRACE(std::string(c.name) + " month " + std::to_string(month) + " SSN " +
                           std::to_string(int(ssn)) + " " + std::to_string(h) + " UTC against " + std::to_string(next) +
                           " UTC, " + std::to_string(f) + " MHz");
              if (!above.figures.hasMode) continue;
              EXPECT_LT(above.figures.snrDbHz, below.figures.snrDbHz);
              EXPECT_LE(above.figures.reliability, below.figures.reliability);
            }
          }
        }
      }
    }
  }
}

// From 7 MHz up, while a band stays under 0.9 of the MUF and within reach of a mode's required
// SNR, its SNR changes by at most 13 dB from one quarter hour to the next. (The largest steps
// left are the long-path method's fall below its lower reference frequency as the sun rises
// over a penetration point, and the E layer's screening of the F2 modes.)
TEST(SignalConsistency, TheSnrMovesSmoothlyBetweenQuarterHoursUnderTheMuf) {
  for (const Circuit& c : kCircuits) {
    double worst = 0;
    for (int month : kMonths) {
      for (float ssn : kSunspotNumbers) {
        const SignalPath path = PathOf(c, month, ssn);
        std::vector<std::vector<Sample>> day;
        for (int q = 0; q < 96; ++q) day.push_back(SamplesAt(path, float(q) / 4));
        for (int q = 0; q < 96; ++q) {
          for (std::size_t b = 0; b < AmateurBands.size(); ++b) {
            const Sample& a = day[std::size_t(q)][b];
            const Sample& n = day[std::size_t((q + 1) % 96)][b];
            const double f = AmateurBands[b];
            if (f < 7 || !a.figures.hasMode || !n.figures.hasMode) continue;
            if (f > 0.9 * a.muf || f > 0.9 * n.muf) continue;
            if (std::max(a.figures.snrDbHz, n.figures.snrDbHz) < 0) continue;
            const double step = std::fabs(a.figures.snrDbHz - n.figures.snrDbHz);
            worst = std::max(worst, step);
            EXPECT_LE(step, 13) << c.name << " month " << month << " SSN " << ssn << " at " << q / 4.0 << " UTC, " << f
                                << " MHz";
          }
        }
      }
    }
    std::printf("%s: the largest quarter-hour step under the MUF %.1f dB\n", c.name, worst);
  }
}

// The short-path method up to 7,000 km, the blend to 9,000 km and the long-path method beyond
// meet without a step: across each length (20 km either side) the SNR of a band under the MUF
// changes by no more than over the 40 km before or after it, and 1.5 dB.
TEST(SignalConsistency, TheMethodsMeetWithoutAStepAt7000And9000Km) {
  const float tla = DegToRad(42.36f), tlo = DegToRad(71.06f);
  for (double km : {7000.0, 9000.0}) {
    for (float bearingDeg : {30.0f, 120.0f, 330.0f}) {
      for (int month : kMonths) {
        const ItuConditions conditions{2025, month, float((month - 1) * 30 + 15), 100};
        std::vector<SignalPath> paths;
        for (double offset : {-60.0, -20.0, 20.0, 60.0}) {
          paths.push_back(PrepareSignalPath(tla, tlo, float((km + offset) / 6371), DegToRad(bearingDeg), conditions,
                                            DefaultStation()));
        }
        for (int h = 0; h < 24; ++h) {
          std::vector<std::vector<Sample>> at;
          for (const SignalPath& path : paths) at.push_back(SamplesAt(path, float(h)));
          for (std::size_t i = 0; i < AmateurBands.size(); ++i) {
            const double f = AmateurBands[i];
            bool usable = true;
            for (const auto& samples : at) usable = usable && samples[i].figures.hasMode && f <= 0.9 * samples[i].muf;
            if (!usable || std::max(at[1][i].figures.snrDbHz, at[2][i].figures.snrDbHz) < 0) continue;
            const auto step = [&](std::size_t a, std::size_t b) {
              return std::fabs(at[a][i].figures.snrDbHz - at[b][i].figures.snrDbHz);
            };
            EXPECT_LE(step(1, 2), std::max(step(0, 1), step(2, 3)) + 1.5)
                << km << " km, bearing " << bearingDeg << ", month " << month << ", " << h << " UTC, " << f << " MHz";
          }
        }
      }
    }
  }
}

}  // namespace
