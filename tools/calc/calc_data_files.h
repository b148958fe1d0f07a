#pragma once
// The data files of tarvolin-calc: Dx.dat and Config.dat of the data directory, which is chosen
// (and, for a first start, made) only when a command needs one of them and no --db or --config
// names it.
#include <string>

#include "tools/calc/calc_session.h"

// The data directory, chosen and prepared on the first call. CommandFailure (status 1) naming
// the directory when it cannot be used.
const std::string& DataDirectoryOf(const CalcSession& session);

// --db, or Dx.dat of the data directory.
std::string PrefixDatabaseFile(const CalcSession& session);

// --config, or Config.dat of the data directory (its name in any letter case).
std::string HomeStationFile(const CalcSession& session);
