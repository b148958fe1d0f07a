#include "files/file_steps.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace file_steps {
namespace {
constexpr mode_t kPermissionBits = 07777;
}  // namespace

// Closes fd, keeping the errno of an earlier failure.
void CloseQuietly(FileLayer& files, int fd) {
  const int saved = errno;
  files.Close(fd);
  errno = saved;
}

void UnlinkQuietly(FileLayer& files, const std::string& path) {
  const int saved = errno;
  files.Unlink(path.c_str());
  errno = saved;
}

void RenameQuietly(FileLayer& files, const std::string& from, const std::string& to) {
  const int saved = errno;
  files.Rename(from.c_str(), to.c_str());
  errno = saved;
}

// Writes all of contents, continuing after short writes. A write that makes no progress
// counts as a full disk.
bool WriteAll(FileLayer& files, int fd, const char* bytes, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t written = files.Write(fd, bytes + done, count - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

// Gives the new file the previous one's permissions. A file system that keeps none (it
// refuses the change) still takes the file.
void KeepMode(FileLayer& files, int fd, mode_t mode) {
  const int saved = errno;
  files.Fchmod(fd, mode & kPermissionBits);
  errno = saved;
}

// Lets go of a temporary file once it is in place or removed. Its data were flushed before, so
// what the close says changes nothing.
void CloseTemporary(FileLayer& files, int fd) { CloseQuietly(files, fd); }

// Makes the renames in the directory durable.
bool SyncDirectory(FileLayer& files, const std::string& directory) {
  const int fd = files.Open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return false;
  if (files.Fsync(fd) != 0) {
    CloseQuietly(files, fd);
    return false;
  }
  return files.Close(fd) == 0;
}

void FailWith(SaveOutcome& outcome, const std::string& what, const std::string& reason) {
  outcome.saved = false;
  outcome.reason = reason;
  outcome.message = what + ": " + reason;
}

void Fail(SaveOutcome& outcome, const std::string& what) { FailWith(outcome, what, std::strerror(errno)); }

std::string Describe(const std::string& name, int error) { return name + ": " + std::strerror(error); }

// The failure as a sentence about the file: "Dx.dat: Permission denied", "Dx.dat is a directory".
std::string Sentence(const std::string& name, const OpenFailure& failure) {
  switch (failure.kind) {
    case OpenFailure::kDirectory: return name + " is a directory";
    case OpenFailure::kNotPlain: return name + " is not a plain file";
    default: return Describe(name, failure.error);
  }
}

// Opens a plain file for reading and notes what it is. A pipe would keep the open waiting for
// a writer, so the open does not wait; a plain file reads the same either way.
int OpenPlainFile(FileLayer& files, const std::string& name, struct stat& info, OpenFailure& failure) {
  failure = OpenFailure{};
  const int fd = files.Open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
  if (fd < 0) {
    failure = {OpenFailure::kSystem, errno};
    return -1;
  }
  if (files.Fstat(fd, &info) != 0) {
    failure = {OpenFailure::kSystem, errno};
  } else if (S_ISDIR(info.st_mode)) {
    failure.kind = OpenFailure::kDirectory;
  } else if (!S_ISREG(info.st_mode)) {
    failure.kind = OpenFailure::kNotPlain;
  } else {
    return fd;
  }
  files.Close(fd);
  return -1;
}

// Reads up to count bytes, continuing after interruptions and short reads; fewer only at the
// end of the file. -1 on a read error (errno set).
ssize_t ReadUpTo(FileLayer& files, int fd, char* buffer, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = files.Read(fd, buffer + done, count - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

// True when the open file still has the length it had when it was opened.
bool Unchanged(FileLayer& files, int fd, const struct stat& before) {
  struct stat after {};
  return files.Fstat(fd, &after) == 0 && after.st_size == before.st_size;
}

std::uint64_t LengthOf(const struct stat& info) { return static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0)); }

std::string SizeText(std::size_t bytes) {
  return bytes % (1u << 20) == 0 ? std::to_string(bytes >> 20) + " MiB" : std::to_string(bytes) + " bytes";
}

}  // namespace file_steps
