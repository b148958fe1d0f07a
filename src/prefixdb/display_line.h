#pragma once
// The 80-character line the browser shows for a record (columns from 1; 179 is the single
// vertical line of code page 437):
//    1-7  | prefix(4) _         8-39  | country(28) __      40-52 | continent(10) _
//   53-58 | zone right-aligned, cut to the 6 columns
//   59-68 | latitude text right-aligned in 8    69-79 | longitude text right-aligned in 9
//   80    |
// The coordinate texts are the two-decimal magnitude followed by " N."/" S." or " W."/" E."
// (zero counts as north and west); a text too long for its columns keeps its rightmost part.
// A damaged zone (one the record form cannot hold) or coordinate (off the globe) shows "---".
#include <string>

#include "prefixdb/prefix_record.h"

void FormatDisplayLine(const PrefixRecord& record, std::string& line);

// A line as the file stored it, for a record read from the file: when the record's zone or a
// coordinate is damaged, columns 53-80 are formatted anew, so that the line shows "---" there
// and not whatever the damaged file holds; otherwise the line stays as stored.
void MarkDamagedNumbers(const PrefixRecord& record, std::string& line);

// Formats the display line of entry index of the shared table into its DisplayLines.
void BuildDisplayLine(int index);
