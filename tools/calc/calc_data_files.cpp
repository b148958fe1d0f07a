#include "tools/calc/calc_data_files.h"

#include <sys/stat.h>

#include "files/config_file.h"
#include "files/file_names.h"
#include "files/program_data_directory.h"
#include "prefixdb/prefix_file.h"

const std::string& DataDirectoryOf(const CalcSession& session) {
  if (session.dataDirectory.empty()) {
    DataDirectory directory;
    std::string message;
    if (!OpenDataDirectory(session.dataSources, session.starterDatabase, directory, message)) {
      throw CommandFailure(message);
    }
    session.dataDirectory = directory.path;
  }
  return session.dataDirectory;
}

std::string PrefixDatabaseFile(const CalcSession& session) {
  return session.dbPath.empty() ? DataFilePath(DataDirectoryOf(session), kPrefixFileName) : session.dbPath;
}

std::string HomeStationFile(const CalcSession& session) {
  return session.configPath.empty() ? DataFilePath(DataDirectoryOf(session), kConfigFileName) : session.configPath;
}

void LockForSave(const std::string& directory, DirectoryLock& lock) {
  std::string message;
  if (!lock.TakeForSave(directory, message)) throw CommandFailure(message);
}

void LockForSaveOf(const std::string& file, DirectoryLock& lock) {
  // The directory of the name, where a tarvolin using the file runs (a link may lead elsewhere).
  const std::string directory = DirectoryOf(file);
  struct stat info {};
  if (lstat((directory + "/" + kLockFileName).c_str(), &info) == 0) LockForSave(directory, lock);
}
