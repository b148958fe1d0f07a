#pragma once
// The log of --log or --needed: an ADIF file read, and the entities of the country file it worked.
#include <string>

#include "calc/calc_session.h"
#include "logbook/worked_entities.h"

// Reads the file, sums it up against the country file and writes the counts (records read,
// used and skipped with the reasons) on stderr. CommandFailure when the file cannot be read.
LogSummary ReadLogSummary(const std::string& path, const LogChoice& choice, const CalcSession& session);

// --band's list "20m,15m"; InputError naming the argument for a name that is not a band.
std::vector<const AmateurBandEdges*> ReadBandList(const std::string& argument, const std::string& text);
