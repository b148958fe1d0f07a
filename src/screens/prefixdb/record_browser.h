#pragma once
// The full-screen list of the prefix database, 20 records to a page, with a highlighted
// record moved by the cursor keys.
#include "prefixdb/prefix_table.h"

// Enter: recordNumber receives the table index of the highlighted record. Esc: escapeFlag
// is set and recordNumber is left alone. On both exits the outer frame is drawn again with
// its inside cleared. An empty table shows only the headings and filler rows; Enter beeps.
void BrowseRecords(int& recordNumber);
