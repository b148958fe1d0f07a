#include "prefixdb/call_sign_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/safe_read.h"
#include "support/prefix_tables.h"
#include "support/small_country_file.h"
#include "ui/field_editor.h"

namespace {

CallTable SmallCountryFile() {
  std::string text;
  std::string message;
  EXPECT_TRUE(ReadWholeFile(kSmallCountryFile, text, message)) << message;
  CallTable table;
  std::vector<std::string> warnings;
  BuildCallTable(text, table, warnings);
  EXPECT_EQ(warnings, std::vector<std::string>{});
  return table;
}

// "Country (PFX)" of each entry, as the search offers them.
std::vector<std::string> Offered(const std::vector<int>& entries) {
  std::vector<std::string> texts;
  const PrefixTable& table = ThePrefixTable();
  for (int i : entries) texts.push_back(Trim(table.records(i).country) + " (" + Trim(table.records(i).prefix) + ")");
  return texts;
}

class CallSignEntriesTest : public ::testing::Test {
 protected:
  CallSignEntriesTest() { FillCallSignTable(); }
  ~CallSignEntriesTest() override { ThePrefixTable() = PrefixTable{}; }
};

TEST(CallSignSearch, ALongerTextOrOneWithASlashIsACallSign) {
  for (const char* prefix : {"K", "VP2", "VP2E", "K ", "-.,-"}) EXPECT_FALSE(IsCallSignSearch(prefix)) << prefix;
  for (const char* call : {"VP2EA", "K1ABC/VP9", "K/", "/", "3D2AG"}) EXPECT_TRUE(IsCallSignSearch(call)) << call;
}

TEST_F(CallSignEntriesTest, TheEntityOfTheCallElseTheLongestStoredPrefix) {
  const CallTable countryFile = SmallCountryFile();
  const CallTable none;
  const struct {
    const char* call;
    std::vector<std::string> withFile;
    std::vector<std::string> withoutFile;
  } cases[] = {
      {"VP2EAA", {"Anguilla (VP2E)"}, {"Anguilla (VP2E)"}},
      {"vp2eaa", {"Anguilla (VP2E)"}, {"Anguilla (VP2E)"}},
      {"K1ABC/VP9", {"Bermuda (VP9)"}, {"United States (K)"}},
      {"VP9/K1ABC", {"Bermuda (VP9)"}, {"Bermuda (VP9)"}},
      {"G4XYZ/P", {"England (G)"}, {"England (G)"}},
      // the main prefix K, though the database names the country otherwise
      {"W1ABC/4", {"United States (K)"}, {}},
      {"3D2AG", {"Fiji (3D2)"}, {"Fiji (3D2)"}},
      // an exact call of the country file; the entry found by its country, under a cut prefix
      {"3D2AG/P", {"Rotuma Island (3D2R)"}, {"Fiji (3D2)"}},
      // Montserrat has no entry: the longest stored prefix that begins the call
      {"VP2MAA", {"Leeward Islands (VP2)"}, {"Leeward Islands (VP2)"}},
      {"QQ1ABC", {}, {}},
      {"K1ABC/MM", {}, {}},  // at sea, at no place of the database
      {"-.,-.,-.,-.,", {}, {}},
      {"/", {}, {}},
      {"//", {}, {}},
      {"K1 ABC", {}, {}},
      {"VP2EAA/", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    EXPECT_EQ(Offered(EntriesForCall(ThePrefixTable(), countryFile, c.call)), c.withFile);
    EXPECT_EQ(Offered(EntriesForCall(ThePrefixTable(), none, c.call)), c.withoutFile);
  }
}

TEST_F(CallSignEntriesTest, EveryEntryThatFitsIsOfferedInTableOrder) {
  // Bermuda twice, once by its prefix and once by its name; two entries of the longest prefix.
  FillTable({RecordOf("VP2", "Leeward Islands", 8, "N. America", 17, 62),
             RecordOf("VP2", "Leeward Islands North", 8, "N. America", 18, 62),
             RecordOf("VP9", "Bermuda Isles", 5, "N. America", 32.32f, 64.73f),
             RecordOf("VP9B", "bermuda", 5, "N. America", 32.4f, 64.7f)});
  const CallTable countryFile = SmallCountryFile();
  EXPECT_EQ(Offered(EntriesForCall(ThePrefixTable(), countryFile, "VP9AB")),
            (std::vector<std::string>{"Bermuda Isles (VP9)", "bermuda (VP9B)"}));
  EXPECT_EQ(Offered(EntriesForCall(ThePrefixTable(), countryFile, "VP2EAA")),
            (std::vector<std::string>{"Leeward Islands (VP2)", "Leeward Islands North (VP2)"}));
  ThePrefixTable() = PrefixTable{};
  EXPECT_EQ(EntriesForCall(ThePrefixTable(), countryFile, "VP2EAA"), std::vector<int>{});
}

}  // namespace
