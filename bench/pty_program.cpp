#include "pty_program.h"

#include <unistd.h>

#include <cstdlib>

namespace {
constexpr int kRows = 25;
constexpr int kColumns = 80;

// The process slept throughout between two readings of its counters: it neither ran nor wrote.
bool StayedAsleep(const ProcessCounters& first, const ProcessCounters& second) {
  return first.voluntarySwitches == second.voluntarySwitches &&
         first.involuntarySwitches == second.involuntarySwitches && first.bytesWritten == second.bytesWritten;
}

// The program's arguments for execv, made before the fork so that the child touches no more
// memory than the exec needs (its page faults are among the figures).
std::vector<char*> ArgumentPointers(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  return argv;
}
}  // namespace

PtyProgram::PtyProgram(const std::vector<std::string>& arguments, const std::string& directory)
    : name_(arguments.at(0).substr(arguments.at(0).rfind('/') + 1)),
      started_(Clock::now()),
      terminal_(
          directory, {{"TERM", "xterm-256color"}, {"LANG", "C.UTF-8"}},
          [argv = ArgumentPointers(arguments)] {
            for (const char* name : {"LC_ALL", "LC_CTYPE", "NO_COLOR", "LINES", "COLUMNS", "ESCDELAY"}) unsetenv(name);
            execv(argv[0], argv.data());
            return 127;
          },
          kRows, kColumns) {
  // The benchmark's own way into the terminal, for the marks that follow the program's output.
  terminal_.ChildSide();
}

PtyProgram::~PtyProgram() = default;

void PtyProgram::Take(std::size_t bytes) {
  screen_.Feed(unread_.substr(0, bytes));
  received_ += bytes;
  unread_.erase(0, bytes);
}

void PtyProgram::Collect(int waitMicroseconds) {
  terminal_.TakeArrived(unread_, waitMicroseconds);
  Take(unread_.size());
}

bool PtyProgram::AwaitMark(Clock::time_point deadline) {
  const std::string mark = "\x1b_figures mark " + std::to_string(++marks_) + "\x1b\\";
  if (write(terminal_.ChildSide(), mark.data(), mark.size()) != static_cast<ssize_t>(mark.size())) return false;
  for (;;) {
    terminal_.TakeArrived(unread_, 1000);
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
    if (WaitsForInput(Pid())) {
      const std::optional<ProcessCounters> asleep = ReadProcessCounters(Pid());
      const bool tookKey = asleep && asleep->bytesRead - before.bytesRead >= keyBytes;
      const bool wokeUp = asleep && (!needWakeUp || asleep->voluntarySwitches > before.voluntarySwitches);
      // The mark goes through the terminal behind everything the program has written.
      if (tookKey && wokeUp && WaitsForInput(Pid())) {
        if (!AwaitMark(deadline)) return std::nullopt;
        const std::optional<ProcessCounters> after = ReadProcessCounters(Pid());
        if (after && StayedAsleep(*asleep, *after) && WaitsForInput(Pid())) {
          return Response{std::chrono::duration<double, std::milli>(Clock::now() - from).count(),
                          received_ - receivedBefore};
        }
      }
    } else if (HasEnded(Pid())) {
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
  const std::optional<ProcessCounters> before = ReadProcessCounters(Pid());
  if (!before) return std::nullopt;
  const auto sent = Clock::now();
  if (!Type(keys)) return std::nullopt;
  return Settle(sent, *before, keys.size(), false, limitSeconds);
}

bool PtyProgram::Type(const std::string& keys) { return terminal_.TypeSome(keys); }

std::optional<Response> PtyProgram::Resize(int rows, int columns, double limitSeconds) {
  Collect(0);
  const std::optional<ProcessCounters> before = ReadProcessCounters(Pid());
  if (!before) return std::nullopt;
  const auto sent = Clock::now();
  if (!terminal_.Resize(rows, columns)) return std::nullopt;
  return Settle(sent, *before, 0, true, limitSeconds);
}

std::optional<int> PtyProgram::AwaitEnd(double limitSeconds) {
  const auto deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limitSeconds));
  while (Clock::now() < deadline) {
    Collect(10000);  // keeps the program from blocking on a full terminal
    if (const std::optional<int> status = terminal_.EndStatus()) return ExitStatusOf(*status);
  }
  return std::nullopt;
}
