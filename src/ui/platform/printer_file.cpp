#include "ui/platform/printer_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

PrinterFile::PrinterFile(std::string path) : path_(std::move(path)) {}

PrinterFile::~PrinterFile() { Close(); }

PrintResult PrinterFile::PrintLine(const std::string& line) { return Append(line + "\r\n"); }

PrintResult PrinterFile::PrintPageBreak(const std::string& pageBreak) { return Append(pageBreak); }

PrintResult PrinterFile::Append(const std::string& bytes) {
  if (file_ == nullptr) {
    // Never through a link: one planted under the name would have the report appended to
    // whatever file it leads to. Nor waiting on a pipe that has no reader.
    const int fd =
        ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0 && errno == ELOOP) return {false, path_ + " is a link, which is never followed"};
    if (fd < 0) return Failure(errno);
    // Binary mode: the CR LF and the page-break bytes go in unchanged.
    file_ = ::fdopen(fd, "ab");
    if (file_ == nullptr) {
      const int error = errno;
      ::close(fd);
      return Failure(error);
    }
  }
  errno = 0;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
  if (!written || std::fflush(file_) != 0) return Failure(errno != 0 ? errno : EIO);
  return {};
}

void PrinterFile::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

PrintResult PrinterFile::Failure(int error) {
  // Start again with a fresh open next time: the operator may have fixed the cause.
  Close();
  return {false, path_ + ": " + std::strerror(error)};
}
