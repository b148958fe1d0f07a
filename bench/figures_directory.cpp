#include "figures_directory.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "support/prefix_tables.h"
#include "support/station_files.h"

namespace {
constexpr const char* kContinents[] = {"NA", "SA", "EU", "AF", "AS", "OC"};

// Entry number on a spiral that covers the sphere evenly: every latitude band and every
// longitude has its share of entries, so the gray line and the beam headings meet all kinds.
PrefixRecord SpreadEntry(int number) {
  const double fraction = (number - 0.5) / FiguresDirectory::kEntries;
  const std::string prefix = std::string(1, static_cast<char>('A' + (number - 1) / 26 % 26)) +
                             static_cast<char>('A' + (number - 1) % 26) + std::to_string(number % 10);
  return RecordOf(prefix, FiguresDirectory::CountryOf(number), number % 40 + 1, kContinents[number % 6],
                  static_cast<float>(std::asin(1 - 2 * fraction) * 180 / 3.14159265),
                  static_cast<float>(std::fmod(number * 137.50776, 360.0) - 180));
}
}  // namespace

std::string FiguresDirectory::CountryOf(int number) {
  char text[32];
  std::snprintf(text, sizeof text, "Country %03d", number);
  return text;
}

FiguresDirectory::FiguresDirectory() {
  path_ = (std::filesystem::temp_directory_path() / "tarvolin-figures-XXXXXX").string();
  if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory");
  std::ofstream config(path_ + "/Config.dat", std::ios::binary);
  config << kPrinterConfig;
  std::vector<PrefixRecord> records;
  for (int number = 1; number <= kEntries; ++number) records.push_back(SpreadEntry(number));
  std::ofstream database(path_ + "/Dx.dat", std::ios::binary);
  database << PrefixFileBytes(records, StoredLine::kFormatted);
  if (!config.flush() || !database.flush()) throw std::runtime_error("cannot write the data files in " + path_);
}

FiguresDirectory::~FiguresDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
