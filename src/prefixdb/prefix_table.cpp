#include "prefixdb/prefix_table.h"

PrefixTable& ThePrefixTable() {
  static PrefixTable table;
  return table;
}
