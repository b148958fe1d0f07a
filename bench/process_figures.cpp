#include "process_figures.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <vector>

namespace {

// The whole of a small /proc file; empty when it cannot be read. Plain system calls: the
// benchmark reads these files thousands of times a second while a program works.
std::string ReadAll(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
  close(fd);
  return text;
}

// The number after "name:" in a "name: value" text such as /proc/<pid>/status or io.
std::uint64_t Field(const std::string& text, const std::string& name) {
  const std::string key = name + ":";
  std::size_t at = text.rfind(key, 0) == 0 ? 0 : text.find("\n" + key);
  if (at == std::string::npos) return 0;
  if (text[at] == '\n') ++at;
  return std::stoull(text.substr(at + key.size()));
}

// The fields of /proc/<pid>/stat after the command name; the first is the state.
std::vector<std::string> StatFields(const std::string& path) {
  const std::string line = ReadAll(path);
  const std::size_t close = line.rfind(')');
  std::vector<std::string> fields;
  if (close == std::string::npos) return fields;
  std::istringstream words(line.substr(close + 2));
  for (std::string word; words >> word;) fields.push_back(word);
  return fields;
}

}  // namespace

std::optional<ProcessCounters> ReadProcessCounters(pid_t pid) {
  const std::string base = "/proc/" + std::to_string(pid);
  const std::string io = ReadAll(base + "/io");
  const std::string status = ReadAll(base + "/status");
  if (io.empty() || status.empty() || status.find("\nState:\tZ") != std::string::npos) return std::nullopt;
  ProcessCounters counters;
  counters.bytesRead = Field(io, "rchar");
  counters.bytesWritten = Field(io, "wchar");
  counters.peakResidentKb = static_cast<long>(Field(status, "VmHWM"));
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(base + "/task", error)) {
    const std::string path = task.path().string();
    const std::vector<std::string> stat = StatFields(path + "/stat");
    if (stat.size() > 12) {
      counters.minorFaults += std::stol(stat[7]);
      counters.cpuTicks += std::stol(stat[11]) + std::stol(stat[12]);  // utime, stime
    }
    std::istringstream schedstat(ReadAll(path + "/schedstat"));
    std::uint64_t onCpu = 0;
    if (schedstat >> onCpu) counters.cpuNanoseconds += onCpu;
    const std::string taskStatus = ReadAll(path + "/status");
    if (taskStatus.empty()) continue;
    counters.voluntarySwitches += static_cast<long>(Field(taskStatus, "voluntary_ctxt_switches"));
    counters.involuntarySwitches += static_cast<long>(Field(taskStatus, "nonvoluntary_ctxt_switches"));
  }
  return counters;
}

char StateOf(pid_t pid) {
  const std::string line = ReadAll("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() ? line[close + 2] : 0;
}

bool HasEnded(pid_t pid) {
  const char state = StateOf(pid);
  return state == 0 || state == 'Z' || state == 'X';
}

bool WaitsForInput(pid_t pid) {
  const std::string base = "/proc/" + std::to_string(pid);
  if (StateOf(pid) != 'S') return false;
  std::istringstream syscall(ReadAll(base + "/syscall"));
  long number = -1;
  if (!(syscall >> number)) return false;  // "running"
  std::uint64_t args[6] = {};
  for (std::uint64_t& arg : args) {
    std::string word;
    if (!(syscall >> word)) return false;
    arg = std::stoull(word, nullptr, 16);
  }
  // An int argument fills only the low half of its register.
  const auto intArg = [&](int i) { return static_cast<int>(static_cast<std::uint32_t>(args[i])); };
  switch (number) {
    case SYS_read: return args[0] == 0;
#ifdef SYS_poll
    case SYS_poll: return intArg(2) < 0;
#endif
    case SYS_ppoll: return args[2] == 0;
#ifdef SYS_select
    case SYS_select: return args[4] == 0;
#endif
    case SYS_pselect6: return args[4] == 0;
#ifdef SYS_epoll_wait
    case SYS_epoll_wait: return intArg(3) < 0;
#endif
    case SYS_epoll_pwait: return intArg(3) < 0;
    default: return false;
  }
}
