#pragma once
// File names of the data files: backup names, and lookup without regard to case,
// so that "Dx.Bak" and "Dx.BAK" name the same file as they always have for operators.
#include <string>

// The name up to and including its first "." followed by suffix ("Dx.dat", "BAK" -> "Dx.BAK").
// A name without a point gets "." and the suffix.
std::string BackupName(const std::string& name, const std::string& suffix);

// The backup of a data file as it stands in the directory: BackupName(name, "BAK"), in the
// spelling of an existing backup when there is one.
std::string BackupFileName(const std::string& name, const std::string& directory = ".");

// The name of an existing entry of the directory that equals name without regard to case
// (an exact match wins); name itself when there is none.
std::string ResolveFileName(const std::string& name, const std::string& directory = ".");
