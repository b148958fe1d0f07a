#pragma once
// A starter prefix database from the country file radio loggers share ("cty.dat", read as
// prefixdb/cty_file.h describes). One record per entity: its main prefix (a leading "*"
// dropped, cut to 4 characters), the country cut to 28, the CQ zone, the continent written out,
// latitude and longitude; then sorted, numbered and given display lines like any saved table.
#include <string>
#include <vector>

#include "prefixdb/cty_file.h"
#include "prefixdb/prefix_table.h"

// Fills the table from the file's text. Warnings name the line: "line 7: malformed entry line",
// "line 12: prefix VP2EX cut to VP2E"; malformed entries are left out and the rest goes on.
void ImportCtyText(const std::string& text, PrefixTable& table, std::vector<std::string>& warnings);
