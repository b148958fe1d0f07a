#pragma once
// "Dx.dat" as bytes: records 1, 2, 3, ... of 134 bytes back to back, no header, no count.
#include <string>

#include "files/file_names.h"
#include "files/safe_save.h"
#include "prefixdb/prefix_table.h"

// What a load found beyond the records it took.
struct PrefixFileReport {
  int recordsInFile = 0;   // whole records the bytes hold
  int droppedBytes = 0;    // bytes after the last whole record, ignored
  bool truncated = false;  // more than the table holds: only the first 450 were taken
};

// Fills entries 1..recordCount and their display lines from the bytes, copying each stored
// recordNumber unchanged. Any float value (NaN, infinities) is taken as it is.
void DecodePrefixFile(const std::string& bytes, PrefixTable& table, PrefixFileReport& report);

// The file's bytes for entries 1..recordCount, record i written with recordNumber i.
void EncodePrefixFile(const PrefixTable& table, std::string& bytes);

// The most of a file that is read: the records the table takes and one more, to tell that
// there are more.
inline constexpr std::size_t kPrefixFileReadBytes = (kMaxPrefixRecords + 1) * kPrefixRecordBytes;

// Reads the start of the named file (kPrefixFileReadBytes at most, whatever its length) into
// the table; report.recordsInFile and droppedBytes count the whole file, and identity notes
// which file it was. False with a message when it cannot be read.
bool ReadPrefixFileStart(const std::string& name, PrefixTable& table, PrefixFileReport& report, FileIdentity& identity,
                         std::string& message, FileLayer& files = SystemFileLayer());

// Reads the named file into the table. On return message is empty when every record was
// taken; otherwise it is one line for the operator, at most 39 characters ("Dx.dat is a
// directory", "Dx.dat: 500 records, first 450 loaded"), and the table's saveRefusal tells why
// the file must not be replaced by the table. A file that cannot be read whole loads nothing.
// The table notes the file it was read from (loadedFile).
void ReadPrefixFile(const std::string& name, PrefixTable& table, std::string& message,
                    FileLayer& files = SystemFileLayer());
