#include "ui/platform/signal_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Shared with the handlers: plain data, set up before the handlers go in.
volatile std::sig_atomic_t pendingEnd = 0;
int wakeRead = -1;
int wakeWrite = -1;
struct sigaction previousEnding[3];
struct sigaction previousResize;
bool resizeWatched = false;

volatile std::sig_atomic_t emergencyReady = 0;
int emergencyFd = -1;
termios emergencySettings;
char emergencyBytes[256];
std::size_t emergencyLength = 0;

void Wake() {
  const int saved = errno;
  const char byte = 0;
  [[maybe_unused]] ssize_t ignored = write(wakeWrite, &byte, 1);
  errno = saved;
}

void OnEndingSignal(int signal) {
  if (pendingEnd != 0) {
    // The program did not get round to ending: restore what can be restored safely here.
    if (emergencyReady) {
      tcsetattr(emergencyFd, TCSANOW, &emergencySettings);
      [[maybe_unused]] ssize_t ignored = write(emergencyFd, emergencyBytes, emergencyLength);
    }
    _exit(128 + signal);
  }
  pendingEnd = signal;
  Wake();
}

void OnResize(int signal) {
  // ncurses notes the new size in its own handler; it is a plain one (no SA_SIGINFO).
  const bool plainHandler = (previousResize.sa_flags & SA_SIGINFO) == 0 && previousResize.sa_handler != SIG_DFL &&
                            previousResize.sa_handler != SIG_IGN;
  if (plainHandler) previousResize.sa_handler(signal);
  Wake();
}

void Install(int signal, void (*handler)(int), struct sigaction* previous) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocking read or poll returns with EINTR
  if (sigaction(signal, &action, previous) != 0)
    throw std::runtime_error(std::string("cannot catch signal ") + strsignal(signal) + ": " + std::strerror(errno));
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
  } catch (...) {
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
