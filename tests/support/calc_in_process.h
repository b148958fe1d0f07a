#pragma once
// Running tarvolin-calc's commands in the test's or the benchmark's process, and a small
// prefix database.
#include <sstream>
#include <string>
#include <vector>

#include "calc/calc_run.h"
#include "prefixdb/prefix_file.h"
#include "support/prefix_tables.h"
#include "support/temp_directory.h"

// The lines of a program's output, without their line ends ("\n"; a CSV row keeps its "\r").
inline std::vector<std::string> OutputLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct CalcResult {
  int status = -1;
  std::string out;
  std::string err;
};

// tarvolin-calc run in this process with these arguments and `input` as its stdin; the
// session gives the rest (the date, the clock, the data directory).
inline CalcResult RunCalcInProcess(const std::vector<std::string>& arguments, const std::string& input,
                                   CalcSession session) {
  std::ostringstream out;
  std::ostringstream err;
  std::istringstream in(input);
  session.out = &out;
  session.err = &err;
  session.in = &in;
  CalcResult result;
  result.status = RunCalc(arguments, session);
  result.out = out.str();
  result.err = err.str();
  return result;
}

// The program run with these arguments on June 15, 2023 (not a leap year), at 12:00 UTC, with
// `input` on its stdin.
inline CalcResult RunCalcWith(const std::vector<std::string>& arguments, const std::string& input = "") {
  CalcSession session;
  session.today = {6, 15, 2023};
  session.dataSources.option = ".";  // the test's working directory is the data directory
  session.now = 1686830400;
  return RunCalcInProcess(arguments, input, session);
}

// One entry of a test database (degrees, west positive).
struct PrefixEntry {
  std::string prefix;
  std::string country;
  std::string continent;
  float latitude;
  float longitude;
};

// "Dx.dat" bytes of the entries, numbered 1, 2, ... with blank display lines.
inline std::string PrefixFileOf(const std::vector<PrefixEntry>& entries) {
  std::vector<PrefixRecord> records;
  for (const PrefixEntry& e : entries)
    records.push_back(RecordOf(e.prefix, e.country, 0, e.continent, e.latitude, e.longitude));
  return PrefixFileBytes(records, StoredLine::kBlank);
}

// "Dx.dat" bytes of a few entries.
inline std::string SmallPrefixFile() {
  return PrefixFileOf({
      {"G", "England", "Europe", 51.5f, .1f},
      {"JA", "Japan", "Asia", 35.7f, -139.7f},
      {"VK", "Australia", "Oceania", -33.9f, -151.2f},
      {"VE", "Canada", "N. America", 43.7f, 79.4f},
      {"W", "United States", "N. America", 40, 75},
      {"W6", "California", "N. America", 34, 118},
  });
}

// A directory with a country file (cty.dat) and a Config.dat, and the options that name them.
struct CountryAndHomeFiles {
  TempDirectory directory;
  CountryAndHomeFiles(const std::string& countryFile, const std::string& config) {
    directory.Write("cty.dat", countryFile);
    directory.Write("Config.dat", config);
  }
  // The arguments after --cty and --config with the two files.
  std::vector<std::string> With(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"--cty", directory.Path("cty.dat"), "--config", directory.Path("Config.dat")});
    return arguments;
  }
};
