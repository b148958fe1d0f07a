#pragma once
// The full-screen list of the prefix database, 20 records to a page, with a highlighted
// record moved by the cursor keys.
#include <optional>

#include "prefixdb/prefix_table.h"

// Gives the table index of the record highlighted at Enter, or nothing after Esc. On both
// exits the outer frame is drawn again with its inside cleared. An empty table shows only the
// headings and filler rows; Enter beeps.
std::optional<int> BrowseRecords();
