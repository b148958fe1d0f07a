#pragma once
// The data files of tarvolin-calc: Dx.dat and Config.dat of the data directory, which is chosen
// (and, for a first start, made) only when a command needs one of them and no --db or --config
// names it.
#include <string>

#include "calc/calc_session.h"
#include "files/directory_lock.h"

// The data directory, chosen and prepared on the first call. CommandFailure (status 1) naming
// the directory when it cannot be used.
const std::string& DataDirectoryOf(const CalcSession& session);

// --db, or Dx.dat of the data directory.
std::string PrefixDatabaseFile(const CalcSession& session);

// --config, or Config.dat of the data directory (its name in any letter case).
std::string HomeStationFile(const CalcSession& session);

// Takes the lock of a writer (DirectoryLock::TakeForSave) on the directory, for the read, merge
// and save of one of its files. CommandFailure (status 1) beside a running tarvolin: "another
// Tarvolin is using the data files in ... (... is locked)".
void LockForSave(const std::string& directory, DirectoryLock& lock);

// The same for a file a command names (import-cty's DX.DAT): the lock of the directory the name
// is in, when a Tarvolin has used that directory (it holds the lock file). A directory that
// never was a data directory gets no lock file.
void LockForSaveOf(const std::string& file, DirectoryLock& lock);
