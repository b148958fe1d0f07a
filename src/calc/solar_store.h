#pragma once
// Solar.dat for tarvolin-calc: where it is, reading it, and the solar activity a forecast uses
// when neither --flux nor --ssn is given.
#include <string>

#include "calc/calc_session.h"
#include "calc/calc_values.h"
#include "propagation/solar_data_file.h"

// Solar.dat of the data directory (its name in any letter case), as Config.dat is found.
std::string SolarFileName(const CalcSession& session);

// The values kept in Solar.dat; none when there is no such file. CommandFailure when it is
// there but cannot be read.
SolarData LoadSolarData(const CalcSession& session);

// Older than this many days, the kept values are said to be old.
inline constexpr int kSolarDataOldDays = 3;

// "the solar flux of Solar.dat is for 2023-05-03, 5 days ago" when the value is older than
// kSolarDataOldDays before today; empty otherwise.
std::string SolarAgeWarning(const std::string& what, const SolarValue& value, const CalendarDate& today);

// The solar activity of --flux or --ssn (ReadSolarActivity), or, without either, the flux kept
// in Solar.dat (a warning on stderr when it is old). InputError when both are given, a value is
// out of range, or neither is given and Solar.dat keeps no flux.
SolarActivity ChooseSolarActivity(const std::string& fluxText, const std::string& sunspotText,
                                  const CalcSession& session);

// Merges the bulletin into Solar.dat and saves it (MergeSolarBulletin) under the writers' lock
// of the data directory, and returns what is kept now. CommandFailure when it cannot be saved.
SolarData KeepSolarBulletin(const SolarBulletin& bulletin, const CalcSession& session);
