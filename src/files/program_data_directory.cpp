#include "files/program_data_directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "files/config_file.h"
#include "files/file_exists.h"
#include "files/file_names.h"
#include "files/safe_save.h"

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// The directory of the running program, from /proc; empty when it cannot be read.
std::string ProgramDirectory() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return "";
  return DirectoryOf(std::string(path, static_cast<std::size_t>(length)));
}

// True when both paths lead to one directory.
bool SameDirectory(const std::string& first, const std::string& second) {
  struct stat a {};
  struct stat b {};
  return stat(first.c_str(), &a) == 0 && stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

std::vector<std::string> ProgramDataFiles() {
  return {kPrefixFileName, BackupName(kPrefixFileName, "BAK"), kConfigFileName, BackupName(kConfigFileName, "BAK")};
}

DataDirectorySources DataDirectorySourcesOf(const std::string& dirOption) {
  DataDirectorySources sources;
  sources.option = dirOption;
  sources.environment = Environment("TARVOLIN_DIR");
  sources.xdgDataHome = Environment("XDG_DATA_HOME");
  sources.home = Environment("HOME");
  sources.dataFiles = ProgramDataFiles();
  return sources;
}

std::string InstalledDataPath(const std::string& name) {
  const std::string directory = ProgramDirectory();
  return directory.empty() ? "" : directory + "/" TARVOLIN_DATA_FROM_BINARY "/" + name;
}

std::string InstalledStarterDatabase() {
  const std::string directory = ProgramDirectory();
  if (directory.empty()) return "";
  for (const std::string& candidate : {InstalledDataPath(kPrefixFileName), directory + "/starter/" + kPrefixFileName}) {
    if (FileExists(candidate)) return candidate;
  }
  return "";
}

bool OpenDataDirectory(const DataDirectorySources& sources, const std::string& starterDatabase,
                       DataDirectory& directory, std::string& message, FileLayer& files) {
  bool made = false;
  if (!ChooseDataDirectory(sources, directory, message) || !PrepareDataDirectory(directory, made, message)) {
    return false;
  }
  if (!starterDatabase.empty() && SameDirectory(directory.path, DirectoryOf(starterDatabase))) {
    message = "data directory " + directory.path +
              " is the folder of the installed starter database, which an install writes over: use another (--dir DIR)";
    return false;
  }
  const std::vector<std::string> database = {kPrefixFileName, BackupName(kPrefixFileName, "BAK")};
  const bool firstUse =
      made || (directory.origin == DataDirectoryOrigin::kUserDataDirectory && !HoldsAnyOf(directory.path, database));
  if (!firstUse || starterDatabase.empty()) return true;
  const std::string target = directory.path + "/" + kPrefixFileName;
  SaveOutcome outcome;
  CopyFileSafely(starterDatabase, target, outcome, files);
  if (outcome.saved) return true;
  message = "could not copy the starter database " + starterDatabase + " to " + target + ": " + outcome.reason;
  if (made) rmdir(directory.path.c_str());
  return false;
}

std::string DataFilePath(const std::string& directory, const std::string& name) {
  const std::string spelled = ResolveFileName(name, directory);
  return directory == "." ? spelled : directory + "/" + spelled;
}

std::string DataDirectoryHelpText() {
  return "The data directory is --dir DIR; else $TARVOLIN_DIR (empty counts as unset);\n"
         "else the current directory when it holds Dx.dat, Dx.BAK, Config.dat or\n"
         "Config.BAK (in any case); else ${XDG_DATA_HOME:-~/.local/share}/tarvolin.\n"
         "A data directory made on first use gets the installed starter prefix database.\n";
}
