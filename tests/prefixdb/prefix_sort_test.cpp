#include "prefixdb/prefix_sort.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {
// A table of the prefixes in order, each display line naming its prefix.
PrefixTable TableOf(const std::vector<std::string>& prefixes) {
  PrefixTable table;
  int i = 0;
  for (const std::string& prefix : prefixes) {
    ++i;
    table.records(i).prefix = prefix;
    table.records(i).recordNumber = static_cast<std::int16_t>(100 + i);
    table.DisplayLines(i) = "line of " + prefix;
  }
  table.recordCount = static_cast<std::int16_t>(prefixes.size());
  return table;
}

std::vector<std::string> Prefixes(const PrefixTable& table) {
  std::vector<std::string> prefixes;
  for (int i = 1; i <= table.recordCount; ++i) prefixes.push_back(table.records(i).prefix);
  return prefixes;
}
}  // namespace

TEST(SortPrefixEntries, DigitsBeforeLettersAndTheFillingBlankFirst) {
  PrefixTable table = TableOf({"VE", "K", "KA", "K1", "9A"});
  SortPrefixEntries(table);
  EXPECT_EQ(Prefixes(table), (std::vector<std::string>{"9A", "K", "K1", "KA", "VE"}));
  for (int i = 1; i <= table.recordCount; ++i) {
    EXPECT_EQ(table.records(i).recordNumber, i);
    EXPECT_EQ(table.DisplayLines(i), "line of " + table.records(i).prefix);
  }
}

TEST(SortPrefixEntries, BytesCompareUnsignedAndOnlyTheFirstFourCount) {
  PrefixTable table =
      TableOf({"\x82"
               "A",
               "ZZZZ", "ABCDX", "ABCD", "A"});
  SortPrefixEntries(table);
  const std::vector<std::string> order = Prefixes(table);
  EXPECT_EQ(order.front(), "A");
  EXPECT_EQ(order.back(),
            "\x82"
            "A");  // code page 437 letters above 127 sort last
  EXPECT_EQ(order[3], "ZZZZ");
}

TEST(SortPrefixEntries, LargeTableEndsAscendingWithEveryLineKept) {
  std::vector<std::string> prefixes;
  for (int i = 0; i < 450; ++i) {
    const int n = (i * 7919) % 450;  // a fixed scramble
    prefixes.push_back(std::string(1, static_cast<char>('A' + n % 26)) + std::to_string(n / 26));
  }
  PrefixTable table = TableOf(prefixes);
  SortPrefixEntries(table);
  for (int i = 1; i < table.recordCount; ++i) EXPECT_FALSE(PrefixAfter(table.records(i), table.records(i + 1)));
  for (int i = 1; i <= table.recordCount; ++i) EXPECT_EQ(table.DisplayLines(i), "line of " + table.records(i).prefix);
}

TEST(SortPrefixEntries, EmptyAndSingleTablesStayAsTheyAre) {
  PrefixTable empty;
  SortPrefixEntries(empty);
  EXPECT_EQ(empty.recordCount, 0);
  PrefixTable one = TableOf({"W"});
  SortPrefixEntries(one);
  EXPECT_EQ(one.records(1).recordNumber, 1);
}
