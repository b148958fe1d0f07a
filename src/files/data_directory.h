#pragma once
// Which directory holds the data files. Both programs choose it the same way: the directory
// named on the command line; else $TARVOLIN_DIR; else the current directory when it already
// holds one of the data files (in any letter case); else the user's data directory
// ${XDG_DATA_HOME:-$HOME/.local/share}/tarvolin, made on first use.
#include <string>
#include <vector>

enum class DataDirectoryOrigin { kOption, kEnvironment, kCurrentDirectory, kUserDataDirectory };

// What the choice is made from; the programs fill it from their command line and environment.
struct DataDirectorySources {
  std::string option;                  // --dir DIR; empty when not given
  std::string environment;             // $TARVOLIN_DIR; empty counts as unset
  std::string xdgDataHome;             // $XDG_DATA_HOME; empty or relative counts as unset
  std::string home;                    // $HOME
  std::string currentDirectory = ".";  // where the data files of a directory in use are looked for
  std::vector<std::string> dataFiles;  // the names that mark a directory in use ("Dx.dat", ...)
};

struct DataDirectory {
  std::string path;
  DataDirectoryOrigin origin = DataDirectoryOrigin::kCurrentDirectory;
};

// The directory the rule gives. Nothing is made or written. False with a message when the rule
// ends at the user's data directory and neither XDG_DATA_HOME nor HOME gives one.
bool ChooseDataDirectory(const DataDirectorySources& sources, DataDirectory& chosen, std::string& message);

// Makes the chosen directory ready for use: a missing one is made with its parents, each for
// its owner alone (0700). A directory named by --dir or $TARVOLIN_DIR, or the user's data
// directory, must be one the program can write in; the current directory in use is taken as it
// is, so a read-only one still shows its files. Whichever it is, it must be the user's own and
// writable by nobody else (as ssh asks of its directory): "data directory /srv/dx can be written
// by others: make it yours alone with chmod go-w /srv/dx". `made` tells whether the directory was
// made now. False with one line naming the directory ("data directory /tmp/x is not a
// directory") when it cannot be used.
bool PrepareDataDirectory(const DataDirectory& directory, bool& made, std::string& message);

// True when the directory holds a file of one of the names, in any letter case.
bool HoldsAnyOf(const std::string& directory, const std::vector<std::string>& names);
