#include "prefixdb/call_resolver.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "files/safe_read.h"

namespace {
// Lines 1-22: overrides of every kind, a prefix of three characters over its two-character
// start, a call area of another entity, and four damaged places.
const std::string kFixture =
    "United States:            05:  08:  NA:   37.53:    91.67:     5.0:  K:\n"      // 1
    "    AA,K,N,W,W6(3)[6],\n"                                                       // 2
    "    =W1AW<41.71/72.73>,=K1XX/P(4);\n"                                           // 3
    "Hawaii:                   31:  61:  OC:   21.12:   157.48:    10.0:  KH6:\r\n"  // 4
    "    AH6,KH6;\r\n"                                                               // 5
    "Midway Island:            31:  61:  OC:   28.20:   177.37:    11.0:  KH4:\n"    // 6
    "    KH4;\n"                                                                     // 7
    "Spain:                    14:  37:  EU:   40.32:     3.43:    -1.0:  EA:\n"     // 8
    "    EA,EB;\n"                                                                   // 9
    "Canary Islands:           33:  36:  AF:   28.32:    15.85:     0.0:  EA8:\n"    // 10
    "    EA8,EB8;\n"                                                                 // 11
    "Broken Entry:             xx:  68:  AF:  -53.08:   -73.50:    -5.0:  ZZ:\n"     // 12
    "    ZZ;\n"                                                                      // 13
    "Bermuda:                  05:  11:  NA:   32.32:    64.73:     4.0:  VP9:\n"    // 14
    "    VP9,VP9(4{bad,\n"                                                           // 15
    "    =VP9X{SA}~3.5~,=VP9Y<-1.5/-2.25>~-5.75~;\n"                                 // 16
    "Fed. Rep. of Germany:     14:  28:  EU:   51.00:   -10.00:    -1.0:  DL:\n"     // 17
    "    DA,DL,\n"                                                                   // 18
    "England:                  14:  27:  EU:   52.77:     1.47:     0.0:  G:\n"      // 19
    "    G,M,2E;\n"                                                                  // 20
    "Europe Twice:             14:  27:  EU:   10.00:    10.00:     0.0:  M:\n"      // 21
    "    M,=W1AW;\n";                                                                // 22

struct Expected {
  const char* call;
  const char* entity;  // "" for no entity
  int cqZone;
  int ituZone;
  const char* matched;
};

// A table of calls with the entity, zones and deciding alias each must give.
void ExpectCalls(const CallTable& table, const std::vector<Expected>& cases) {
  for (const Expected& e : cases) {
    const CallResolution resolution = ResolveCall(table, e.call);
    if (std::string(e.entity).empty()) {
      EXPECT_EQ(resolution.outcome, CallOutcome::kNoEntity) << e.call;
      continue;
    }
    ASSERT_EQ(resolution.outcome, CallOutcome::kEntity) << e.call;
    EXPECT_EQ(resolution.entity->name, e.entity) << e.call;
    EXPECT_EQ(resolution.values.cqZone, e.cqZone) << e.call;
    EXPECT_EQ(resolution.values.ituZone, e.ituZone) << e.call;
    EXPECT_EQ(resolution.matched, e.matched) << e.call;
  }
}

TEST(CallResolver, FixtureCallsAndTheOverridesTheyTake) {
  CallTable table;
  std::vector<std::string> warnings;
  BuildCallTable(kFixture, table, warnings);
  EXPECT_EQ(warnings,
            (std::vector<std::string>{"line 12: malformed entry line", "line 15: malformed alias \"VP9(4{bad\"",
                                      "line 17: prefix list not ended by \";\""}));
  ExpectCalls(table, {
                         {"K1ABC", "United States", 5, 8, "K"},
                         {"w6xyz", "United States", 3, 6, "W6"},       // zone override, lower case
                         {"KH6ABC", "Hawaii", 31, 61, "KH6"},          // CRLF lines
                         {"EA8ABC", "Canary Islands", 33, 36, "EA8"},  // three characters beat two
                         {"EA1ABC", "Spain", 14, 37, "EA"},
                         {"W1AW", "United States", 5, 8, "=W1AW"},  // exact call, first entity kept
                         {"W1AW/P", "United States", 5, 8, "=W1AW"},
                         {"W1AWX", "United States", 5, 8, "W"},         // an exact call is not a prefix
                         {"K1XX/P", "United States", 4, 8, "=K1XX/P"},  // exact call with its slash
                         {"K1XX", "United States", 5, 8, "K"},
                         {"K1ABC/VP9", "Bermuda", 5, 11, "VP9"},
                         {"VP9/K1ABC", "Bermuda", 5, 11, "VP9"},
                         {"VP9/K1ABC/P", "Bermuda", 5, 11, "VP9"},
                         {"DL1ABC/QRP", "Fed. Rep. of Germany", 14, 28, "DL"},  // after the unclosed list
                         {"G4XYZ/M", "England", 14, 27, "G"},                   // the entity that followed it
                         {"2E0ABC/A", "England", 14, 27, "2E"},
                         {"W1ABC/6", "United States", 3, 6, "W6"},  // call area of the same entity
                         {"W6ABC/1", "United States", 5, 8, "W"},
                         {"W1ABC/6/P", "United States", 3, 6, "W6"},
                         {"KH6ABC/4", "Hawaii", 31, 61, "KH6"},  // KH4 is another entity: not taken
                         {"ZZ1ABC", "", 0, 0, ""},               // its entry line is damaged
                         {"Q1ABC", "", 0, 0, ""},
                         {"K1ABC/ZZ", "", 0, 0, ""},  // the place part decides, and is unknown
                     });
  const CallResolution aw = ResolveCall(table, "W1AW");
  EXPECT_FLOAT_EQ(aw.values.latitude, 41.71f);
  EXPECT_FLOAT_EQ(aw.values.longitude, 72.73f);
  const CallResolution vp9x = ResolveCall(table, "vp9x");
  EXPECT_EQ(vp9x.values.continent, "SA");
  EXPECT_FLOAT_EQ(vp9x.values.utcOffset, 3.5f);
  EXPECT_FLOAT_EQ(vp9x.values.latitude, 32.32f);  // not overridden: the entity's
  const CallResolution vp9y = ResolveCall(table, "VP9Y");
  EXPECT_FLOAT_EQ(vp9y.values.latitude, -1.5f);
  EXPECT_FLOAT_EQ(vp9y.values.longitude, -2.25f);
  EXPECT_FLOAT_EQ(vp9y.values.utcOffset, -5.75f);
  EXPECT_EQ(vp9y.values.continent, "NA");
  EXPECT_EQ(ResolveCall(table, "K1ABC/MM").outcome, CallOutcome::kMaritimeMobile);
  EXPECT_EQ(ResolveCall(table, "k1abc/am").outcome, CallOutcome::kAeronauticalMobile);
  EXPECT_EQ(ResolveCall(table, "VP9/K1ABC/MM").outcome, CallOutcome::kMaritimeMobile);
}

// The search reads every start of the call once: with prefixes of many lengths, the longest
// that the call starts with wins, however long it is.
TEST(CallResolver, LongestOfManyPrefixLengthsWins) {
  const std::string longAlias(5000, 'A');
  const std::string text =
      "Short:  1:  1:  NA:  1.00:  1.00:  0.0:  A:\n    A,AAA;\n"
      "Long:  2:  2:  NA:  2.00:  2.00:  0.0:  AB:\n    " +
      longAlias + ",AAAB;\n";
  CallTable table;
  std::vector<std::string> warnings;
  BuildCallTable(text, table, warnings);
  ASSERT_EQ(table.longestPrefix, longAlias.size());
  const struct {
    std::string call;
    std::size_t matched;
    const char* entity;
  } cases[] = {{std::string(6000, 'A'), 5000, "Long"},
               {"AAAB1", 4, "Long"},
               {"AAAC", 3, "Short"},
               {"AC", 1, "Short"},
               {std::string(5000, 'A'), 5000, "Long"}};
  for (const auto& c : cases) {
    const CallResolution resolution = ResolveCall(table, c.call);
    ASSERT_EQ(resolution.outcome, CallOutcome::kEntity) << c.call.size();
    EXPECT_EQ(resolution.matched.size(), c.matched) << c.call.size();
    EXPECT_EQ(resolution.entity->name, c.entity) << c.call.size();
  }
}

TEST(CallResolver, CallSignText) {
  for (const char* good : {"K1ABC", "k1abc/p", "VP9/K1ABC", "3D2AG/P", "W1ABC/4"})
    EXPECT_TRUE(IsCallSignText(good)) << good;
  for (const char* bad : {"", "K1-ABC", "K1ABC ", "/P", "K1ABC/", "K1ABC//P", "/", "K\xC3\x84"}) {
    EXPECT_FALSE(IsCallSignText(bad)) << bad;
  }
}

TEST(CallResolver, InstalledCountryFile) {
  if (!std::filesystem::exists(kDefaultCtyPath)) GTEST_SKIP() << "hamradio-files is not installed";
  std::string text;
  std::string message;
  ASSERT_TRUE(ReadWholeFile(kDefaultCtyPath, text, message)) << message;
  CallTable table;
  std::vector<std::string> warnings;
  BuildCallTable(text, table, warnings);
  EXPECT_EQ(warnings, std::vector<std::string>{});
  EXPECT_GT(table.entities.size(), 300u);
  ExpectCalls(table, {
                         {"K1ABC", "United States of America", 5, 8, "K"},
                         {"G4XYZ", "England", 14, 27, "G"},
                         {"JA1ABC", "Japan", 25, 45, "JA"},
                         {"ja1abc", "Japan", 25, 45, "JA"},
                         {"DX0JP", "Spratly Islands", 26, 50, "=DX0JP"},  // DX alone is the Philippines
                         {"DX1ABC", "Philippines", 27, 50, "DX"},
                         {"EA8ABC", "Canary Islands", 33, 36, "EA8"},
                         {"EA1ABC", "Spain", 14, 37, "EA"},
                         {"VP2EAA", "Anguilla", 8, 11, "VP2E"},
                         {"K1ABC/VP9", "Bermuda", 5, 11, "VP9"},
                         {"VP9/K1ABC", "Bermuda", 5, 11, "VP9"},
                         {"G4XYZ/P", "England", 14, 27, "G"},
                         {"K1ABC/M", "United States of America", 5, 8, "K"},
                         {"DL1ABC/QRP", "Fed. Rep. of Germany", 14, 28, "DL"},
                         {"W1ABC/4", "United States of America", 5, 8, "W"},
                         {"VE3ABC", "Canada", 4, 4, "VE3"},    // both zones overridden
                         {"VE7ABC/2", "Canada", 5, 4, "VE2"},  // the zones of area 2
                         {"QQ1ABC", "", 0, 0, ""},
                     });
  EXPECT_EQ(ResolveCall(table, "K1ABC/MM").outcome, CallOutcome::kMaritimeMobile);
}

}  // namespace
