#include "prefixdb/prefix_sort.h"

#include <utility>

bool PrefixAfter(const PrefixRecord& a, const PrefixRecord& b) {
  const std::string left = FixedWidthText(a.prefix, kPrefixWidth);
  const std::string right = FixedWidthText(b.prefix, kPrefixWidth);
  for (int i = 0; i < kPrefixWidth; ++i) {
    const auto l = static_cast<unsigned char>(left[static_cast<std::size_t>(i)]);
    const auto r = static_cast<unsigned char>(right[static_cast<std::size_t>(i)]);
    if (l != r) return l > r;
  }
  return false;
}

void SortPrefixEntries(PrefixTable& table) {
  const int count = table.recordCount;
  for (int gap = count / 2; gap > 0; gap /= 2) {
    int limit = count - gap;
    for (;;) {
      int lastSwap = 0;
      for (int i = 1; i <= limit; ++i) {
        if (PrefixAfter(table.records(i), table.records(i + gap))) {
          std::swap(table.records(i), table.records(i + gap));
          std::swap(table.DisplayLines(i), table.DisplayLines(i + gap));
          lastSwap = i;
        }
      }
      limit = lastSwap;
      if (lastSwap == 0) break;
    }
  }
  for (int i = 1; i <= count; ++i) table.records(i).recordNumber = static_cast<std::int16_t>(i);
}
