#pragma once
// Sorts the shared table by prefix, with "Sorting  45 Records" blinking on row 10 meanwhile.
void SortPrefixTable();
