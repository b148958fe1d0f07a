#include "pty_program.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {
constexpr int kRows = 25;
constexpr int kColumns = 80;

// The process slept throughout between two readings of its counters: it neither ran nor wrote.
bool StayedAsleep(const ProcessCounters& first, const ProcessCounters& second) {
  return first.voluntarySwitches == second.voluntarySwitches &&
         first.involuntarySwitches == second.involuntarySwitches && first.bytesWritten == second.bytesWritten;
}
}  // namespace

PtyProgram::PtyProgram(const std::vector<std::string>& arguments, const std::string& directory)
    : name_(arguments.at(0).substr(arguments.at(0).rfind('/') + 1)) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  winsize size{};
  size.ws_row = kRows;
  size.ws_col = kColumns;
  std::fflush(nullptr);  // nothing buffered may be written twice
  started_ = Clock::now();
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error("forkpty failed");
  if (pid_ == 0) {
    if (chdir(directory.c_str()) != 0) _exit(126);
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    for (const char* name : {"LC_ALL", "LC_CTYPE", "NO_COLOR", "LINES", "COLUMNS", "ESCDELAY"}) unsetenv(name);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // The benchmark's own way into the terminal, for the marks that follow the program's output.
  const char* name = ptsname(master_);
  slave_ = name != nullptr ? open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC) : -1;
  if (slave_ < 0) throw std::runtime_error("cannot open the program's side of the pseudo-terminal");
}

PtyProgram::~PtyProgram() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (slave_ >= 0) close(slave_);
  if (master_ >= 0) close(master_);
}

void PtyProgram::Drain(int waitMicroseconds) {
  timespec wait{0, waitMicroseconds * 1000L};
  for (;;) {
    pollfd ready{master_, POLLIN, 0};
    if (ppoll(&ready, 1, &wait, nullptr) <= 0 || (ready.revents & POLLIN) == 0) return;
    char buffer[65536];
    const ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0) return;
    unread_.append(buffer, static_cast<std::size_t>(got));
    wait = timespec{0, 0};
  }
}

void PtyProgram::Take(std::size_t bytes) {
  screen_.Feed(unread_.substr(0, bytes));
  received_ += bytes;
  unread_.erase(0, bytes);
}

void PtyProgram::Collect(int waitMicroseconds) {
  Drain(waitMicroseconds);
  Take(unread_.size());
}

bool PtyProgram::AwaitMark(Clock::time_point deadline) {
  const std::string mark = "\x1b_figures mark " + std::to_string(++marks_) + "\x1b\\";
  if (write(slave_, mark.data(), mark.size()) != static_cast<ssize_t>(mark.size())) return false;
  for (;;) {
    Drain(1000);
    const std::size_t at = unread_.find(mark);
    if (at != std::string::npos) {
      Take(at);
      unread_.erase(0, mark.size());
      Take(unread_.size());
      return true;
    }
    if (Clock::now() > deadline) return false;
  }
}

std::optional<Response> PtyProgram::Settle(Clock::time_point from, const ProcessCounters& before, std::size_t keyBytes,
                                           bool needWakeUp, double limitSeconds) {
  const auto deadline = from + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limitSeconds));
  const std::size_t receivedBefore = received_;
  for (;;) {
    Collect(0);
    if (WaitsForInput(pid_)) {
      const std::optional<ProcessCounters> asleep = ReadProcessCounters(pid_);
      const bool tookKey = asleep && asleep->bytesRead - before.bytesRead >= keyBytes;
      const bool wokeUp = asleep && (!needWakeUp || asleep->voluntarySwitches > before.voluntarySwitches);
      // The mark goes through the terminal behind everything the program has written.
      if (tookKey && wokeUp && WaitsForInput(pid_)) {
        if (!AwaitMark(deadline)) return std::nullopt;
        const std::optional<ProcessCounters> after = ReadProcessCounters(pid_);
        if (after && StayedAsleep(*asleep, *after) && WaitsForInput(pid_)) {
          return Response{std::chrono::duration<double, std::milli>(Clock::now() - from).count(),
                          received_ - receivedBefore};
        }
      }
    } else if (HasEnded(pid_)) {
      return std::nullopt;
    }
    if (Clock::now() > deadline) return std::nullopt;
    Collect(100);
  }
}

std::optional<Response> PtyProgram::AwaitStart(double limitSeconds) {
  return Settle(started_, ProcessCounters{}, 0, false, limitSeconds);
}

std::optional<Response> PtyProgram::Press(const std::string& keys, double limitSeconds) {
  Collect(0);
  const std::optional<ProcessCounters> before = ReadProcessCounters(pid_);
  if (!before) return std::nullopt;
  const auto sent = Clock::now();
  if (!Type(keys)) return std::nullopt;
  return Settle(sent, *before, keys.size(), false, limitSeconds);
}

bool PtyProgram::Type(const std::string& keys) {
  return write(master_, keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
}

std::optional<Response> PtyProgram::Resize(int rows, int columns, double limitSeconds) {
  Collect(0);
  const std::optional<ProcessCounters> before = ReadProcessCounters(pid_);
  if (!before) return std::nullopt;
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  const auto sent = Clock::now();
  if (ioctl(master_, TIOCSWINSZ, &size) != 0) return std::nullopt;
  return Settle(sent, *before, 0, true, limitSeconds);
}

std::optional<int> PtyProgram::AwaitEnd(double limitSeconds) {
  const auto deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limitSeconds));
  while (Clock::now() < deadline) {
    Collect(10000);  // keeps the program from blocking on a full terminal
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
  }
  return std::nullopt;
}
