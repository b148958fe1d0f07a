#include "ui/platform/signal_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

// What a signal handler may do here: only calls that are safe in a handler (write, tcsetattr,
// sigaction, raise, _exit) on data prepared before the handlers go in; everything else (the
// backups, curses' own restore) is left to the program once the handler has noted the signal.

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Signals whose default ends the program at once. Their handler puts the terminal back and
// raises the signal again under the action that was there before (mostly the default: the
// program ends as the signal says, with a core for some). The faults among them come from the
// program itself and cannot wait for the loop.
constexpr int kAbruptSignals[] = {
    SIGQUIT,   SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGTRAP, SIGSYS, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
    SIGSEGV,   SIGBUS,  SIGFPE,  SIGILL,  SIGABRT,
};

// Shared with the handlers: plain data, set up before the handlers go in. A handler is called
// with nothing but the signal's number, so what it needs can only be program-wide.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
volatile std::sig_atomic_t pendingEnd = 0;
int wakeRead = -1;
int wakeWrite = -1;
struct sigaction previousEnding[3];
struct sigaction previousResize;
bool resizeWatched = false;
struct sigaction previousAbrupt[NSIG];
bool abruptCaught[NSIG] = {};

volatile std::sig_atomic_t emergencyReady = 0;
int emergencyFd = -1;
termios emergencySettings;
char emergencyBytes[256];
std::size_t emergencyLength = 0;

// A stack for the handlers, so that a fault from a stack overflow still restores the terminal.
alignas(16) char handlerStack[64 * 1024];
bool handlerStackInstalled = false;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void Wake() {
  const int saved = errno;
  const char byte = 0;
  [[maybe_unused]] ssize_t ignored = write(wakeWrite, &byte, 1);
  errno = saved;
}

// The terminal's settings from before the program and the bytes that bring the display back.
void RestoreTerminalFromHandler() {
  if (!emergencyReady) return;
  const int saved = errno;
  tcsetattr(emergencyFd, TCSANOW, &emergencySettings);
  [[maybe_unused]] ssize_t ignored = write(emergencyFd, emergencyBytes, emergencyLength);
  errno = saved;
}

void OnEndingSignal(int signal) {
  if (pendingEnd != 0) {
    // The program did not get round to ending: restore what can be restored safely here.
    RestoreTerminalFromHandler();
    _exit(128 + signal);
  }
  pendingEnd = signal;
  Wake();
}

void OnAbruptSignal(int signal) {
  RestoreTerminalFromHandler();
  // Delivered once this handler returns (the signal is blocked until then); a fault that
  // happens again on return meets the same action.
  sigaction(signal, &previousAbrupt[signal], nullptr);
  raise(signal);
}

void OnResize(int signal) {
  // ncurses notes the new size in its own handler; it is a plain one (no SA_SIGINFO).
  const bool plainHandler = (previousResize.sa_flags & SA_SIGINFO) == 0 && previousResize.sa_handler != SIG_DFL &&
                            previousResize.sa_handler != SIG_IGN;
  if (plainHandler) previousResize.sa_handler(signal);
  Wake();
}

void Install(int signal, void (*handler)(int), struct sigaction* previous, int flags = 0) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;  // no SA_RESTART: a blocking read or poll returns with EINTR
  if (sigaction(signal, &action, previous) != 0)
    throw std::runtime_error(std::string("cannot catch signal ") + strsignal(signal) + ": " + std::strerror(errno));
}

// The abrupt signals and the real-time ones, whose default also ends the program.
std::vector<int> AbruptSignals() {
  std::vector<int> signals(std::begin(kAbruptSignals), std::end(kAbruptSignals));
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
  return signals;
}

// Catches each abrupt signal that still has its default action: an ignored one does not end
// the program, and one with a handler of its own (a profiler's, a sanitizer's) is left to it.
void CatchAbruptSignals() {
  if (!handlerStackInstalled) {
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
      stack_t mine{};
      mine.ss_sp = handlerStack;
      mine.ss_size = sizeof handlerStack;
      handlerStackInstalled = sigaltstack(&mine, nullptr) == 0;
    }
  }
  for (int signal : AbruptSignals()) {
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) != 0 ||
        current.sa_handler != SIG_DFL)
      continue;
    Install(signal, OnAbruptSignal, &previousAbrupt[signal], SA_ONSTACK);
    abruptCaught[signal] = true;
  }
}

void ReleaseAbruptSignals() {
  for (int signal = 1; signal < NSIG; ++signal) {
    if (abruptCaught[signal]) sigaction(signal, &previousAbrupt[signal], nullptr);
    abruptCaught[signal] = false;
  }
  if (handlerStackInstalled) {
    stack_t off{};
    off.ss_flags = SS_DISABLE;
    sigaltstack(&off, nullptr);
    handlerStackInstalled = false;
  }
}

}  // namespace

SignalWatch::SignalWatch() {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
  for (int fd : fds) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  wakeRead = fds[0];
  wakeWrite = fds[1];
  pendingEnd = 0;
  emergencyReady = 0;
  int installed = 0;
  try {
    for (; installed < 3; ++installed) Install(kEndingSignals[installed], OnEndingSignal, &previousEnding[installed]);
    CatchAbruptSignals();
  } catch (...) {
    ReleaseAbruptSignals();
    while (installed-- > 0) sigaction(kEndingSignals[installed], &previousEnding[installed], nullptr);
    close(wakeRead);
    close(wakeWrite);
    throw;
  }
}

SignalWatch::~SignalWatch() {
  if (resizeWatched) sigaction(SIGWINCH, &previousResize, nullptr);
  resizeWatched = false;
  for (int i = 0; i < 3; ++i) sigaction(kEndingSignals[i], &previousEnding[i], nullptr);
  ReleaseAbruptSignals();
  emergencyReady = 0;
  close(wakeRead);
  close(wakeWrite);
  wakeRead = wakeWrite = -1;
}

void SignalWatch::WatchResize() {
  if (resizeWatched) return;
  Install(SIGWINCH, OnResize, &previousResize);
  resizeWatched = true;
}

void SignalWatch::SetEmergencyRestore(int terminalFd, const termios& settings, const std::string& resetBytes) {
  emergencyReady = 0;
  emergencyFd = terminalFd;
  emergencySettings = settings;
  emergencyLength = std::min(resetBytes.size(), sizeof emergencyBytes);
  std::memcpy(emergencyBytes, resetBytes.data(), emergencyLength);
  emergencyReady = 1;
}

int SignalWatch::WakeFd() const { return wakeRead; }

void SignalWatch::Drain() {
  char buffer[64];
  while (read(wakeRead, buffer, sizeof buffer) > 0) {
  }
}

int SignalWatch::PendingEnd() const { return pendingEnd; }
