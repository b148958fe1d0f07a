#pragma once
// The prefix database of --db, read for @PREFIX locations and the gray-line lists.
#include <memory>
#include <string>

#include "calc/calc_session.h"
#include "prefixdb/prefix_table.h"

// The whole table from --db or Dx.dat of the data directory; InputError naming --db when it cannot be read.
std::unique_ptr<PrefixTable> LoadPrefixTable(const CalcSession& session);

// The entry whose prefix, without outer blanks, equals `prefix` ignoring letter case; 0 when none.
int FindPrefix(const PrefixTable& table, const std::string& prefix);
