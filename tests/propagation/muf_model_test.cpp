#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geo/angles.h"
#include "propagation/muf_model.h"
#include "propagation/path_forecast.h"
#include "propagation/propagation_constants.h"
#include "sun/sun_times.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A path of length D (radians) leaving (txDegrees N, txLonDegrees W) on bearingDegrees, on a
// day of the year in `month`, with the receiver in the transmitter's hemisphere.
MufInputs PathInputs(float txDegrees, float txLonDegrees, float pathAngle, float bearingDegrees, float dayOfYear,
                     int month, float hour, float sunspotNumber = 104) {
  const SunPositionValues sun = SunPosition(dayOfYear);
  MufInputs in;
  in.hour = hour;
  in.declination = sun.declination;
  in.equationOfTime = sun.equationOfTime;
  in.txLatitude = DegToRad(txDegrees);
  in.txLongitude = DegToRad(txLonDegrees);
  in.rxLatitude = in.txLatitude;
  in.pathAngle = pathAngle;
  in.bearing = DegToRad(bearingDegrees);
  in.hopCount = CountHops(pathAngle);
  in.sunspotNumber = sunspotNumber;
  const PathFactors factors = ComputePathFactors(month, float(in.hopCount), pathAngle);
  in.pathLengthFactor = factors.pathLengthFactor;
  in.seasonFactor = factors.seasonFactor;
  return in;
}

// 34 N 118 W to 51.5 N 0.1 W, short path, day 75 (March 16), sunspot number 104, high table.
TEST(EvaluateMuf, WorkedPathLosAngelesToLondon) {
  const PathForecast forecast = ComputePathForecast(DegToRad(34), DegToRad(118), DegToRad(51.5f), DegToRad(0.1f),
                                                    /*longPath=*/false, 3, 75, 104, HighFotTable);
  EXPECT_NEAR(forecast.pathAngle, 1.3733806f, 2e-7);
  EXPECT_NEAR(forecast.bearing, 0.5956592f, 2e-7);
  EXPECT_EQ(forecast.hopCount, 3);
  EXPECT_FLOAT_EQ(forecast.factors.pathLengthFactor, 3.5f);
  EXPECT_NEAR(forecast.factors.seasonFactor, 1.0005f, 5e-6);

  struct Hour {
    int hour;
    float muf, fot;
  };
  const Hour hours[] = {{0, 11.4f, 8.8f}, {7, 8.7f, 6.6f}, {15, 29.9f, 23.3f}, {19, 18.7f, 14.8f}};
  for (const Hour& h : hours) {
    EXPECT_NEAR(forecast.muf[h.hour], h.muf, 0.05) << "hour " << h.hour;
    EXPECT_NEAR(forecast.fot[h.hour], h.fot, 0.05) << "hour " << h.hour;
  }
  for (int hour = 0; hour < 24; ++hour) {
    EXPECT_LT(forecast.fot[hour], forecast.muf[hour]) << hour;
    EXPECT_GT(forecast.fot[hour], 0.6f * forecast.muf[hour] - 1e-5f) << hour;
  }
}

TEST(EvaluateMuf, LongPathTurnsTheBearingAndCountsItsOwnHops) {
  const PathForecast forecast = ComputePathForecast(DegToRad(34), DegToRad(118), DegToRad(51.5f), DegToRad(0.1f),
                                                    /*longPath=*/true, 3, 75, 104, HighFotTable);
  EXPECT_NEAR(forecast.pathAngle, 6.2831853 - 1.3733806, 5e-7);
  EXPECT_NEAR(forecast.bearing, 0.5956592 + 3.14159265, 5e-7);
  EXPECT_EQ(forecast.hopCount, 8);
  EXPECT_FLOAT_EQ(forecast.factors.pathLengthFactor, 3.5f);

  const PathForecast samePoint = ComputePathForecast(DegToRad(45), DegToRad(122), DegToRad(45), DegToRad(122),
                                                     /*longPath=*/true, 3, 75, 104, HighFotTable);
  EXPECT_EQ(samePoint.hopCount, 10);
  for (float muf : samePoint.muf) {
    EXPECT_GT(muf, 0.0f);
    EXPECT_LE(muf, 100.0f);
  }
}

// Ends in opposite hemispheres raise every hop by 1.2, an end on the equator by 1.1. The path
// stays at low geomagnetic latitude, where the hop value is proportional to the factor.
TEST(EvaluateMuf, HemisphereFactor) {
  MufInputs in = PathInputs(10, 60, 0.5f, 90, 75, 3, 12, 50);
  const float sameHemisphere = EvaluateMuf(in);
  in.rxLatitude = -in.txLatitude;
  EXPECT_NEAR(EvaluateMuf(in) / sameHemisphere, 1.2, 1e-6);
  in.rxLatitude = 0;
  EXPECT_NEAR(EvaluateMuf(in) / sameHemisphere, 1.1, 1e-6);
}

TEST(EvaluateMuf, CappedAtOneHundred) {
  MufInputs in = PathInputs(10, 60, 0.5f, 90, 75, 3, 12);
  in.pathLengthFactor = 50;  // every hop value far above 100
  EXPECT_EQ(EvaluateMuf(in), 100.0f);
}

// A midpoint where the sun never sets or never rises, reached with the day length still at its
// starting 0, would divide by that day length.
TEST(EvaluateMuf, PolarMidpointWithNoDayLengthYetIsFinite) {
  struct Case {
    float dayOfYear;
    int month;
  };
  for (const Case& c : {Case{172, 6}, Case{355, 12}}) {
    for (int hour = 0; hour < 24; ++hour) {
      const float muf = EvaluateMuf(PathInputs(75, -20, 0.3f, 90, c.dayOfYear, c.month, static_cast<float>(hour)));
      EXPECT_TRUE(std::isfinite(muf)) << "day " << c.dayOfYear << " hour " << hour;
      EXPECT_GT(muf, 0.0f);
    }
  }
}

// Paths due north from about 47 N in June put the second midpoint at about 81.6 N, just inside
// the illumination threshold, where the illumination term came out negative and its square
// root made the MUF undefined.
TEST(EvaluateMuf, NegativeIlluminationNearThresholdIsFinite) {
  for (float latitude = 47.0f; latitude <= 47.5f; latitude += 0.02f) {
    for (int hour = 0; hour < 24; ++hour) {
      const float muf = EvaluateMuf(PathInputs(latitude, 0, 0.8f, 0, 172, 6, float(hour)));
      EXPECT_TRUE(std::isfinite(muf)) << latitude << " N, hour " << hour;
    }
  }
}

TEST(EvaluateMuf, NonFiniteInputGivesNaN) {
  float MufInputs::*const fields[] = {
      &MufInputs::hour,          &MufInputs::declination,      &MufInputs::equationOfTime, &MufInputs::txLatitude,
      &MufInputs::txLongitude,   &MufInputs::rxLatitude,       &MufInputs::pathAngle,      &MufInputs::bearing,
      &MufInputs::sunspotNumber, &MufInputs::pathLengthFactor, &MufInputs::seasonFactor};
  const MufInputs good = PathInputs(34, 118, 1.3733806f, 34.13f, 75, 3, 15);
  ASSERT_TRUE(std::isfinite(EvaluateMuf(good)));
  for (float MufInputs::*field : fields) {
    for (float bad : {kNaN, kInf, -kInf}) {
      MufInputs in = good;
      in.*field = bad;
      EXPECT_TRUE(std::isnan(EvaluateMuf(in)));
    }
  }
}

TEST(EvaluateMuf, OutOfRangeInputIsDefined) {
  const MufInputs good = PathInputs(34, 118, 1.3733806f, 34.13f, 75, 3, 15);

  // A hop count outside 1 ... 10 is held inside it, so a corrupt count cannot stall the loop.
  MufInputs in = good;
  in.hopCount = 10;
  const float tenHops = EvaluateMuf(in);
  in.hopCount = 2'000'000'000;
  EXPECT_EQ(EvaluateMuf(in), tenHops);
  in.hopCount = 1;
  const float oneHop = EvaluateMuf(in);
  for (int hops : {0, -5}) {
    in.hopCount = hops;
    EXPECT_EQ(EvaluateMuf(in), oneHop) << hops;
  }

  // Finite values far outside their ranges still give a value of at most 100.
  float MufInputs::*const fields[] = {&MufInputs::txLatitude, &MufInputs::txLongitude, &MufInputs::pathAngle,
                                      &MufInputs::bearing,    &MufInputs::hour,        &MufInputs::declination};
  for (float MufInputs::*field : fields) {
    for (float bad : {5.0f, -1e30f, 3e38f}) {
      in = good;
      in.*field = bad;
      const float muf = EvaluateMuf(in);
      EXPECT_TRUE(std::isnan(muf) || (muf > 0.0f && muf <= 100.0f)) << bad << " gives " << muf;
    }
  }

  // A negative sunspot number leaves no real core term: NaN, not a made-up figure.
  in = good;
  in.sunspotNumber = -1e30f;
  EXPECT_TRUE(std::isnan(EvaluateMuf(in)));
}

TEST(ComputeFot, MufTimesRatio) {
  const FotRows rows = SelectFotRows(DegToRad(45), DegToRad(45), 1);
  EXPECT_NEAR(ComputeFot(20, 14, rows, HighFotTable), 20 * 0.87, 1e-4);
  EXPECT_TRUE(std::isnan(ComputeFot(kNaN, 14, rows, HighFotTable)));
}

}  // namespace
