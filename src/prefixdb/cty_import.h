#pragma once
// A starter prefix database from the country file radio loggers share ("cty.dat"). Each entity
// is one line of eight colon-separated fields
//   country: CQ zone: ITU zone: continent: latitude: longitude (west positive): UTC offset: prefix:
// followed by indented lines of alias prefixes that end with ";". One record per entity: its
// main prefix (a leading "*" dropped, cut to 4 characters), the country cut to 28, the CQ zone,
// the continent written out, latitude and longitude; then sorted, numbered and given display
// lines like any saved table.
#include <string>
#include <vector>

#include "prefixdb/prefix_table.h"

// The continent of a two-letter code ("EU" -> "Europe", "NA" -> "N. America"); false when unknown.
bool ContinentName(const std::string& code, std::string& name);

// Fills the table from the file's text. Warnings name the line: "line 7: malformed entry line",
// "line 12: prefix VP2EX cut to VP2E"; malformed entries are left out and the rest goes on.
void ImportCtyText(const std::string& text, PrefixTable& table, std::vector<std::string>& warnings);
