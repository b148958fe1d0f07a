#pragma once
// The country file the prefix search resolves call signs with: the installed one, read the
// first time a call sign is typed (about 8 ms) and kept for the rest of the run, so the start
// and the prefix searches that type no call sign never pay for it.
#include <string>

#include "prefixdb/call_resolver.h"

struct SearchCountryFile {
  std::string path = kDefaultCtyPath;  // empty: no country file
  bool read = false;                   // the file has been tried
  CallTable table;                     // no entities when it is missing, unreadable or empty
};

// The program's one.
SearchCountryFile& TheSearchCountryFile();

// The table of TheSearchCountryFile, read on the first call. A file that cannot be read gives
// a table without entities, and the search then goes by the stored prefixes alone; its damaged
// lines are left out without a word, since nothing may be written beside the screen.
const CallTable& SearchCallTable();
