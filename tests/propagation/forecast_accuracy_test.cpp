// Both forecast models measured against a reference table of monthly median MUF and FOT
// (fixtures/voacap-reference.csv, see fixtures/README.md): 1,920 hours on ten paths from 1,439
// to 14,878 km, in January, April, July and October, at sunspot numbers 10 and 100.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "geo/angles.h"
#include "propagation/amateur_bands.h"
#include "propagation/fot_tables.h"
#include "propagation/path_forecast.h"

namespace {

struct ReferenceHour {
  float txLatitude, txLongitude, rxLatitude, rxLongitude;  // radians, west positive
  int month, day, hour;
  float sunspotNumber;
  float muf, fot;  // MHz
};

std::vector<ReferenceHour> ReadReference() {
  std::ifstream file(std::string(TARVOLIN_SOURCE_DIR) + "/tests/propagation/fixtures/voacap-reference.csv");
  std::vector<ReferenceHour> hours;
  std::string line;
  std::getline(file, line);  // tx,tx_lat,tx_lon_east,rx,rx_lat,rx_lon_east,km,month,day,ssn,utc_hour,muf,fot,...
  while (std::getline(file, line)) {
    std::vector<std::string> field;
    std::stringstream row(line);
    for (std::string cell; std::getline(row, cell, ',');) field.push_back(cell);
    if (field.size() < 13) continue;
    hours.push_back({DegToRad(std::stof(field[1])), DegToRad(-std::stof(field[2])), DegToRad(std::stof(field[4])),
                     DegToRad(-std::stof(field[5])), std::stoi(field[7]), std::stoi(field[8]), std::stoi(field[10]),
                     std::stof(field[9]), std::stof(field[11]), std::stof(field[12])});
  }
  return hours;
}

// The highest band below a frequency as its index in AmateurBands, -1 below them all.
int HighestBandBelow(float frequency) {
  const std::vector<float> bands = BandsBelow(frequency);
  if (bands.empty()) return -1;
  return int(std::find(AmateurBands.begin(), AmateurBands.end(), bands.front()) - AmateurBands.begin());
}

struct Agreement {
  double medianError = 0, percentile90 = 0, meanSigned = 0;  // MHz
  double sameBand = 0, withinOneBand = 0;                    // shares of the hours
};

Agreement Measure(ForecastModel model, const std::vector<ReferenceHour>& reference) {
  // The table has no year; its day is the 15th. Days are counted in a common year.
  constexpr int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  constexpr int kYear = 2023;
  std::map<std::tuple<float, float, float, float, int, float>, PathForecast> forecasts;
  std::vector<double> errors, sizes;
  int same = 0, within = 0;
  for (const ReferenceHour& r : reference) {
    const auto key =
        std::make_tuple(r.txLatitude, r.txLongitude, r.rxLatitude, r.rxLongitude, r.month, r.sunspotNumber);
    auto found = forecasts.find(key);
    if (found == forecasts.end()) {
      const PathForecast forecast = ComputePathForecast(
          {model, kYear}, r.txLatitude, r.txLongitude, r.rxLatitude, r.rxLongitude, false, r.month,
          float(kDaysBefore[r.month - 1] + r.day), r.sunspotNumber, SelectFotTable(r.sunspotNumber));
      found = forecasts.emplace(key, forecast).first;
    }
    const std::size_t hour = std::size_t(r.hour);
    const double error = double(found->second.muf[hour]) - r.muf;
    errors.push_back(error);
    sizes.push_back(std::fabs(error));
    const int ours = HighestBandBelow(found->second.fot[hour]);
    const int theirs = HighestBandBelow(r.fot);
    same += ours == theirs;
    within += std::abs(ours - theirs) <= 1;
  }
  std::sort(sizes.begin(), sizes.end());
  const auto at = [&](double share) { return sizes[std::size_t(share * double(sizes.size() - 1) + 0.5)]; };
  Agreement agreement;
  agreement.medianError = at(0.5);
  agreement.percentile90 = at(0.9);
  for (double e : errors) agreement.meanSigned += e / double(errors.size());
  agreement.sameBand = double(same) / double(reference.size());
  agreement.withinOneBand = double(within) / double(reference.size());
  std::printf(
      "%-8s median |MUF error| %.2f MHz, 90th percentile %.2f MHz, mean signed %+.2f MHz, "
      "same band %.1f %%, within one band %.1f %%\n",
      ForecastModelName(model).c_str(), agreement.medianError, agreement.percentile90, agreement.meanSigned,
      100 * agreement.sameBand, 100 * agreement.withinOneBand);
  return agreement;
}

// The marks the itu model is held to on any part of the table.
void ExpectItuMarks(const Agreement& itu) {
  EXPECT_LE(itu.medianError, 0.9);
  EXPECT_LE(itu.percentile90, 2.2);
  EXPECT_LE(std::fabs(itu.meanSigned), 0.3);
  EXPECT_GE(itu.sameBand, 0.72);
  EXPECT_GE(itu.withinOneBand, 0.99);
}

TEST(ForecastAccuracy, TheItuModelMeetsItsMarksOverTheWholeReferenceTable) {
  const std::vector<ReferenceHour> reference = ReadReference();
  ASSERT_EQ(reference.size(), 1920u);
  const Agreement itu = Measure(ForecastModel::itu, reference);
  ExpectItuMarks(itu);
  // The program's own model on the same table, for the side-by-side figures: far looser.
  const Agreement classic = Measure(ForecastModel::classic, reference);
  EXPECT_GT(classic.medianError, itu.medianError);
}

TEST(ForecastAccuracy, TheItuModelMeetsItsMarksInTheMonthsItsBlendWasNotFittedOn) {
  // The long-path blend was fitted on January and July; April and October are the check.
  std::vector<ReferenceHour> check;
  for (const ReferenceHour& r : ReadReference()) {
    if (r.month == 4 || r.month == 10) check.push_back(r);
  }
  ASSERT_EQ(check.size(), 960u);
  ExpectItuMarks(Measure(ForecastModel::itu, check));
}

}  // namespace
