#pragma once
// File names of the data files: backup names, and lookup without regard to case,
// so that "Dx.Bak" and "Dx.BAK" name the same file as they always have for operators.
#include <string>

// The prefix database's file in the data directory.
inline constexpr const char* kPrefixFileName = "Dx.dat";

// The name up to and including its first "." followed by suffix ("Dx.dat", "BAK" -> "Dx.BAK").
// A name without a point gets "." and the suffix.
std::string BackupName(const std::string& name, const std::string& suffix);

// The backup of a data file as it stands in the directory: BackupName(name, "BAK"), in the
// spelling of an existing backup when there is one.
std::string BackupFileName(const std::string& name, const std::string& directory = ".");

// The name of an existing entry of the directory that equals name without regard to case
// (an exact match wins); name itself when there is none.
std::string ResolveFileName(const std::string& name, const std::string& directory = ".");

// The directory part of a path ("." for a plain name, "/" for a name at the root) and the
// name after the last "/".
std::string DirectoryOf(const std::string& path);
std::string BaseNameOf(const std::string& path);

// The file a save of `path` replaces and the backup it keeps: the file itself, or, when path is
// a symbolic link, the file the link leads to (through further links), so that the link stays
// a link and the backup is made beside the file it leads to.
struct SaveTarget {
  std::string file;
  std::string backup;  // BackupFileName of the file, in its directory
};
SaveTarget SaveTargetOf(const std::string& path);
