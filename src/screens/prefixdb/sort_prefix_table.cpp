/*
 * Draws the message and sends it to the terminal before the sort starts, so the operator sees it
 * during the wait.
 */
#include "screens/prefixdb/sort_prefix_table.h"

#include "numtext/number_text.h"
#include "prefixdb/prefix_sort.h"
#include "ui/show_screen_now.h"
#include "ui/window.h"

void SortPrefixTable() {
  PrefixTable& table = ThePrefixTable();
  SetWindowColours(true);
  CenterText(10, "Sorting " + ShownNumber(table.recordCount) + "Records");
  SetNormalColours();
  ShowScreenNow();
  SortPrefixEntries(table);
}
