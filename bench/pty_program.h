#pragma once
// A program run on an 80 x 25 pseudo-terminal of its own, driven key by key. After each key
// the benchmark waits until the program has answered and waits again, which it tells from
// /proc, not from a quiet time:
//   1. the program has read every byte of the key (rchar of /proc/<pid>/io), or, after a
//      change of terminal size, has woken up at least once (voluntary_ctxt_switches);
//   2. it sleeps in a wait for input without a time limit (/proc/<pid>/syscall), and stays
//      asleep while its counters are read;
//   3. every byte it wrote has arrived here: bytes written to a pseudo-terminal reach the
//      other end a moment later, so the benchmark writes a mark into the program's side of the
//      terminal and reads until the mark arrives; the terminal keeps the order of writes.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "process_figures.h"
#include "support/pseudo_terminal.h"
#include "support/terminal_screen.h"

// The answer to one key: the time from writing it until the program waited again with its
// output complete, and the bytes it sent to the terminal meanwhile.
struct Response {
  double milliseconds = 0;
  std::size_t bytes = 0;
};

class PtyProgram {
 public:
  using Clock = std::chrono::steady_clock;

  // Starts the program (arguments[0] is its path) in directory, with TERM=xterm-256color
  // and LANG=C.UTF-8. Throws std::runtime_error when the pseudo-terminal cannot be made.
  PtyProgram(const std::vector<std::string>& arguments, const std::string& directory);
  // Kills the program if it is still running.
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  // The time from the start until the program first waits for input with its screen drawn;
  // nothing when that did not happen within limitSeconds.
  std::optional<Response> AwaitStart(double limitSeconds);
  // Writes the keys and waits for the answer; nothing when it did not come within limitSeconds.
  std::optional<Response> Press(const std::string& keys, double limitSeconds = 5);
  // Writes the keys without waiting for an answer (the last key, that ends the program).
  bool Type(const std::string& keys);
  // Gives the terminal a new size (the program gets SIGWINCH) and waits for the answer.
  std::optional<Response> Resize(int rows, int columns, double limitSeconds = 5);
  // Waits for the program's end; its exit status, or nothing when it did not end in time.
  std::optional<int> AwaitEnd(double limitSeconds = 5);

  // Reads what has arrived; the bytes received since the start.
  std::size_t BytesReceived() {
    Collect(0);
    return received_;
  }
  const TerminalScreen& Screen() const { return screen_; }
  // The program's file name, for messages.
  const std::string& Name() const { return name_; }
  // Blanks the model of the screen, so that what comes next must draw all of it.
  void ForgetScreen() { screen_ = TerminalScreen(); }
  pid_t Pid() const { return terminal_.Pid(); }

 private:
  std::optional<Response> Settle(Clock::time_point from, const ProcessCounters& before, std::size_t keyBytes,
                                 bool needWakeUp, double limitSeconds);
  // Moves bytes from unread_ to the screen and the count of received bytes.
  void Take(std::size_t bytes);
  void Collect(int waitMicroseconds);
  // Sends a mark through the terminal and reads until it arrives; false when it did not in time.
  bool AwaitMark(Clock::time_point deadline);

  std::string name_;
  Clock::time_point started_;  // before the terminal: the start is timed from the fork
  PseudoTerminal terminal_;
  std::string unread_;
  std::size_t received_ = 0;
  int marks_ = 0;
  TerminalScreen screen_;
};
