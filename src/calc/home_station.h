#pragma once
// The home station of the operator's Config.dat, for the LOCATION "home" and the paths of "call".
#include <string>

#include "calc/calc_session.h"
#include "geo/bearing_distance_report.h"

// Whether there is a home station to read: --config was given or that Config.dat exists.
bool HasHomeStation(const CalcSession& session);

// The home latitude and longitude (radians, north and west positive) read as the program reads
// them at start-up. InputError naming the argument and the file when it cannot be read, holds
// no coordinate fields, or a coordinate out of range.
ReportPlace ReadHomeStation(const std::string& argument, const CalcSession& session);

// The grid-square length of Config.dat (--config), read as the program reads it at start-up:
// true for 6 characters. 4 when there is no Config.dat or it cannot be read.
bool SixCharacterSquares(const CalcSession& session);
