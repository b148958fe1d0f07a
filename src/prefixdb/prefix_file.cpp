#include "prefixdb/prefix_file.h"

#include "files/safe_read.h"
#include "prefixdb/display_line.h"

void DecodePrefixFile(const std::string& bytes, PrefixTable& table, PrefixFileReport& report) {
  report = PrefixFileReport{};
  const std::size_t whole = bytes.size() / kPrefixRecordBytes;
  report.droppedBytes = static_cast<int>(bytes.size() % kPrefixRecordBytes);
  report.recordsInFile = whole > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(whole);
  report.truncated = whole > static_cast<std::size_t>(kMaxPrefixRecords);
  const int count = report.truncated ? kMaxPrefixRecords : static_cast<int>(whole);
  for (int i = 1; i <= count; ++i) {
    DecodePrefixRecord(bytes, static_cast<std::size_t>(i - 1) * kPrefixRecordBytes, table.records(i),
                       table.DisplayLines(i));
    MarkDamagedNumbers(table.records(i), table.DisplayLines(i));
  }
  table.recordCount = static_cast<std::int16_t>(count);
}

void EncodePrefixFile(const PrefixTable& table, std::string& bytes) {
  bytes.clear();
  bytes.reserve(static_cast<std::size_t>(table.recordCount) * kPrefixRecordBytes);
  std::string record;
  for (int i = 1; i <= table.recordCount; ++i) {
    PrefixRecord numbered = table.records(i);
    numbered.recordNumber = static_cast<std::int16_t>(i);
    EncodePrefixRecord(numbered, table.DisplayLines(i), record);
    bytes += record;
  }
}

bool ReadPrefixFileStart(const std::string& name, PrefixTable& table, PrefixFileReport& report, FileIdentity& identity,
                         std::string& message, FileLayer& files) {
  std::string bytes;
  table.recordCount = 0;
  if (!ReadFileStart(name, kPrefixFileReadBytes, bytes, identity, message, files)) return false;
  DecodePrefixFile(bytes, table, report);
  const std::uint64_t length = static_cast<std::uint64_t>(identity.size);
  const std::uint64_t whole = length / kPrefixRecordBytes;
  report.recordsInFile = whole > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(whole);
  report.droppedBytes = static_cast<int>(length % kPrefixRecordBytes);
  return true;
}

void ReadPrefixFile(const std::string& name, PrefixTable& table, std::string& message, FileLayer& files) {
  table.saveRefusal.clear();
  table.loadedFile = FileIdentity{};
  table.unsavedChanges = false;
  PrefixFileReport report;
  if (!ReadPrefixFileStart(name, table, report, table.loadedFile, message, files)) {
    table.saveRefusal = name + " could not be read at start-up";
    return;
  }
  if (report.truncated) {
    message = name + ": " + std::to_string(report.recordsInFile) + " records, first " +
              std::to_string(kMaxPrefixRecords) + " loaded";
    table.saveRefusal = "only " + std::to_string(kMaxPrefixRecords) + " of " + std::to_string(report.recordsInFile) +
                        " records were loaded";
  }
}
