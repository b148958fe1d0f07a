#include "prefixdb/cty_import.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "prefixdb/prefix_file.h"
#include "prefixdb/prefix_sort.h"
#include "support/temp_directory.h"
#include "files/safe_save.h"

namespace {
// Lines 1-14, with a CRLF line, a "*" prefix, a long prefix, a long country name and faults.
const std::string kFixture =
    "United States:            05:  08:  NA:   37.53:    91.67:     5.0:  K:\n"          // 1
    "    AA,AB,AC,\n"                                                                    // 2
    "    =W1AW;\n"                                                                       // 3
    "European Turkey:          20:  39:  EU:   41.02:   -28.97:    -2.0:  *TA1:\r\n"     // 4
    "    =TA1AA;\r\n"                                                                    // 5
    "Heard Island:             39:  68:  AF:  -53.08:   -73.50:    -5.0:  VK0H:\n"       // 6
    "    VK0H;\n"                                                                        // 7
    "Broken Entry:             xx:  68:  AF:  -53.08:   -73.50:    -5.0:  ZZ:\n"         // 8
    "    ZZ;\n"                                                                          // 9
    "\n"                                                                                 // 10
    "    stray,aliases;\n"                                                               // 11
    "South Georgia and the South Sandwich Islands: 13: 73: SA: -54.48: 37.08: 2.0: VP8/g:\n"  // 12
    "    VP8G;\n"                                                                        // 13
    "No Colon At End: 1: 1: AN: 1: 1: 1: CE9\n";                                         // 14

std::string Text(const PrefixRecord& record) {
  return record.prefix + "|" + record.country + "|" + record.continent + "|" + std::to_string(record.zone);
}
}  // namespace

TEST(ImportCtyText, OneSortedRecordPerGoodEntryAndALineNumberForEachProblem) {
  PrefixTable table;
  std::vector<std::string> warnings;
  ImportCtyText(kFixture, table, warnings);

  ASSERT_EQ(table.recordCount, 4);
  EXPECT_EQ(Text(table.records(1)), "K   |United States               |N. America|5");
  EXPECT_EQ(Text(table.records(2)), "TA1 |European Turkey             |Europe    |20");
  EXPECT_EQ(Text(table.records(3)), "VK0H|Heard Island                |Africa    |39");
  EXPECT_EQ(Text(table.records(4)), "VP8/|South Georgia and the South |S. America|13");
  EXPECT_FLOAT_EQ(table.records(1).latitude, 37.53f);
  EXPECT_FLOAT_EQ(table.records(1).longitude, 91.67f);   // west stays positive
  EXPECT_FLOAT_EQ(table.records(2).longitude, -28.97f);  // east negative
  for (int i = 1; i <= table.recordCount; ++i) {
    EXPECT_EQ(table.records(i).recordNumber, i);
    EXPECT_EQ(table.DisplayLines(i).size(), 80u);
  }
  EXPECT_EQ(table.DisplayLines(1).substr(0, 7), "\xB3 K    ");
  EXPECT_EQ(warnings, (std::vector<std::string>{"line 8: malformed entry line", "line 11: prefix line outside an entry",
                                                "line 12: prefix VP8/g cut to VP8/", "line 14: malformed entry line"}));
}

// A blank after the "*" once left the prefix " VX9", which no search could find.
TEST(ImportCtyText, BlanksAfterTheStarOfAPrefixGoWithIt) {
  PrefixTable table;
  std::vector<std::string> warnings;
  ImportCtyText("Far Island: 32: 62: OC: -19.00: 169.90: -11.0: * VX9:\n    VX9;\n", table, warnings);
  ASSERT_EQ(table.recordCount, 1);
  EXPECT_EQ(table.records(1).prefix, "VX9 ");
}

TEST(ImportCtyText, ContinentsWrittenOut) {
  const char* codes[] = {"EU", "AS", "AF", "OC", "NA", "SA", "AN"};
  const char* names[] = {"Europe", "Asia", "Africa", "Oceania", "N. America", "S. America", "Antarctica"};
  for (int i = 0; i < 7; ++i) {
    std::string name;
    EXPECT_TRUE(ContinentName(codes[i], name));
    EXPECT_EQ(name, names[i]);
  }
  std::string name;
  EXPECT_FALSE(ContinentName("XX", name));
}

TEST(ImportCtyText, InstalledCountryFile) {
  const std::string path = "/usr/share/hamradio-files/cty.dat";
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "hamradio-files is not installed";
  std::string text;
  std::string message;
  ASSERT_TRUE(ReadWholeFile(path, text, message)) << message;
  PrefixTable table;
  std::vector<std::string> warnings;
  ImportCtyText(text, table, warnings);

  EXPECT_GT(table.recordCount, 300);
  EXPECT_LE(table.recordCount, kMaxPrefixRecords);
  for (const std::string& warning : warnings) EXPECT_NE(warning.find(" cut to "), std::string::npos) << warning;
  bool foundMalta = false;
  for (int i = 1; i <= table.recordCount; ++i) {
    EXPECT_EQ(table.records(i).recordNumber, i);
    if (i > 1) {
      EXPECT_FALSE(PrefixAfter(table.records(i - 1), table.records(i)));
    }
    if (table.records(i).prefix == "1A  ") {
      foundMalta = true;
      EXPECT_EQ(table.records(i).continent, "Europe    ");
      EXPECT_EQ(table.records(i).zone, 15);
      EXPECT_LT(table.records(i).longitude, 0);  // east of Greenwich
    }
  }
  EXPECT_TRUE(foundMalta);
}

// The converter program writes a loadable file, and nothing at all when there is nothing to write.
TEST(ImportCtyProgram, WritesTheWholeFileOrNone) {
  const std::string program = std::string(TARVOLIN_BINARY_DIR) + "/tarvolin-import-cty";
  ASSERT_TRUE(std::filesystem::exists(program));
  TempDirectory dir;
  dir.Write("cty.dat", kFixture);
  dir.Write("bad.dat", "Broken Entry: xx: 68: AF: -53.08: -73.50: -5.0: ZZ:\n    ZZ;\n");
  const std::string quiet = " 2>/dev/null >/dev/null";

  EXPECT_EQ(std::system((program + " " + dir.Path("cty.dat") + " " + dir.Path("Dx.dat") + quiet).c_str()), 0);
  std::string bytes;
  std::string message;
  ASSERT_TRUE(ReadWholeFile(dir.Path("Dx.dat"), bytes, message));
  PrefixTable table;
  PrefixFileReport report;
  DecodePrefixFile(bytes, table, report);
  EXPECT_EQ(table.recordCount, 4);
  EXPECT_EQ(report.droppedBytes, 0);

  EXPECT_NE(std::system((program + " " + dir.Path("bad.dat") + " " + dir.Path("Out.dat") + quiet).c_str()), 0);
  EXPECT_NE(std::system((program + " " + dir.Path("missing.dat") + " " + dir.Path("Out.dat") + quiet).c_str()), 0);
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"Dx.dat", "bad.dat", "cty.dat"}));
}
