// A DX-cluster spot's path judged from home.
#include "propagation/spot_path_judge.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geo/angles.h"
#include "propagation/fot_tables.h"

namespace {

TEST(SpotPathJudge, TheClassicPathIsOpenOnlyBelowTheMuf) {
  const struct {
    double khz;
    float muf;
    bool open;
  } cases[] = {
      {13999.9, 14.0f, true}, {14000, 14.0f, false},        {14000.1, 14.0f, false},
      {1800, 0.0f, false},    {1800, std::nanf(""), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsOpenBelowMuf(c.khz, c.muf), c.open) << c.khz << " " << c.muf;
}

// Los Angeles to London on March 16, 2023 at a sunspot number of 104.
SpotConditions Worked(ForecastModel model) {
  SpotConditions conditions;
  conditions.forecast = {model, 2023};
  conditions.month = 3;
  conditions.dayOfYear = 75;
  conditions.sunspotNumber = 104;
  conditions.homeLatitude = DegToRad(34);
  conditions.homeLongitude = DegToRad(118);
  return conditions;
}

TEST(SpotPathJudge, EachModelGivesItsForecastsMufAndItsOwnRule) {
  const float londonLatitude = 51.5f, londonLongitude = 0.1f;
  for (const ForecastModel model : {ForecastModel::classic, ForecastModel::itu}) {
    SCOPED_TRACE(ForecastModelName(model));
    const SpotConditions conditions = Worked(model);
    const PathForecast forecast = ComputePathForecast(
        conditions.forecast, conditions.homeLatitude, conditions.homeLongitude, DegToRad(londonLatitude),
        DegToRad(londonLongitude), false, 3, 75, 104, SelectFotTable(104));
    SpotPathJudge judge(conditions);
    int byTheSignalAlone = 0;  // itu spots whose REL decides otherwise than the MUF would
    for (const int hour : {0, 7, 15, 19}) {
      for (const double khz : {7010.0, 14070.0, 28400.0}) {
        const SpotPathVerdict verdict = judge.Judge(londonLatitude, londonLongitude, hour, khz, "CQ");
        EXPECT_FLOAT_EQ(verdict.muf, forecast.muf[std::size_t(hour)]) << hour;
        EXPECT_NEAR(RadToDeg(verdict.path.bearing), 34, 1);
        if (model == ForecastModel::classic) {
          EXPECT_FALSE(verdict.signal.has_value());
          EXPECT_EQ(verdict.open, IsOpenBelowMuf(khz, verdict.muf)) << hour << " " << khz;
        } else {
          ASSERT_TRUE(verdict.signal.has_value());
          EXPECT_EQ(verdict.open, verdict.signal->open) << hour << " " << khz;
          if (verdict.open != IsOpenBelowMuf(khz, verdict.muf)) ++byTheSignalAlone;
        }
      }
    }
    if (model == ForecastModel::itu) {
      EXPECT_GT(byTheSignalAlone, 0);
    }
  }
}

}  // namespace
