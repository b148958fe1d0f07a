#include "files/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Writes contents into what stands under path, without creating or replacing anything.
bool WriteInPlace(const std::string& path, const std::string& contents, SaveOutcome& outcome) {
  int fd;
  do fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  bool written = fd >= 0;
  for (std::size_t done = 0; written && done < contents.size();) {
    const ssize_t count = ::write(fd, contents.data() + done, contents.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count == 0) errno = ENOSPC;
    written = count > 0;
    if (written) done += static_cast<std::size_t>(count);
  }
  if (fd >= 0 && ::close(fd) != 0 && written) written = false;
  if (!written) outcome.message = "Could not write " + path + ": " + std::strerror(errno);
  outcome.saved = written;
  return written;
}
}  // namespace

OutputPlace PlaceOfOutput(const std::string& path) {
  if (path == "-") return OutputPlace::kStandardOutput;
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return OutputPlace::kFile;  // none yet, or the save says why
  struct stat standardOutput {};
  if (fstat(STDOUT_FILENO, &standardOutput) == 0 && SameFile(info, standardOutput)) {
    return OutputPlace::kStandardOutput;
  }
  if (S_ISDIR(info.st_mode)) return OutputPlace::kFile;  // refused by the save, with the reason
  if (!S_ISREG(info.st_mode)) return OutputPlace::kAsItStands;
  // A plain file: the links are followed to it, unless they lead nowhere that has a name (a
  // descriptor of /proc of a file that was removed).
  struct stat followed {};
  const SaveTarget target = SaveTargetOf(path);
  return stat(target.file.c_str(), &followed) == 0 && SameFile(followed, info) ? OutputPlace::kFile
                                                                               : OutputPlace::kAsItStands;
}

OutputWrite WriteOutputFile(const std::string& path, const std::string& contents, OutputRule rule,
                            std::ostream& standardOutput, SaveTarget& target, SaveOutcome& outcome) {
  outcome = SaveOutcome{};
  target = SaveTarget{path, ""};
  switch (PlaceOfOutput(path)) {
    case OutputPlace::kStandardOutput:
      standardOutput.write(contents.data(), static_cast<std::streamsize>(contents.size()));
      standardOutput.flush();
      if (!standardOutput) {
        outcome.message = "Could not write " + path + ": the standard output could not be written";
        return OutputWrite::kFailed;
      }
      outcome.saved = true;
      return OutputWrite::kToStandardOutput;
    case OutputPlace::kAsItStands:
      return WriteInPlace(path, contents, outcome) ? OutputWrite::kWritten : OutputWrite::kFailed;
    case OutputPlace::kFile: break;
  }
  target = SaveTargetOf(path);
  struct stat info {};
  const bool exists = lstat(path.c_str(), &info) == 0;
  if (exists && rule == OutputRule::kNewOnly) return OutputWrite::kExists;
  const BackupRule backup =
      exists && rule == OutputRule::kReplaceKeepingBackup ? BackupRule::kPreviousFile : BackupRule::kNone;
  SaveFileSafely(target.file, target.backup, contents, backup, outcome);
  return outcome.saved ? OutputWrite::kWritten : OutputWrite::kFailed;
}
