#pragma once
// A real rotctld (hamlib's dummy rotator, -m 1, from Debian's libhamlib-utils) for the tests,
// on a free port of 127.0.0.1 only, started by the constructor and stopped by the destructor.
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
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

inline bool Accepts(int port) {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  const bool connected = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(s);
  return connected;
}

// rotctld -m 1 on 127.0.0.1, with extra configuration; killed when the test ends.
class Rotctld {
 public:
  explicit Rotctld(const std::string& conf = "") : port_(FreeLoopbackPort()) {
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
    for (int i = 0; i < 100 && !Accepts(port_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ~Rotctld() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  RotatorChoice Choice() const { return {kNetworkRotatorModel, "127.0.0.1:" + std::to_string(port_)}; }
  bool Running() const { return pid_ > 0 && Accepts(port_); }

 private:
  int port_;
  pid_t pid_ = -1;
};

