#pragma once
// The data directory of both programs, as the operator's environment and installation give it:
// the names that mark a directory in use, the installed starter prefix database, and the first
// start in the user's data directory, which gets a copy of that database.
#include <string>
#include <vector>

#include "files/data_directory.h"
#include "files/file_layer.h"

// "Dx.dat", "Dx.BAK", "Config.dat" and "Config.BAK": any of them (in any case) marks a directory in use.
std::vector<std::string> ProgramDataFiles();

// The sources of the choice: the --dir value, $TARVOLIN_DIR, $XDG_DATA_HOME and $HOME, the
// current directory, the program's data files.
DataDirectorySources DataDirectorySourcesOf(const std::string& dirOption);

// A file or folder of the installed data, <bindir>/../share/tarvolin/starter/name seen from the
// running program (a folder of its own, which no data directory is); empty when the program's
// own path cannot be read.
std::string InstalledDataPath(const std::string& name);

// The starter prefix database beside the running program: installed, <bindir>/../share/tarvolin/starter/Dx.dat;
// in the build tree, starter/Dx.dat beside the program. Empty when there is none.
std::string InstalledStarterDatabase();

// Chooses and prepares the data directory. The user's data directory, when it holds no prefix
// database nor its backup, and a directory made now for --dir or $TARVOLIN_DIR get a copy of
// the starter database (when there is one); an existing directory is otherwise left as it is.
// False with one line naming the directory when it cannot be used, when it is the folder the
// starter database is installed in (an install would write over its files), or when the
// starter cannot be copied there: "could not copy the starter database /usr/share/tarvolin/
// starter/Dx.dat to /mnt/dx/Dx.dat: No space left on device" (a directory made now is then
// removed again, so that the next start is a first one too).
bool OpenDataDirectory(const DataDirectorySources& sources, const std::string& starterDatabase,
                       DataDirectory& directory, std::string& message, FileLayer& files = SystemFileLayer());

// A path to the data file `name` of the directory, in the spelling of an existing file; the
// bare name in the current directory.
std::string DataFilePath(const std::string& directory, const std::string& name);

// The rule, for the --help texts of both programs.
std::string DataDirectoryHelpText();
