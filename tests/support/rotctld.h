#pragma once
// A real rotctld (hamlib's dummy rotator, -m 1, from Debian's libhamlib-utils) for the tests,
// on a free port of 127.0.0.1 only, started by the constructor and stopped by the destructor.
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "rotator/rotator.h"

// A port of 127.0.0.1 that nothing listens on right now.
inline int FreeLoopbackPort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  close(probe);
  return ntohs(address.sin_port);
}

// Whether a socket listens on the port of 127.0.0.1 (or of every address), as the kernel's
// table of TCP sockets says. It is read rather than connected to: rotctld's thread for a
// connection closes its socket twice when the client goes at once, and the second close can
// meet the next connection, which then gets a reset ("IO error") in the test.
inline bool Listens(int port) {
  std::ifstream table("/proc/net/tcp");
  std::string line;
  std::getline(table, line);  // the heading
  char wanted[2][16];
  std::snprintf(wanted[0], sizeof wanted[0], "0100007F:%04X", static_cast<unsigned>(port));
  std::snprintf(wanted[1], sizeof wanted[1], "00000000:%04X", static_cast<unsigned>(port));
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state;
    fields >> slot >> local >> remote >> state;
    if (state == "0A" && (local == wanted[0] || local == wanted[1])) return true;
  }
  return false;
}

// A port below the kernel's ephemeral range, reserved across test processes by a lock file held
// until the daemon stops: two daemons never share a port.
class PortReservation {
 public:
  PortReservation() {
    std::random_device seed;
    std::mt19937 pick(seed());
    std::uniform_int_distribution<int> range(20000, 32000);
    for (int attempt = 0; attempt < 200; ++attempt) {
      const int port = range(pick);
      const std::string path = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                               "/tarvolin-test-port-" + std::to_string(port) + ".lock";
      const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
      if (fd < 0) continue;
      if (flock(fd, LOCK_EX | LOCK_NB) != 0 || Listens(port)) {
        close(fd);
        continue;
      }
      port_ = port;
      lock_ = fd;
      return;
    }
  }
  ~PortReservation() {
    if (lock_ >= 0) close(lock_);
  }
  PortReservation(const PortReservation&) = delete;
  PortReservation& operator=(const PortReservation&) = delete;
  int Port() const { return port_; }

 private:
  int port_ = 0;
  int lock_ = -1;
};

// rotctld -m 1 on 127.0.0.1, with extra configuration; killed when the test ends.
class Rotctld {
 public:
  explicit Rotctld(const std::string& conf = "") : port_(reservation_.Port()) {
    if (port_ == 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      const std::string port = std::to_string(port_);
      if (conf.empty()) {
        execlp("rotctld", "rotctld", "-m", "1", "-T", "127.0.0.1", "-t", port.c_str(), static_cast<char*>(nullptr));
      } else {
        execlp("rotctld", "rotctld", "-m", "1", "-T", "127.0.0.1", "-t", port.c_str(), "-C", conf.c_str(),
               static_cast<char*>(nullptr));
      }
      _exit(127);
    }
    // Wait until our own daemon listens; one that has exited is never waited for.
    for (int i = 0; i < 500 && !Listens(port_); ++i) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  ~Rotctld() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  Rotctld(const Rotctld&) = delete;
  Rotctld& operator=(const Rotctld&) = delete;
  RotatorChoice Choice() const { return {kNetworkRotatorModel, "127.0.0.1:" + std::to_string(port_), std::nullopt}; }
  bool Running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0 && Listens(port_); }

 private:
  PortReservation reservation_;
  int port_;
  pid_t pid_ = -1;
};
