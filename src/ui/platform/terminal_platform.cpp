#include "ui/platform/terminal_platform.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <stdexcept>

#include "ui/platform/curses_include.h"

namespace {

constexpr double kPollInterval = 0.005;

std::tm UtcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  return utc;
}

int MillisecondsUntil(double deadline, double now) {
  if (deadline <= now) return 0;
  return static_cast<int>(std::ceil((deadline - now) * 1000.0));
}

// An exception that nobody catches ends the program without unwinding: give the terminal
// back before the end comes. The terminate handler takes no arguments: what it needs is
// program-wide.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
std::terminate_handler previousTerminate = nullptr;
bool cursesActive = false;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

[[noreturn]] void RestoreAndTerminate() {
  if (cursesActive) endwin();
  cursesActive = false;
  if (previousTerminate != nullptr) previousTerminate();
  std::abort();
}

}  // namespace

TerminalPlatform::TerminalPlatform() : decoder_(kEscapeFollowUp, false), printer_("Printer.txt") {
  signals_.emplace();
  stderrCapture_.emplace();
  session_.emplace();
  signals_->SetEmergencyRestore(STDOUT_FILENO, session_->SettingsBefore(), session_->ResetBytes());
  signals_->WatchResize();
  display_.emplace(session_->Utf8(), session_->DrawingColours(), session_->ColourPairs(), session_->Shapes());
  decoder_ = KeyDecoder(kEscapeFollowUp, session_->Utf8());
  monochrome_ = session_->Monochrome();
  cursesActive = true;
  previousTerminate = std::set_terminate(RestoreAndTerminate);
}

TerminalPlatform::~TerminalPlatform() { Shutdown(); }

void TerminalPlatform::Shutdown() {
  if (cursesActive) std::set_terminate(previousTerminate);
  cursesActive = false;
  display_.reset();
  session_.reset();
  stderrCapture_.reset();
  signals_.reset();
}

void TerminalPlatform::EndOnSignal() {
  if (!signals_) return;
  const int signal = signals_->PendingEnd();
  if (signal == 0) return;
  Shutdown();
  throw ProgramEnd{128 + signal, signal};
}

void TerminalPlatform::Show(const Screen& screen) {
  EndOnSignal();
  if (!display_) return;
  lastScreen_ = screen;
  display_->Show(screen);
}

std::string TerminalPlatform::WaitForKey(const Screen& screen) {
  printer_.Close();  // the next report opens Printer.txt afresh
  Show(screen);
  if (!display_) throw std::logic_error("the terminal is closed");
  InputWait wait = InputWait::Quiet;
  for (;;) {
    EndOnSignal();
    const int valuesRead = ReadPendingInput();
    decoder_.Expire(MonotonicSeconds());
    while (auto key = decoder_.NextKey()) {
      // Keys typed while the screen cannot be seen would act blind; they are dropped.
      if (display_->Fits()) return *key;
    }
    // Readable but nothing to read is the end of the input; poll would say so again at once, forever.
    if (wait == InputWait::Readable && valuesRead == 0) wait = InputWait::Closed;
    if (wait != InputWait::Closed) wait = WaitForInput();
    if (wait == InputWait::Closed) {
      // The terminal went away (a closed connection): end as on a hang-up.
      Shutdown();
      throw ProgramEnd{128 + SIGHUP, SIGHUP};
    }
  }
}

std::string TerminalPlatform::PollKey() {
  if (!display_) throw std::logic_error("the terminal is closed");
  EndOnSignal();
  // A long job asks after every line it prints; the terminal is read at most once in
  // kPollInterval, so a key waits no longer than that and the job does not pay a system call
  // for every line.
  const double now = MonotonicSeconds();
  if (now >= nextInputRead_) {
    ReadPendingInput();
    nextInputRead_ = now + kPollInterval;
  }
  decoder_.Expire(now);
  while (auto key = decoder_.NextKey()) {
    if (display_->Fits()) return *key;
  }
  return {};
}

void TerminalPlatform::DropWaitingKeys() {
  if (!display_) throw std::logic_error("the terminal is closed");
  for (;;) {
    EndOnSignal();
    ReadPendingInput();
    decoder_.Expire(MonotonicSeconds());
    while (decoder_.NextKey()) {
    }
    // Something held (an Esc, a sequence under way) is waited for until the decoder decides it.
    if (!decoder_.Deadline() || WaitForInput() == InputWait::Closed) return;
  }
}

int TerminalPlatform::ReadPendingInput() {
  int valuesRead = 0;
  for (;;) {
    const int value = wgetch(stdscr);
    if (value == ERR) return valuesRead;
    ++valuesRead;
    if (value == KEY_RESIZE) {
      display_->Resized();
      display_->Show(lastScreen_);
      continue;
    }
    if (value > KEY_MAX) {
      // A key ncurses made up a code for (xterm's Ctrl+Up and the like): known by its name.
      const char* name = keyname(value);
      decoder_.FeedKeyName(name != nullptr ? name : "", MonotonicSeconds());
    } else {
      decoder_.Feed(value, MonotonicSeconds());
    }
  }
}

TerminalPlatform::InputWait TerminalPlatform::WaitForInput() {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signals_->WakeFd(), POLLIN, 0}};
  const auto deadline = decoder_.Deadline();
  const int timeout = deadline ? MillisecondsUntil(*deadline, MonotonicSeconds()) : -1;
  if (poll(fds, 2, timeout) < 0) return InputWait::Quiet;  // a signal: looked at by the caller
  signals_->Drain();
  if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) return InputWait::Closed;
  return (fds[0].revents & POLLIN) ? InputWait::Readable : InputWait::Quiet;
}

void TerminalPlatform::Beep() {
  if (session_) beep();
}

CalendarDate TerminalPlatform::Today() {
  const std::tm utc = UtcNow();
  return {utc.tm_mon + 1, utc.tm_mday, utc.tm_year + 1900};
}

int TerminalPlatform::UtcClockHour() { return UtcNow().tm_hour; }

double TerminalPlatform::MonotonicSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void TerminalPlatform::Sleep(double seconds) {
  const double end = MonotonicSeconds() + seconds;
  for (;;) {
    EndOnSignal();
    const double now = MonotonicSeconds();
    if (now >= end) return;
    if (signals_) {
      // Sleeps in poll so that an ending signal cuts the wait short.
      pollfd wake = {signals_->WakeFd(), POLLIN, 0};
      if (poll(&wake, 1, MillisecondsUntil(end, now)) > 0) signals_->Drain();
    } else {
      timespec pause{};
      const double left = end - now;
      pause.tv_sec = static_cast<time_t>(left);
      pause.tv_nsec = static_cast<long>((left - static_cast<double>(pause.tv_sec)) * 1e9);
      nanosleep(&pause, nullptr);
    }
  }
}

bool TerminalPlatform::IsMonochrome() { return monochrome_; }

PrintResult TerminalPlatform::PrintLine(const std::string& line) { return printer_.PrintLine(line); }

PrintResult TerminalPlatform::PrintPageBreak(const std::string& pageBreak) {
  return printer_.PrintPageBreak(pageBreak);
}
