#pragma once
// Prefix tables and "Dx.dat" files built inside a test or a benchmark, and readers of the
// browser rows on a screen.
#include <string>
#include <vector>

#include "prefixdb/display_line.h"
#include "prefixdb/prefix_record.h"
#include "prefixdb/prefix_table.h"
#include "ui/screen.h"

inline PrefixRecord RecordOf(const std::string& prefix, const std::string& country, int zone,
                             const std::string& continent, float latitude, float longitude) {
  PrefixRecord record;
  record.prefix = FixedWidthText(prefix, kPrefixWidth);
  record.country = FixedWidthText(country, kCountryWidth);
  record.zone = static_cast<std::int16_t>(zone);
  record.continent = FixedWidthText(continent, kContinentWidth);
  record.latitude = latitude;
  record.longitude = longitude;
  return record;
}

// The shared table holds exactly these records, numbered 1, 2, ... with their display lines.
inline void FillTable(const std::vector<PrefixRecord>& records) {
  PrefixTable& table = ThePrefixTable();
  table = PrefixTable{};
  for (std::size_t i = 0; i < records.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    table.records(index) = records[i];
    table.records(index).recordNumber = static_cast<std::int16_t>(index);
    BuildDisplayLine(index);
  }
  table.recordCount = static_cast<std::int16_t>(records.size());
}

// How each record of a built "Dx.dat" stores its display line.
enum class StoredLine {
  kFormatted,  // as the browser shows the record
  kBlank,      // spaces
};

// "Dx.dat" bytes of the records, numbered 1, 2, ... in this order.
inline std::string PrefixFileBytes(const std::vector<PrefixRecord>& records, StoredLine stored) {
  std::string bytes;
  std::string line(kDisplayLineWidth, ' ');
  std::string one;
  for (std::size_t i = 0; i < records.size(); ++i) {
    PrefixRecord numbered = records[i];
    numbered.recordNumber = static_cast<std::int16_t>(i + 1);
    if (stored == StoredLine::kFormatted) FormatDisplayLine(numbered, line);
    EncodePrefixRecord(numbered, line, one);
    bytes += one;
  }
  return bytes;
}

// count records with prefixes R001, R002, ... in table order.
inline void FillNumberedTable(int count) {
  std::vector<PrefixRecord> records;
  for (int i = 1; i <= count; ++i) {
    std::string number = std::to_string(i);
    number.insert(0, 3 - number.size(), '0');
    records.push_back(RecordOf("R" + number, "Country " + number, i % 40, "Europe", 1.0f * static_cast<float>(i), 2));
  }
  FillTable(records);
}

// Number of the record listed on a browser row (from its R001-style prefix), 0 for any other row.
inline int ListedRecord(const Screen& screen, int row) {
  const std::string prefix = RowText(screen, row).substr(2, 4);
  if (prefix[0] != 'R') return 0;
  return std::stoi(prefix.substr(1));
}
