#include "files/safe_read.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "files/file_steps.h"

using namespace file_steps;

namespace {
// How much of a file a read takes: at most limit bytes; with wholeOnly, a longer file is
// refused before anything is read.
struct ReadScope {
  std::size_t limit = 0;
  bool wholeOnly = false;
};

bool ReadPlainFile(FileLayer& files, const std::string& name, ReadScope scope, std::string& contents,
                   FileIdentity& identity, std::string& message) {
  const std::size_t limit = scope.limit;
  message.clear();
  contents.clear();
  struct stat info {};
  OpenFailure failure;
  const int fd = OpenPlainFile(files, name, info, failure);
  if (fd < 0) {
    message = Sentence(name, failure);
    return false;
  }
  if (scope.wholeOnly && LengthOf(info) > limit) {
    message = name + " is larger than " + SizeText(limit);
  } else {
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(LengthOf(info), limit));
    contents.resize(wanted);
    const ssize_t got = ReadUpTo(files, fd, contents.data(), wanted);
    if (got < 0) {
      message = Describe(name, errno);
    } else if (static_cast<std::size_t>(got) != wanted || !Unchanged(files, fd, info)) {
      message = name + " changed while it was read";
    }
  }
  files.Close(fd);
  if (!message.empty()) {
    contents.clear();
    return false;
  }
  identity = IdentityOf(info);
  return true;
}
}  // namespace

bool ReadFileStart(const std::string& name, std::size_t limit, std::string& contents, FileIdentity& identity,
                   std::string& message, FileLayer& files) {
  return ReadPlainFile(files, name, {limit, false}, contents, identity, message);
}

bool ReadWholeFile(const std::string& name, std::string& contents, std::string& message, FileLayer& files,
                   std::size_t limit) {
  FileIdentity identity;
  return ReadPlainFile(files, name, {limit, true}, contents, identity, message);
}
