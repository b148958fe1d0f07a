// The signal model measured against VOACAP's figures (fixtures/signal-reference.csv, see
// fixtures/README.md): 100 W, isotropic antennas, residential noise, CW at 24 dB-Hz, open at
// REL >= 0.5. The constants were chosen on months 1 and 7; months 4 and 10 check them.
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
#include "geo/great_circle.h"
#include "propagation/signal_forecast.h"

namespace {

struct ReferenceRow {
  std::string path;
  float txLatitude, txLongitude, rxLatitude, rxLongitude;  // radians, west positive
  int month, day, hour;
  float sunspotNumber, band;
  double luf50;  // VOACAP's CW LUF at 50 %, <= 0 when it gives none
  bool hasMode;
  double snr, rel;
};

std::vector<ReferenceRow> ReadReference() {
  std::ifstream file(std::string(TARVOLIN_SOURCE_DIR) + "/tests/propagation/fixtures/signal-reference.csv");
  std::vector<ReferenceRow> rows;
  std::string line;
  std::getline(file, line);
  while (std::getline(file, line)) {
    std::vector<std::string> f;
    std::stringstream row(line);
    for (std::string cell; std::getline(row, cell, ',');) f.push_back(cell);
    if (f.size() < 16) continue;
    const double snr = std::stod(f[14]);
    rows.push_back({f[0], DegToRad(std::stof(f[1])), DegToRad(-std::stof(f[2])), DegToRad(std::stof(f[3])),
                    DegToRad(-std::stof(f[4])), std::stoi(f[6]), std::stoi(f[7]), std::stoi(f[9]), std::stof(f[8]),
                    std::stof(f[10]), std::stod(f[11]), snr > -100, snr, std::stod(f[15])});
  }
  return rows;
}

struct Figures {
  int rows = 0;
  double f1 = 0, balanced = 0, meanRelError = 0, medianSnrError = 0, medianLufError = 0;
};

double Median(std::vector<double> values) {
  if (values.empty()) return NAN;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

Figures Measure(const std::vector<ReferenceRow>& reference, bool (*chosen)(const ReferenceRow&)) {
  constexpr int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const Station station = DefaultStation();
  std::map<std::tuple<std::string, int, float>, SignalForecast> forecasts;
  int tp = 0, fp = 0, fn = 0, tn = 0;
  double relSum = 0;
  std::vector<double> snrErrors, lufErrors;
  std::map<std::tuple<std::string, int, float, int>, bool> lufSeen;
  Figures figures;
  for (const ReferenceRow& r : reference) {
    if (!chosen(r)) continue;
    const auto key = std::make_tuple(r.path, r.month, r.sunspotNumber);
    auto found = forecasts.find(key);
    if (found == forecasts.end()) {
      const GreatCirclePath gc = GreatCircle(r.txLatitude, r.rxLatitude, r.txLongitude, r.rxLongitude);
      const ItuConditions conditions{2025, r.month, float(kDaysBefore[r.month - 1] + r.day), r.sunspotNumber};
      const SignalPath path =
          PrepareSignalPath(r.txLatitude, r.txLongitude, gc.distance, gc.bearing, conditions, station);
      found = forecasts.emplace(key, ComputeSignalForecast(path)).first;
    }
    const SignalForecastHour& hour = found->second.hours[std::size_t(r.hour)];
    const std::size_t band =
        std::size_t(std::find(AmateurBands.begin(), AmateurBands.end(), r.band) - AmateurBands.begin());
    const SignalFigures& ours = hour.bands[std::min(band, AmateurBands.size() - 1)];
    ++figures.rows;
    const bool theyOpen = r.rel >= 0.5, weOpen = IsOpen(ours, station);
    tp += theyOpen && weOpen;
    fp += !theyOpen && weOpen;
    fn += theyOpen && !weOpen;
    tn += !theyOpen && !weOpen;
    relSum += std::fabs((ours.hasMode ? ours.reliability : 0) - r.rel);
    if (r.hasMode && ours.hasMode) snrErrors.push_back(std::fabs(ours.snrDbHz - r.snr));
    const auto hourKey = std::make_tuple(r.path, r.month, r.sunspotNumber, r.hour);
    if (r.luf50 > 0 && std::isfinite(hour.luf) && !lufSeen[hourKey]) {
      lufSeen[hourKey] = true;
      lufErrors.push_back(std::fabs(double(hour.luf) - r.luf50));
    }
  }
  figures.f1 = 2.0 * tp / std::max(2 * tp + fp + fn, 1);
  figures.balanced = 0.5 * (double(tp) / std::max(tp + fn, 1) + double(tn) / std::max(tn + fp, 1));
  figures.meanRelError = relSum / std::max(figures.rows, 1);
  figures.medianSnrError = Median(snrErrors);
  figures.medianLufError = Median(lufErrors);
  return figures;
}

void Print(const char* name, const Figures& f) {
  std::printf(
      "%s: %d rows, CW F1 %.3f, balanced accuracy %.3f, mean |REL error| %.3f, median |SNR error| %.1f dB, "
      "median |LUF error| %.2f MHz\n",
      name, f.rows, f.f1, f.balanced, f.meanRelError, f.medianSnrError, f.medianLufError);
}

bool TuningMonths(const ReferenceRow& r) { return r.month == 1 || r.month == 7; }
bool CheckMonths(const ReferenceRow& r) { return r.month == 4 || r.month == 10; }
bool AllRows(const ReferenceRow&) { return true; }

TEST(SignalAccuracy, MeetsTheTargetsOnMonthsTheConstantsWereNotChosenOn) {
  const std::vector<ReferenceRow> reference = ReadReference();
  ASSERT_EQ(reference.size(), 15360u);
  const Figures tuning = Measure(reference, TuningMonths);
  const Figures check = Measure(reference, CheckMonths);
  const Figures all = Measure(reference, AllRows);
  Print("months 1 and 7 (tuning)", tuning);
  Print("months 4 and 10 (check)", check);
  Print("all rows", all);
  // The aims are F1 0.78, balanced accuracy 0.90, |REL| 0.07, SNR 5 dB and LUF 1.2 MHz. The
  // bounds below are what the model reaches on both halves (docs/forecast-model.md), so that a
  // change that loses ground fails. F1 and |REL| reach their aims on both halves; the balanced
  // accuracy on the months left out (0.891 on the others), the LUF on the months chosen on
  // (1.20 MHz, at its edge, on the others), the SNR on neither.
  for (const Figures& f : {tuning, check}) {
    EXPECT_GE(f.f1, 0.80);
    EXPECT_GE(f.balanced, 0.89);
    EXPECT_LE(f.meanRelError, 0.063);
    EXPECT_LE(f.medianSnrError, 10.9);
    EXPECT_LE(f.medianLufError, 1.21);
  }
  EXPECT_GE(check.balanced, 0.905);
  EXPECT_LE(tuning.medianLufError, 1.1);
}

}  // namespace
