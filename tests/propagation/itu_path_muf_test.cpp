// The second forecast model over whole paths: control points, the path MUF and FOT, and the
// paths that are hard to compute (poles, antipodes, zero length).
#include <gtest/gtest.h>

#include <cmath>

#include "geo/angles.h"
#include "geo/geo_constants.h"
#include "geo/great_circle.h"
#include "propagation/basic_muf.h"
#include "propagation/e_layer.h"
#include "propagation/itu_constants.h"
#include "propagation/itu_path_muf.h"
#include "propagation/path_forecast.h"
#include "propagation/radial_forecast.h"
#include "propagation/solar_activity.h"
#include "sun/sun_altitude.h"

namespace {

const ItuConditions kApril2023{2023, 4, 105, 100};

// Distance from a point to a control point along the sphere, km.
double KmBetween(float lat1, float lon1, float lat2, float lon2) {
  return double(GreatCircle(lat1, lat2, lon1, lon2).distance) * itu::kEarthRadiusKm;
}

// The F2 values the path uses at one control point and hour, from the parts.
struct ControlPointValues {
  F2LayerValues layer;
  F2HopTerms terms;
};
ControlPointValues ValuesAt(const ItuControlPoint& cp, float hour, const ItuConditions& when = kApril2023) {
  const SunPositionValues sun = SunPosition(when.dayOfYear);
  const double zenith = geo::kHalfPi - double(SunAltitude(SubsolarPoint(sun, hour), {cp.latitude, cp.longitude}));
  const double foE = CriticalFrequencyE(cp.latitude, sun.declination, zenith, FluxFromSunspot(when.sunspotNumber));
  ControlPointValues values;
  values.layer = EvaluateF2Layer(cp.place, when.month, when.sunspotNumber, hour);
  values.terms = ComputeF2HopTerms(values.layer.m3000, values.layer.foF2, foE);
  return values;
}

TEST(ItuPath, AThousandKilometrePathHasItsMidpointAsItsOneControlPoint) {
  // 52 N 0 E eastward along the parallel's great circle for 1,000 km.
  const float txLat = DegToRad(52), txLon = 0;
  const float angle = float(1000 / itu::kEarthRadiusKm);
  const ItuPath path = PrepareItuPath(txLat, txLon, angle, DegToRad(90), kApril2023);
  ASSERT_TRUE(path.valid);
  EXPECT_NEAR(path.lengthKm, 1000, 0.01);
  const ItuHopMode& oneHop = path.modes[0];
  ASSERT_EQ(oneHop.hops, 1);
  ASSERT_EQ(oneHop.pointCount, 1);
  EXPECT_NEAR(KmBetween(txLat, txLon, oneHop.points[0].latitude, oneHop.points[0].longitude), 500, 0.5);
  EXPECT_EQ(path.eHopCount, 1);
  EXPECT_EQ(path.longPathWeight, 0);
  // The MUF is the F2 basic MUF of a 1,000 km hop at the midpoint, or the E layer's if higher.
  for (float hour : {0.0f, 12.0f}) {
    const ControlPointValues v = ValuesAt(oneHop.points[0], hour);
    const ItuHourValues values = EvaluateItuPathAtHour(path, hour);
    EXPECT_EQ(values.f2Hops, 1);
    EXPECT_NEAR(values.f2Muf, BasicMufF2(v.terms, v.layer.foF2, oneHop.points[0].gyrofrequency, 1000), 1e-4) << hour;
    EXPECT_EQ(values.muf, std::max(values.f2Muf, values.eMuf));
    EXPECT_FLOAT_EQ(values.fot, values.muf * 0.8f);  // the FOT is 0.8 of the MUF
  }
  // By day the E layer has an MUF of its own, at night hardly any.
  EXPECT_GT(EvaluateItuPathAtHour(path, 12).eMuf, 2 * EvaluateItuPathAtHour(path, 0).eMuf);
}

TEST(ItuPath, ATwelveThousandKilometrePathTakesTheLowerOfItsTwoEndPoints) {
  const float txLat = DegToRad(40), txLon = DegToRad(75);
  const float angle = float(12000 / itu::kEarthRadiusKm);
  const float bearing = DegToRad(60);
  const ItuPath path = PrepareItuPath(txLat, txLon, angle, bearing, kApril2023);
  EXPECT_EQ(CountItuHops(path.lengthKm), 3);
  // Wholly the long-path rule, at points 2,000 km from each end; no hop mode, no E mode.
  const GeoPoint rx = DestinationPoint(txLat, txLon, angle, bearing);
  EXPECT_NEAR(KmBetween(txLat, txLon, path.longPoints[0].latitude, path.longPoints[0].longitude), 2000, 1);
  EXPECT_NEAR(KmBetween(rx.latitude, rx.longitude, path.longPoints[1].latitude, path.longPoints[1].longitude), 2000, 1);
  EXPECT_EQ(path.modeCount, 0);
  EXPECT_EQ(path.eHopCount, 0);
  EXPECT_EQ(path.longPathWeight, 1);
  for (float hour : {3.0f, 15.0f}) {
    const ControlPointValues a = ValuesAt(path.longPoints[0], hour);
    const ControlPointValues b = ValuesAt(path.longPoints[1], hour);
    const double expected = std::min(1.1 * a.layer.foF2 * a.layer.m3000, 1.1 * b.layer.foF2 * b.layer.m3000);
    const ItuHourValues values = EvaluateItuPathAtHour(path, hour);
    EXPECT_NEAR(values.muf, expected, 1e-4) << hour;
    EXPECT_EQ(values.eMuf, 0);
    EXPECT_EQ(values.f2Hops, 0);
  }
}

// The lower of the points' basic MUFs of a hop of hopKm.
double LowerHopMuf(const ItuHopMode& mode, float hour, double hopKm, const ItuConditions& when = kApril2023) {
  double muf = 1e9;
  for (int i = 0; i < mode.pointCount; ++i) {
    const ItuControlPoint& cp = mode.points[std::size_t(i)];
    const ControlPointValues v = ValuesAt(cp, hour, when);
    muf = std::min(muf, BasicMufF2(v.terms, v.layer.foF2, cp.gyrofrequency, hopKm));
  }
  return muf;
}

TEST(ItuPath, ATwoHopPathTakesTheMufOfItsOwnHopNotOfTheLongestHop) {
  // 4,114 km: two hops of 2,057 km, read 2,000 km from each end. By day MUF(dmax) stands
  // several MHz higher than the MUF of the path's own hop.
  const float txLat = DegToRad(50), txLon = DegToRad(-10);
  const float angle = float(4114 / itu::kEarthRadiusKm);
  const float bearing = DegToRad(120);
  const ItuPath path = PrepareItuPath(txLat, txLon, angle, bearing, kApril2023);
  const ItuHopMode& twoHops = path.modes[0];
  ASSERT_EQ(twoHops.hops, 2);
  ASSERT_EQ(twoHops.pointCount, 2);
  EXPECT_NEAR(twoHops.hopKm, 2057, 0.5);
  const GeoPoint rx = DestinationPoint(txLat, txLon, angle, bearing);
  EXPECT_NEAR(KmBetween(txLat, txLon, twoHops.points[0].latitude, twoHops.points[0].longitude), 2000, 1);
  EXPECT_NEAR(KmBetween(rx.latitude, rx.longitude, twoHops.points[1].latitude, twoHops.points[1].longitude), 2000, 1);
  const double w = path.longPathWeight;
  EXPECT_NEAR(w, (4114.0 - 4000) / 2000, 1e-3);
  for (float hour : {2.0f, 11.0f}) {
    const ItuHourValues values = EvaluateItuPathAtHour(path, hour);
    EXPECT_EQ(values.f2Hops, 2) << hour;
    double longMuf = 1e9;
    for (const ItuControlPoint& cp : path.longPoints) {
      const ControlPointValues v = ValuesAt(cp, hour);
      longMuf = std::min(longMuf, 1.1 * v.layer.foF2 * v.layer.m3000);
    }
    const double ownHop = LowerHopMuf(twoHops, hour, 2057);
    EXPECT_NEAR(values.f2Muf, (1 - w) * ownHop + w * longMuf, 1e-3) << hour;
    if (hour == 11.0f) {
      EXPECT_GT(LowerHopMuf(twoHops, hour, 4000) - ownHop, 3);
    }
  }
}

TEST(ItuPath, WhenTheLayerCarriesNoHopAsLongAsThePathAnotherHopIsTaken) {
  // 3,900 km from 40 S 40 W at noon in a southern winter at sunspot number 0: dmax falls below
  // 3,900 km at the midpoint, so the path goes in two hops of 1,950 km.
  const ItuConditions july{2023, 7, 196, 0};
  const float angle = float(3900 / itu::kEarthRadiusKm);
  const ItuPath path = PrepareItuPath(DegToRad(-40), DegToRad(40), angle, DegToRad(30), july);
  const float hour = 11;
  ASSERT_EQ(path.modes[0].hops, 1);
  ASSERT_EQ(path.modes[1].hops, 2);
  EXPECT_LT(ValuesAt(path.modes[0].points[0], hour, july).terms.dmax, 3900);
  const ItuHourValues values = EvaluateItuPathAtHour(path, hour);
  EXPECT_EQ(values.f2Hops, 2);
  EXPECT_NEAR(values.f2Muf, LowerHopMuf(path.modes[1], hour, 1950, july), 1e-3);
  // At midnight the one hop is carried.
  EXPECT_EQ(EvaluateItuPathAtHour(path, 23).f2Hops, 1);
}

TEST(ItuPath, BetweenTheHopModesAndTheLongPathRuleTheTwoBlend) {
  const float angle = float(5000 / itu::kEarthRadiusKm);
  const ItuPath path = PrepareItuPath(DegToRad(40), DegToRad(75), angle, DegToRad(60), kApril2023);
  EXPECT_NEAR(path.longPathWeight, 0.5, 1e-6);
  const float hour = 18;
  double longRule = 1e9;
  for (const ItuControlPoint& cp : path.longPoints) {
    const ControlPointValues v = ValuesAt(cp, hour);
    longRule = std::min(longRule, 1.1 * v.layer.foF2 * v.layer.m3000);
  }
  const double hop = LowerHopMuf(path.modes[0], hour, 2500);
  EXPECT_NEAR(EvaluateItuPathAtHour(path, hour).muf, (hop + longRule) / 2, 1e-4);
}

TEST(ItuPath, APathAcrossTheDipEquatorIsTheSameBothWays) {
  // Buenos Aires to Caracas: the control points lie on either side of the dip equator.
  const float southLat = DegToRad(-34.6f), southLon = DegToRad(58.4f);
  const float northLat = DegToRad(10.5f), northLon = DegToRad(66.9f);
  const PathForecast north = ComputePathForecast({ForecastModel::itu, 2023}, southLat, southLon, northLat, northLon,
                                                 false, 4, 105, 100, HighFotTable);
  const PathForecast south = ComputePathForecast({ForecastModel::itu, 2023}, northLat, northLon, southLat, southLon,
                                                 false, 4, 105, 100, HighFotTable);
  const GreatCirclePath path = GreatCircle(southLat, northLat, southLon, northLon);
  const ItuPath prepared = PrepareItuPath(southLat, southLon, path.distance, path.bearing, kApril2023);
  ASSERT_EQ(prepared.modes[0].pointCount, 2);
  EXPECT_LT(prepared.modes[0].points[0].modifiedDip * prepared.modes[0].points[1].modifiedDip, 0);
  for (std::size_t hour = 0; hour < 24; ++hour) {
    EXPECT_NEAR(north.muf[hour], south.muf[hour], 0.05) << hour;
    EXPECT_GT(north.muf[hour], 5) << hour;
    EXPECT_LT(north.muf[hour], 60) << hour;
  }
}

TEST(ItuPath, HardPathsGiveFiguresAndBadInputsGiveNan) {
  struct Case {
    const char* what;
    float txLat, txLon, rxLat, rxLon;  // degrees, west positive
    bool longPath;
  };
  const Case cases[] = {
      {"north pole to 60 N", 90, 0, 60, 100, false},
      {"south pole to the north pole", -90, 0, 90, 0, false},
      {"across the north dip pole", 80, -170, 85, 20, false},
      {"from the south dip pole", -64, -135, -30, -150, false},
      {"antipodal", 40, 75, -40, -105, false},
      {"the same point", 45, 122, 45, 122, false},
      {"the same point, long way round", 45, 122, 45, 122, true},
  };
  for (const Case& c : cases) {
    const PathForecast forecast =
        ComputePathForecast({ForecastModel::itu, 2023}, DegToRad(c.txLat), DegToRad(c.txLon), DegToRad(c.rxLat),
                            DegToRad(c.rxLon), c.longPath, 12, 350, 150, HighFotTable);
    for (std::size_t hour = 0; hour < 24; ++hour) {
      EXPECT_TRUE(std::isfinite(forecast.muf[hour]) && forecast.muf[hour] > 0) << c.what << " " << hour;
      EXPECT_TRUE(std::isfinite(forecast.fot[hour]) && forecast.fot[hour] < forecast.muf[hour])
          << c.what << " " << hour;
    }
  }
  const float nan = std::nanf("");
  const PathForecast damaged =
      ComputePathForecast({ForecastModel::itu, 2023}, nan, 0, 0.5f, 0.5f, false, 4, 105, 100, HighFotTable);
  EXPECT_TRUE(std::isnan(damaged.muf[0]) && std::isnan(damaged.fot[12]));
  EXPECT_TRUE(std::isnan(EvaluateItuPathAtHour(PrepareItuPath(0.5f, 0.5f, 0.5f, 1, kApril2023), nan).muf));
}

TEST(ItuPath, TheRadialsBearingIsThePathToItsFarEnd) {
  const float txLat = DegToRad(34), txLon = DegToRad(118);
  const RadialForecast radial =
      ComputeRadialForecast({ForecastModel::itu, 2023}, txLat, txLon, 2, 15, 3, 75, 104, HighFotTable);
  const GeoPoint farEnd = DestinationPoint(txLat, txLon, radial.pathAngle, DegToRad(40));
  const PathForecast path = ComputePathForecast({ForecastModel::itu, 2023}, txLat, txLon, farEnd.latitude,
                                                farEnd.longitude, false, 3, 75, 104, HighFotTable);
  EXPECT_NEAR(radial.muf[4], path.muf[15], 0.05);
}

}  // namespace
