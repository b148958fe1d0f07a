#pragma once
// A rotator that lies, for the tests: a small server of rotctld's network protocol on a port of
// 127.0.0.1 of its own, answering hamlib's network rotator (model 2) with positions that are
// not a bearing (NaN, infinity, 1e30, outside its range), a rotator that never moves, or one
// that stops answering. Runs on a thread of its own until it is destroyed.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "rotator/rotator.h"

enum class FakeRotatorLie {
  kNotANumber,  // every position "nan"
  kInfinity,    // "inf"
  kHuge,        // "1e30"
  kOutside,     // 500, beyond its range of -180 ... 450
  kStuck,       // 0, however it is turned
  kHang,        // answers the opening and the turn, never where it is
};

class FakeRotator {
 public:
  explicit FakeRotator(FakeRotatorLie lie) : lie_(lie) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 4) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        pipe(wake_) != 0) {
      return;
    }
    port_ = ntohs(address.sin_port);
    server_ = std::thread([this] { Serve(); });
  }
  ~FakeRotator() {
    if (server_.joinable()) {
      const char stop = 's';
      (void)!write(wake_[1], &stop, 1);
      server_.join();
    }
    for (const int fd : {listener_, wake_[0], wake_[1]}) {
      if (fd >= 0) close(fd);
    }
  }
  FakeRotator(const FakeRotator&) = delete;
  FakeRotator& operator=(const FakeRotator&) = delete;

  bool Running() const { return port_ != 0; }
  std::string Port() const { return "127.0.0.1:" + std::to_string(port_); }
  RotatorChoice Choice() const { return {kNetworkRotatorModel, Port(), std::nullopt}; }

 private:
  // The answer to one command line; empty when none is given.
  std::string Answer(const std::string& command) const {
    if (command == "\\dump_state") {
      return "1\n2\nmin_az=-180.000000\nmax_az=450.000000\nmin_el=0.000000\nmax_el=90.000000\nsouth_zero=0\n"
             "rot_type=AzEl\ndone\n";
    }
    if (command == "p") {
      switch (lie_) {
        case FakeRotatorLie::kNotANumber: return "nan\n0.00\n";
        case FakeRotatorLie::kInfinity: return "inf\n0.00\n";
        case FakeRotatorLie::kHuge: return "1e30\n0.00\n";
        case FakeRotatorLie::kOutside: return "500.00\n0.00\n";
        case FakeRotatorLie::kStuck: return "0.00\n0.00\n";
        case FakeRotatorLie::kHang: return "";
      }
    }
    return "RPRT 0\n";  // a turn, a stop, the end
  }

  // Connections one after another, each until the other side closes it or the server stops.
  void Serve() {
    for (;;) {
      pollfd waiting[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
      if (poll(waiting, 2, -1) < 0 || waiting[1].revents != 0) return;
      const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (connection < 0) continue;
      const bool stopped = Talk(connection);
      close(connection);
      if (stopped) return;
    }
  }

  // True when the server was told to stop.
  bool Talk(int connection) const {
    std::string pending;
    for (;;) {
      pollfd waiting[2] = {{connection, POLLIN, 0}, {wake_[0], POLLIN, 0}};
      if (poll(waiting, 2, -1) < 0 || waiting[1].revents != 0) return true;
      char buffer[512];
      const ssize_t got = read(connection, buffer, sizeof buffer);
      if (got <= 0) return false;
      pending.append(buffer, static_cast<std::size_t>(got));
      for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
        std::string command = pending.substr(0, end);
        pending.erase(0, end + 1);
        if (!command.empty() && command.back() == '\r') command.pop_back();
        if (command.rfind("P ", 0) == 0) command = "P";
        const std::string answer = Answer(command);
        if (!answer.empty() && write(connection, answer.data(), answer.size()) < 0) return false;
      }
    }
  }

  FakeRotatorLie lie_;
  int listener_ = -1;
  int wake_[2] = {-1, -1};
  int port_ = 0;
  std::thread server_;
};
