#include "files/safe_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "files/file_names.h"
#include "files/file_steps.h"
#include "files/temporary_file.h"

using namespace file_steps;

namespace {
constexpr std::size_t kBlockBytes = 64u << 10;

bool CopyRange(FileLayer& files, int in, int out, std::uint64_t from, std::uint64_t to, std::string& buffer) {
  if (files.Lseek(in, static_cast<off_t>(from), SEEK_SET) < 0 ||
      files.Lseek(out, static_cast<off_t>(from), SEEK_SET) < 0) {
    return false;
  }
  for (std::uint64_t at = from; at < to;) {
    const std::size_t block = static_cast<std::size_t>(std::min<std::uint64_t>(to - at, kBlockBytes));
    const ssize_t got = ReadUpTo(files, in, buffer.data(), block);
    if (got < 0) return false;
    if (static_cast<std::size_t>(got) != block) {
      errno = ENODATA;
      return false;
    }
    if (!WriteAll(files, out, buffer.data(), block)) return false;
    at += block;
  }
  return true;
}

// Where the next data at or after an offset lies in the source, up to count: [data, hole).
struct DataRun {
  enum Found { kData, kEnd, kFailed } found = kEnd;  // kEnd: none (only a hole up to the end)
  std::uint64_t data = 0;
  std::uint64_t hole = 0;
};

// A file system that cannot tell holes gives the whole rest as data.
DataRun NextData(FileLayer& files, int in, std::uint64_t offset, std::uint64_t count) {
  const off_t found = files.Lseek(in, static_cast<off_t>(offset), SEEK_DATA);
  if (found < 0) {
    if (errno == ENXIO) return {};
    if (errno != EINVAL && errno != EOPNOTSUPP) return {DataRun::kFailed};
    return {DataRun::kData, offset, count};
  }
  const auto data = static_cast<std::uint64_t>(found);
  if (data >= count) return {};
  const off_t end = files.Lseek(in, found, SEEK_HOLE);
  if (end < 0) return {DataRun::kFailed};
  return {DataRun::kData, data, std::min(static_cast<std::uint64_t>(end), count)};
}

// Copies the first count bytes of in to out leaving its holes as holes: a clone of the whole
// file where the file system has them, otherwise the parts that hold data, and the length set
// at the end. False with errno set (ENODATA when the source ends early).
bool CopyData(FileLayer& files, int in, int out, std::uint64_t count, std::uint64_t length) {
  if (count == length && count > 0 && files.Clone(out, in) == 0) return true;
  std::string buffer(kBlockBytes, '\0');
  for (std::uint64_t offset = 0; offset < count;) {
    const DataRun run = NextData(files, in, offset, count);
    if (run.found == DataRun::kFailed) return false;
    if (run.found == DataRun::kEnd) break;
    if (!CopyRange(files, in, out, run.data, run.hole, buffer)) return false;
    offset = run.hole;
  }
  return files.Ftruncate(out, static_cast<off_t>(count)) == 0;
}

// Writes the copy under a new temporary name beside destination: the bytes, the source's
// permissions and date, flushed to the disk. The copy stays open (locked as in use) until the
// caller has put it in place; -1 on failure, with the temporary file removed and reason saying
// why.
struct CopySource {
  const std::string& name;
  int fd;
  const struct stat& info;
  std::uint64_t count;  // the bytes of its start that are copied
};

int WriteCopy(FileLayer& files, const CopySource& source, const std::string& destination, std::string& temporary,
              std::string& reason) {
  const struct stat& info = source.info;
  const int in = source.fd;
  const int out = CreateTemporaryFile(files, destination, info.st_mode & 0777, temporary);
  if (out < 0) {
    reason = std::strerror(errno);
    return -1;
  }
  KeepMode(files, out, info.st_mode);
  const struct timespec times[2] = {info.st_atim, info.st_mtim};
  bool written = CopyData(files, in, out, source.count, LengthOf(info));
  if (!written && errno == ENODATA) {
    reason = source.name + " changed while it was read";
  } else if (written && !Unchanged(files, in, info)) {
    written = false;
    reason = source.name + " changed while it was read";
  } else if (written) {
    written = files.Futimens(out, times) == 0 && files.Fsync(out) == 0;
  }
  if (written) return out;
  if (reason.empty()) reason = std::strerror(errno);
  UnlinkQuietly(files, temporary);
  CloseQuietly(files, out);
  return -1;
}
}  // namespace

void CopyFileSafely(const std::string& source, const std::string& destination, SaveOutcome& outcome, FileLayer& files,
                    CopyLimits limits) {
  outcome = SaveOutcome{};
  const std::string what = "Could not copy " + BaseNameOf(source) + " to " + BaseNameOf(destination);
  struct stat info {};
  OpenFailure failure;
  const int in = OpenPlainFile(files, source, info, failure);
  if (in < 0) {
    // "Could not copy none.BAK to none.dat: No such file or directory"
    return FailWith(
        outcome, what,
        failure.kind == OpenFailure::kSystem ? std::strerror(failure.error) : Sentence(BaseNameOf(source), failure));
  }
  const std::uint64_t count = std::min(LengthOf(info), limits.startBytes);
  if (count > limits.largestSource) {
    CloseQuietly(files, in);
    return FailWith(outcome, what, BaseNameOf(source) + " is larger than " + SizeText(limits.largestSource));
  }
  RemoveLeftoverTemporaries(destination);
  std::string reason;
  std::string temporary;
  const std::string sourceName = BaseNameOf(source);
  const int out = WriteCopy(files, {sourceName, in, info, count}, destination, temporary, reason);
  CloseQuietly(files, in);
  if (out < 0) return FailWith(outcome, what, reason);
  if (files.Rename(temporary.c_str(), destination.c_str()) != 0) {
    UnlinkQuietly(files, temporary);
    CloseTemporary(files, out);
    return Fail(outcome, what);
  }
  if (!SyncDirectory(files, DirectoryOf(destination))) {
    // Not known to be on the disk: the copy is taken back rather than reported as made.
    RenameQuietly(files, destination, temporary);
    UnlinkQuietly(files, temporary);
    CloseTemporary(files, out);
    return Fail(outcome, what);
  }
  CloseTemporary(files, out);
  outcome.saved = true;
}
