#pragma once
// Reading a log in ADIF's tag form (".adi"). Each field is a data specifier <NAME:LENGTH> or
// <NAME:LENGTH:TYPE> followed by exactly LENGTH characters of data; names and the tags <EOH>
// and <EOR> are read in any letter case. A file that does not begin with "<" has a header
// (any text, with fields of its own) ended by <EOH>; each record is ended by <EOR>; text between
// fields is ignored.
// Two departures from the letter of the format, each for logs as loggers write them: data
// whose LENGTH runs into the next data specifier or tag ends there (the length counted more
// than the text), and blanks and line ends around the data are dropped.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct AdifField {
  std::string_view name;   // as written; compare with AdifFieldNamed
  std::string_view value;  // outer blanks and line ends removed
};

struct AdifRecord {
  std::vector<AdifField> fields;
  std::size_t offset = 0;  // where its first field starts in the text
};

// A record that could not be read, with the reason ("a broken length in <CALL:x>").
struct AdifSkippedRecord {
  std::size_t offset = 0;
  std::string reason;
};

// The records of a text; the views point into it, so the text must outlive the reading.
struct AdifReading {
  std::vector<AdifRecord> records;
  std::vector<AdifSkippedRecord> skipped;
};

AdifReading ReadAdif(std::string_view text);

// The value of the record's field of that name (upper case, e.g. "CALL"), the first one when
// it is there twice; nullptr when the record has none.
const std::string_view* AdifFieldNamed(const AdifRecord& record, std::string_view upperName);

// How many fields of that name the record has.
int AdifFieldCount(const AdifRecord& record, std::string_view upperName);
