#pragma once
// The order of the prefix database: entries compare by their 4 prefix bytes as unsigned
// bytes, the filling blanks included, so "K" sorts before "K1" and "K1" before "KA".
#include "prefixdb/prefix_table.h"

// True when the prefix of a sorts after that of b.
bool PrefixAfter(const PrefixRecord& a, const PrefixRecord& b);

// Shell sort of entries 1..recordCount with a shrinking scan limit, display lines moving with
// their entries; then entry i gets recordNumber i. Equal prefixes end in whatever order the
// passes leave them.
void SortPrefixEntries(PrefixTable& table);
