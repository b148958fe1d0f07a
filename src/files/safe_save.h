#pragma once
// Saving a data file so that nothing is ever lost: the new contents go to a temporary file in
// the same directory, are flushed to the disk, and only then does the old file become the
// backup (a second name for it, so the file never goes missing) and the new one replace it in
// one step. A failure at any step leaves the old file and its backup as they were; a kill at
// any moment leaves the file complete, old or new.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <string>

#include "files/file_identity.h"

// The system calls the saves make, one virtual function each, so tests can make any step fail
// (a full disk, a read-only directory, a file that vanished) and check that nothing was lost.
// Each returns what the system call returns and leaves errno set on failure.
class FileLayer {
 public:
  virtual ~FileLayer() = default;
  virtual int Open(const char* path, int flags, mode_t mode);
  virtual ssize_t Read(int fd, void* buffer, size_t count);
  virtual ssize_t Write(int fd, const void* buffer, size_t count);
  virtual int Fsync(int fd);
  virtual int Close(int fd);
  virtual int Fstat(int fd, struct stat* info);
  virtual int Stat(const char* path, struct stat* info);
  virtual int Futimens(int fd, const struct timespec times[2]);
  virtual int Fchmod(int fd, mode_t mode);
  virtual int Rename(const char* from, const char* to);
  virtual int Link(const char* existing, const char* newName);
  virtual int Unlink(const char* path);
};

// The real system calls.
FileLayer& SystemFileLayer();

// What becomes of the backup when a file is saved.
enum class BackupRule {
  kNone,             // no backup is touched (a converter's output)
  kPreviousFile,     // the previous file becomes the backup; without one the backup stays
  kPreviousOrCopy,   // as kPreviousFile, and with neither file nor backup the backup is a copy
                     // of the new file with the same date
};

struct SaveOutcome {
  bool saved = false;
  std::string message;  // on failure: "Could not save Dx.dat: No space left on device"
};

// Replaces the file `name` (in the current directory unless it holds a path) by `contents`,
// keeping the previous file under `backupName` as the rule says. The names are used as given;
// callers resolve the spelling of existing files and symbolic links first (SaveTargetOf).
// The new file keeps the previous one's permissions. A previous file that is read-only, or
// that is not a plain file, is never replaced: "Could not save Dx.dat: the file is read-only".
void SaveFileSafely(const std::string& name, const std::string& backupName, const std::string& contents,
                    BackupRule rule, SaveOutcome& outcome, FileLayer& files = SystemFileLayer());

inline constexpr std::uint64_t kWholeFile = UINT64_MAX;

// Copies source (at most its first byteLimit bytes) to destination through a temporary file,
// in blocks, giving the copy the source's date and time. The destination appears complete or
// not at all (no partial copy is left behind, not even when the program is killed). Meant for
// a destination with no file yet (a missing backup, a missing data file): a failure after the
// copy took its name removes it again.
void CopyFileSafely(const std::string& source, const std::string& destination, SaveOutcome& outcome,
                    FileLayer& files = SystemFileLayer(), std::uint64_t byteLimit = kWholeFile);

// The most ReadWholeFile takes: larger files are refused rather than read into memory.
inline constexpr std::size_t kReadLimitBytes = 64u << 20;

// Reads at most `limit` bytes from the start of a plain file, and notes its identity (its
// length is identity.size). False with a message ("Dx.dat is a directory", "Dx.dat is not a
// plain file", "...: Permission denied", "Dx.dat changed while it was read") when those bytes
// cannot be read. A pipe or device under the name is refused without waiting on it.
bool ReadFileStart(const std::string& name, std::size_t limit, std::string& contents, FileIdentity& identity,
                   std::string& message, FileLayer& files = SystemFileLayer());

// Reads a whole plain file of at most `limit` bytes; a larger one is refused ("cty.dat is
// larger than 64 MiB"), and so is anything ReadFileStart refuses.
bool ReadWholeFile(const std::string& name, std::string& contents, std::string& message,
                   FileLayer& files = SystemFileLayer(), std::size_t limit = kReadLimitBytes);

// The temporary names the saves use beside the file.
std::string TemporaryNameFor(const std::string& name);
