#pragma once
// Writing "Config.dat": one line of the five fields, each in double quotes, separated by
// commas and ended by carriage return and line feed, for instance (34 bytes)
//   "5.25 N.","7.50 W.","U","12","4"<CR><LF>
#include <string>

#include "files/config_file.h"
#include "files/safe_save.h"

std::string FormatConfigLine(const Config& config);

// Replaces "Config.dat" without ever losing it: the previous file becomes "Config.BAK"; the
// first write, with no file and no backup yet, leaves a backup equal to it with the same date.
// On failure both files stay as they were and outcome.message says why.
void WriteConfigFile(const Config& config, SaveOutcome& outcome);
