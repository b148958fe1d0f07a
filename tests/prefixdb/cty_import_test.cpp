#include "prefixdb/cty_import.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/program_state_init.h"
#include "files/safe_save.h"
#include "prefixdb/prefix_file.h"
#include "prefixdb/prefix_sort.h"
#include "screens/prefixdb/prefix_search.h"
#include "support/screen_text.h"
#include "support/scripted_session.h"
#include "support/temp_directory.h"
#include "ui/field_editor.h"
#include "ui/program_state.h"

namespace {
// Lines 1-14, with a CRLF line, a "*" prefix, a long prefix, a long country name and faults.
const std::string kFixture =
    "United States:            05:  08:  NA:   37.53:    91.67:     5.0:  K:\n"               // 1
    "    AA,AB,AC,\n"                                                                         // 2
    "    =W1AW;\n"                                                                            // 3
    "European Turkey:          20:  39:  EU:   41.02:   -28.97:    -2.0:  *TA1:\r\n"          // 4
    "    =TA1AA;\r\n"                                                                         // 5
    "Heard Island:             39:  68:  AF:  -53.08:   -73.50:    -5.0:  VK0H:\n"            // 6
    "    VK0H;\n"                                                                             // 7
    "Broken Entry:             xx:  68:  AF:  -53.08:   -73.50:    -5.0:  ZZ:\n"              // 8
    "    ZZ;\n"                                                                               // 9
    "\n"                                                                                      // 10
    "    stray,aliases;\n"                                                                    // 11
    "South Georgia and the South Sandwich Islands: 13: 73: SA: -54.48: 37.08: 2.0: VP8/g:\n"  // 12
    "    VP8G;\n"                                                                             // 13
    "No Colon At End: 1: 1: AN: 1: 1: 1: CE9\n";                                              // 14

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
  EXPECT_EQ(Text(table.records(4)), "VP8G|South Georgia and the South |S. America|13");
  EXPECT_FLOAT_EQ(table.records(1).latitude, 37.53f);
  EXPECT_FLOAT_EQ(table.records(1).longitude, 91.67f);   // west stays positive
  EXPECT_FLOAT_EQ(table.records(2).longitude, -28.97f);  // east negative
  for (int i = 1; i <= table.recordCount; ++i) {
    EXPECT_EQ(table.records(i).recordNumber, i);
    EXPECT_EQ(table.DisplayLines(i).size(), 80u);
  }
  EXPECT_EQ(table.DisplayLines(1).substr(0, 7), "\xB3 K    ");
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "line 8: malformed entry line", "line 11: prefix line outside an entry",
                          "line 14: malformed entry line",
                          "line 12: prefix VP8/g of South Georgia and the South Sandwich Islands stored as VP8G, "
                          "another of its prefixes"}));
}

// A prefix of at most 4 capitals and digits, unique in the table: the entity's main prefix, else
// one of its other prefixes (whole calls and overrides left out; those that begin like the main
// one first), else the main one cut and made unique.
TEST(ImportCtyText, EveryEntityGetsAUniquePrefixTheSearchCanFind) {
  const auto entity = [](const std::string& country, const std::string& prefix, const std::string& aliases) {
    return country + ": 1: 1: EU: 10.00: 20.00: 1.0: " + prefix + ":\n    " + aliases + "\n";
  };
  const std::string text =
      entity("Main Fits", "ABB", "ABB;") + entity("Alias Like The Main", "AB/a", "=AB1X,XY(5)[3],\n    ABQ<1/2>;") +
      entity("Other Alias", "CD/c", "=CD1X,CD9/P,XZ{AF};") + entity("Cut Taken", "AB/b", "=ABB1;") +
      entity("Long", "VP2EX", "VP2EX;") + entity("Long Again", "VP2EY", "VP2EY;") +
      entity("Main Twice", "ABB", "ABB;") + entity("Lower Case", "3Y/b", "=3Y0C;");
  PrefixTable table;
  std::vector<std::string> warnings;
  ImportCtyText(text, table, warnings);
  std::map<std::string, std::string> prefixOf;
  for (int i = 1; i <= table.recordCount; ++i) prefixOf[Trim(table.records(i).country)] = table.records(i).prefix;
  EXPECT_EQ(prefixOf, (std::map<std::string, std::string>{{"Main Fits", "ABB "},
                                                          {"Alias Like The Main", "ABQ "},
                                                          {"Other Alias", "XZ  "},
                                                          {"Cut Taken", "ABB0"},
                                                          {"Long", "VP2E"},
                                                          {"Long Again", "VP20"},
                                                          {"Main Twice", "ABB1"},
                                                          {"Lower Case", "3YB "}}));
  EXPECT_EQ(
      warnings,
      (std::vector<std::string>{
          "line 3: prefix AB/a of Alias Like The Main stored as ABQ, another of its prefixes",
          "line 6: prefix CD/c of Other Alias stored as XZ, another of its prefixes",
          "line 8: prefix AB/b of Cut Taken stored as ABB0", "line 10: prefix VP2EX of Long stored as VP2E",
          "line 12: prefix VP2EY of Long Again stored as VP20", "line 14: prefix ABB of Main Twice stored as ABB1",
          "line 16: prefix 3Y/b of Lower Case stored as 3YB"}));
}

// A coordinate off the globe makes its line damaged, a subnormal one too; the edges are places.
TEST(ImportCtyText, CoordinatesOffTheGlobeMakeTheLineDamaged) {
  const struct {
    const char* latitude;
    const char* longitude;
    bool read;
  } cases[] = {
      {"90.00", "-180.00", true}, {"-0.0", "0", true},       {"1e-50", "1", true},
      {"0.00000001", "1", true},  {"90.000001", "1", false}, {"1", "180.00002", false},
      {"1e-40", "1", false},      {"1", "-1e-40", false},    {"1e300", "1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.latitude) + " " + c.longitude);
    PrefixTable table;
    std::vector<std::string> warnings;
    ImportCtyText(std::string("Edge: 1: 1: EU: ") + c.latitude + ": " + c.longitude + ": 1.0: ED:\n    ED;\n", table,
                  warnings);
    EXPECT_EQ(table.recordCount, c.read ? 1 : 0);
    EXPECT_EQ(warnings, c.read ? std::vector<std::string>{} : std::vector<std::string>{"line 1: malformed entry line"});
  }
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

// The country file of the Debian package hamradio-files, as the starter database is made from it.
class InstalledCountryFile : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string path = "/usr/share/hamradio-files/cty.dat";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "hamradio-files is not installed";
    std::string message;
    ASSERT_TRUE(ReadWholeFile(path, text, message)) << message;
  }
  std::string text;
};

TEST_F(InstalledCountryFile, GivesASortedTableOfUniquePrefixesTheSearchCanFind) {
  PrefixTable table;
  std::vector<std::string> warnings;
  ImportCtyText(text, table, warnings);

  EXPECT_GT(table.recordCount, 300);
  EXPECT_LE(table.recordCount, kMaxPrefixRecords);
  for (const std::string& warning : warnings) EXPECT_NE(warning.find(" stored as "), std::string::npos) << warning;
  bool foundMalta = false;
  std::set<std::string> prefixes;
  for (int i = 1; i <= table.recordCount; ++i) {
    const std::string prefix = Trim(table.records(i).prefix);
    EXPECT_TRUE(prefixes.insert(prefix).second) << "prefix " << prefix << " twice";
    EXPECT_EQ(prefix.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos) << prefix;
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

// Typed into the prefix search, each prefix the converter had to choose offers its own entity
// first: the entities that had "VP8/", "3D2/" and "HK0/" before among them.
TEST_F(InstalledCountryFile, TheSearchFindsEveryEntityWhosePrefixWasChosen) {
  std::vector<std::string> warnings;
  ImportCtyText(text, ThePrefixTable(), warnings);

  std::map<std::string, int> formerDuplicates;  // entities by the cut prefix they shared
  for (const std::string& warning : warnings) {
    // "line 21: prefix 3D2/c of Conway Reef stored as 3D2C"
    const std::size_t of = warning.find(" of ");
    const std::size_t as = warning.find(" stored as ");
    ASSERT_TRUE(of != std::string::npos && as != std::string::npos) << warning;
    const std::string mainPrefix = warning.substr(warning.find("prefix ") + 7, 4);
    const std::string country = Trim(FixedWidthText(warning.substr(of + 4, as - of - 4), kCountryWidth));
    const std::string chosen = warning.substr(as + 11, warning.find(',', as) - as - 11);
    ++formerDuplicates[mainPrefix];

    ScriptedSession session;
    FillFixedTables(State(), CalendarDate{6, 1, 2026});
    session.platform.AddTyped(chosen);
    session.platform.AddKey(kEnterKey);
    session.RunUntilKeysRunOut([] { SearchPrefix(); });
    const std::string shown = Trim(ScreenText(session.platform.KeyScreens().back(), 10, 10, 21, 59));
    EXPECT_EQ(shown, country + " (" + chosen + ")") << warning;
  }
  EXPECT_EQ(formerDuplicates["VP8/"], 4);
  EXPECT_EQ(formerDuplicates["3D2/"], 2);
  EXPECT_EQ(formerDuplicates["HK0/"], 2);
  ThePrefixTable() = PrefixTable{};
}

// The converter (tarvolin-calc import-cty) writes a loadable file, and nothing at all when there
// is nothing to write.
TEST(ImportCtyProgram, WritesTheWholeFileOrNone) {
  const std::string calc = std::string(TARVOLIN_BINARY_DIR) + "/tarvolin-calc";
  ASSERT_TRUE(std::filesystem::exists(calc));
  const std::string program = calc + " import-cty";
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
