#include "support/pseudo_terminal.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <thread>

PseudoTerminal::PseudoTerminal(const std::string& directory, const std::map<std::string, std::string>& environment,
                               const std::function<int()>& code) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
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

void PseudoTerminal::Type(const std::string& bytes) {
  if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    throw std::runtime_error("writing to the pseudo-terminal failed");
}

int PseudoTerminal::Wait(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    ReadSome(0.05);  // keeps the child from blocking on a full terminal
    int status = 0;
    const pid_t done = waitpid(child_, &status, WNOHANG);
    if (done == child_) {
      child_ = -1;
      ReadUntilQuiet(0.05);
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
  }
  return -1;
}

std::map<std::string, std::string> TestTerminal(const std::string& terminfoDirectory, bool cursorShapes) {
  const std::string source = terminfoDirectory + "/test-terminals.ti";
  if (FILE* file = std::fopen(source.c_str(), "w")) {
    std::fputs("tarvolin-shapes|xterm asking for cursor shapes,\n"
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
