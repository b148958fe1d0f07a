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

// Chooses the program's country file before it starts (ChooseCountryFile: --cty, the data
// directory's cty.dat, the installed one), as a path that holds after the program enters its
// data directory. A file named by --cty is read at once: false with one line naming it when it
// cannot be read, is too large or holds no entity, and the installed file does not stand in.
bool PrepareSearchCountryFile(const std::string& given, const std::string& dataDirectory, std::string& message);

// The table of TheSearchCountryFile, read on the first call. A file that cannot be read gives
// a table without entities, and the search then goes by the stored prefixes alone; its damaged
// lines are left out without a word, since nothing may be written beside the screen.
const CallTable& SearchCallTable();
