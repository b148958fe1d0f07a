#include "support/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <thread>

PseudoTerminal::PseudoTerminal(const std::string& directory, const std::map<std::string, std::string>& environment,
                               const std::function<int()>& code, int rows, int columns) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  std::fflush(nullptr);  // nothing buffered may be written twice
  child_ = forkpty(&master_, nullptr, nullptr, &size);
  if (child_ < 0) throw std::runtime_error("forkpty failed");
  if (child_ == 0) {
    int status = 99;
    try {
      if (chdir(directory.c_str()) != 0) _exit(98);
      for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
      status = code();
    } catch (...) {
    }
    std::fflush(nullptr);
    _exit(status);
  }
}

PseudoTerminal::~PseudoTerminal() {
  if (child_ > 0) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  if (childSide_ >= 0) close(childSide_);
  if (master_ >= 0) close(master_);
}

bool PseudoTerminal::ReadSome(double seconds) {
  pollfd ready{master_, POLLIN, 0};
  if (poll(&ready, 1, static_cast<int>(seconds * 1000)) <= 0) return false;
  char buffer[4096];
  const ssize_t got = read(master_, buffer, sizeof buffer);
  if (got <= 0) return false;  // EIO once the child has closed the terminal
  output_.append(buffer, static_cast<std::size_t>(got));
  return true;
}

std::size_t PseudoTerminal::TakeArrived(std::string& into, int waitMicroseconds) {
  std::size_t taken = 0;
  timespec wait{waitMicroseconds / 1000000, (waitMicroseconds % 1000000) * 1000L};
  for (;;) {
    pollfd ready{master_, POLLIN, 0};
    if (ppoll(&ready, 1, &wait, nullptr) <= 0 || (ready.revents & POLLIN) == 0) return taken;
    char buffer[65536];
    const ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0) return taken;
    into.append(buffer, static_cast<std::size_t>(got));
    taken += static_cast<std::size_t>(got);
    wait = timespec{0, 0};
  }
}

bool PseudoTerminal::ReadUntil(const std::string& text, double quietSeconds) {
  return ReadUntil([&](const std::string& output) { return output.find(text) != std::string::npos; }, quietSeconds);
}

bool PseudoTerminal::ReadUntil(const std::function<bool(const std::string&)>& done, double quietSeconds) {
  while (!done(output_)) {
    if (!ReadSome(quietSeconds)) return false;
  }
  return true;
}

void PseudoTerminal::ReadUntilQuiet(double quietSeconds) {
  while (ReadSome(quietSeconds)) {
  }
}

bool PseudoTerminal::TypeSome(const std::string& bytes) {
  return write(master_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

void PseudoTerminal::Type(const std::string& bytes) {
  if (!TypeSome(bytes)) throw std::runtime_error("writing to the pseudo-terminal failed");
}

bool PseudoTerminal::Resize(int rows, int columns) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  return ioctl(master_, TIOCSWINSZ, &size) == 0;
}

int PseudoTerminal::ChildSide() {
  if (childSide_ < 0) {
    const char* name = ptsname(master_);
    childSide_ = name != nullptr ? open(name, O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
    if (childSide_ < 0) throw std::runtime_error("cannot open the child's side of the pseudo-terminal");
  }
  return childSide_;
}

std::optional<int> PseudoTerminal::EndStatus() {
  int status = 0;
  if (child_ > 0 && waitpid(child_, &status, WNOHANG) == child_) {
    child_ = -1;
    endStatus_ = status;
  }
  return endStatus_;
}

int PseudoTerminal::Wait(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    ReadSome(0.05);  // keeps the child from blocking on a full terminal
    if (const std::optional<int> status = EndStatus()) {
      ReadUntilQuiet(0.05);
      return ExitStatusOf(*status);
    }
  }
  return -1;
}

int ExitStatusOf(int waitStatus) {
  return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

std::map<std::string, std::string> TestTerminal(const std::string& terminfoDirectory, bool cursorShapes) {
  const std::string source = terminfoDirectory + "/test-terminals.ti";
  if (FILE* file = std::fopen(source.c_str(), "w")) {
    std::fputs(
        "tarvolin-shapes|xterm asking for cursor shapes,\n"
        "\tSs=\\E[%p1%d q, Se=\\E[2 q, rep@, use=xterm-256color,\n"
        "tarvolin-plain|xterm without cursor shapes,\n"
        "\tSs@, Se@, rep@, use=xterm-256color,\n",
        file);
    std::fclose(file);
  }
  const std::string command = "tic -x -o '" + terminfoDirectory + "' '" + source + "' 2>/dev/null";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("tic could not compile " + source);
  return {{"TERM", cursorShapes ? "tarvolin-shapes" : "tarvolin-plain"},
          {"TERMINFO", terminfoDirectory},
          {"LANG", "C.UTF-8"},
          {"LC_ALL", "C.UTF-8"}};
}

int RunTarvolinProgram() {
  const std::string program = std::string(TARVOLIN_BINARY_DIR) + "/tarvolin";
  execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
  return 97;
}

std::string Visible(const std::string& bytes) {
  std::string text;
  for (unsigned char c : bytes) {
    if (c == 27) {
      text += "\\e";
    } else if (c < 32 || c >= 127) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02x", c);
      text += code;
    } else {
      text += static_cast<char>(c);
    }
  }
  return text;
}
