#pragma once
// Screen cells as readable text for comparisons with raw string literals: characters as
// their Unicode forms (box drawing, arrows), attributes through a legend of letters.
#include <cstdint>
#include <map>
#include <string>

#include "ui/screen.h"

// Rows firstRow..lastRow, columns firstColumn..lastColumn, joined by '\n' (no final one).
std::string ScreenText(const Screen& screen, int firstRow, int lastRow, int firstColumn = 1,
                       int lastColumn = kScreenColumns);
// One whole row.
std::string ScreenRow(const Screen& screen, int row);

// The attributes of the same rectangle, each cell as its letter in the legend ('?' when the
// legend has none), rows joined by '\n'.
using AttributeLegend = std::map<std::uint8_t, char>;
std::string AttributeText(const Screen& screen, const AttributeLegend& legend, int firstRow, int lastRow,
                          int firstColumn = 1, int lastColumn = kScreenColumns);
