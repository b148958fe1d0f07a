// Runs the real program on a pseudo-terminal and prints its figures: the time from start to
// the main menu, the CPU used while it waits for a key, the bytes one menu move sends, and the
// time from the key that starts a forecast to its finished result screen.
// Usage: tarvolin_terminal_figures [path of the tarvolin program]
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kForecastRuns = 15;

// Reads what the program sends until it has been quiet for quietMs, or until the text
// appears (then returns at once); appends to output.
void ReadUntil(int fd, std::string& output, int quietMs, const std::string& text = {}) {
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, quietMs) <= 0) return;
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return;
    output.append(buffer, static_cast<std::size_t>(n));
    if (!text.empty() && output.find(text) != std::string::npos) return;
  }
}

bool Send(int fd, const std::string& keys) {
  return write(fd, keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
}

// Sends the keys that lead up to a forecast and lets the program settle, then sends Enter and
// measures the time until the result screen's status line, "(A)nother", has arrived.
double ForecastMs(int fd, const std::string& leadingKeys) {
  std::string output;
  if (!Send(fd, leadingKeys)) return -1;
  ReadUntil(fd, output, 300);
  std::string result;
  const auto sent = Clock::now();
  if (!Send(fd, "\r")) return -1;
  ReadUntil(fd, result, 2000, "(A)nother");
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
  ReadUntil(fd, result, 200);
  if (!Send(fd, "\x1b")) return -1;  // back to the main menu
  ReadUntil(fd, output, 300);
  return result.find("(A)nother") == std::string::npos ? -1 : ms;
}

// Median and largest of the runs; a run that did not reach its result counts as failed.
void PrintSpread(const char* what, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  if (ms.empty() || ms.front() < 0) {
    std::printf("%s: FAILED\n", what);
    return;
  }
  std::printf("%s: median %.2f ms, largest %.2f ms of %zu runs\n", what, ms[ms.size() / 2], ms.back(), ms.size());
}

long CpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stol(field);
    if (i == 15) stime = std::stol(field);
  }
  return utime + stime;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program = argc > 1 ? argv[1] : TARVOLIN_PROGRAM;
  std::string directory = (std::filesystem::temp_directory_path() / "tarvolin-figures-XXXXXX").string();
  if (mkdtemp(directory.data()) == nullptr) return 1;
  std::ofstream(directory + "/Config.dat", std::ios::binary) << "\"40.00 N.\",\"75.00 W.\",\"U\",\"12\",\"4\"\r\n";
  std::ofstream(directory + "/Dx.dat", std::ios::binary).close();

  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  const auto started = Clock::now();
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) return 1;
  if (pid == 0) {
    if (chdir(directory.c_str()) != 0) _exit(127);
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }

  std::string output;
  ReadUntil(master, output, 2000, "< Enter >");
  const double startMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
  ReadUntil(master, output, 200);
  const std::size_t fullScreenBytes = output.size();

  const long ticksBefore = CpuTicks(pid);
  std::this_thread::sleep_for(std::chrono::seconds(3));
  const long ticksAfter = CpuTicks(pid);
  const double idlePercent = 100.0 * static_cast<double>(ticksAfter - ticksBefore) /
                             (3.0 * static_cast<double>(sysconf(_SC_CLK_TCK)));

  std::string move;
  if (write(master, "\x1b[B", 3) != 3) return 1;
  ReadUntil(master, move, 300);

  // From the main menu, each run: the short path from home to 51.5 N 0.1 W (the receiver's
  // " Lat. - Lon. " is its third item), then the radial MUF of 2.5 hops around home.
  const std::string down = "\x1b[B";
  std::string settled;
  if (!Send(master, "\x1b[A")) return 1;  // the bar back on the first item
  ReadUntil(master, settled, 300);
  std::vector<double> pathMs;
  std::vector<double> radialMs;
  for (int run = 0; run < kForecastRuns; ++run) {
    pathMs.push_back(ForecastMs(master, down + "\r\r150\r\r\r" + down + down + "\r51.5\r.1"));
    radialMs.push_back(ForecastMs(master, down + "\r" + down + down + "\r150\r\r\r\r2.5"));
  }

  if (write(master, "\x1b", 1) != 1) return 1;
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  if (write(master, "y", 1) != 1) return 1;
  std::string rest;
  ReadUntil(master, rest, 500);
  int status = 0;
  waitpid(pid, &status, 0);
  std::filesystem::remove_all(directory);

  std::printf("start to main menu: %.1f ms (first screen %zu bytes)\n", startMs, fullScreenBytes);
  std::printf("CPU while waiting for a key: %.2f %% over 3 s\n", idlePercent);
  std::printf("one menu move (Down): %zu bytes sent\n", move.size());
  PrintSpread("short-path forecast, last key to result screen", pathMs);
  PrintSpread("radial MUF, last key to result screen", radialMs);
  std::printf("exit status after Esc, Y: %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  return 0;
}
