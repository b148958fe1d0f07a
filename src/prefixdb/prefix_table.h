#pragma once
// The in-memory prefix database: entries 1..recordCount of 450 are valid, each with its
// 80-character display line at the same index of DisplayLines. Every valid entry i has
// recordNumber i once the table has been sorted or saved.
#include <cstdint>
#include <string>

#include "base/one_based.h"
#include "files/file_identity.h"
#include "prefixdb/prefix_record.h"

inline constexpr int kMaxPrefixRecords = 450;

struct PrefixTable {
  OneBased<PrefixRecord, kMaxPrefixRecords> records;
  std::int16_t recordCount = 0;
  OneBased<std::string, kMaxPrefixRecords> DisplayLines;
  // Why the file on disk must not be replaced by this table (it could not be read whole, or
  // it held more records than the table takes); empty when saving is safe.
  std::string saveRefusal;
  // The file the table was read from or last saved to: a save replaces only that file.
  FileIdentity loadedFile;
  // The last save failed: the table holds changes that no file has.
  bool unsavedChanges = false;
};

// The one table of the program.
PrefixTable& ThePrefixTable();
