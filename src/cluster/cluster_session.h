#pragma once
// A DX-cluster connection's logic without I/O of its own: the caller connects, reads and
// writes the socket and keeps the clock; this says what to send, when to (re)connect and what
// came in. It logs in when the node asks for a call (its usual prompts, with or without a line
// end), sends each command after the login, keeps an idle connection alive, drops one that
// stays silent, and reconnects after a pause that grows 1, 2, 4 ... 60 s while connections
// fail or end soon.
#include <string>
#include <string_view>
#include <vector>

#include "cluster/cluster_line_reader.h"

struct ClusterSessionSettings {
  std::string call;                   // answered to the login prompt
  std::vector<std::string> commands;  // sent after the login, in order
  double commandDelaySeconds = 2;     // after the login, unless the node's prompt comes first
  double keepAliveSeconds = 300;      // idle this long: an empty line is sent
  double silentSeconds = 60;          // nothing heard this long after a keep-alive: the link is dropped
  double stableSeconds = 60;          // a connection open this long sets the pause back to 1 s
};

enum class ClusterState { kWaiting, kConnecting, kLoggingIn, kLoggedIn };

// What the caller does after an event, in this order: close the socket, send the text, take
// the lines (and the unfinished text) for the screen, connect.
struct ClusterActions {
  bool disconnect = false;
  std::string send;
  std::vector<ClusterLine> lines;
  std::string unfinished;  // text of a line without its end yet (a prompt)
  bool connect = false;
};

// The longest pause before a reconnection.
inline constexpr double kLongestReconnectPause = 60;

class ClusterSession {
 public:
  // Times are seconds on a steady clock. The first connection is at once.
  ClusterSession(ClusterSessionSettings settings, double now);

  ClusterActions Tick(double now);
  ClusterActions Connected(double now);
  ClusterActions Received(std::string_view bytes, double now);
  // The connection failed or ended (why: "connection refused").
  ClusterActions Closed(std::string_view why, double now);

  ClusterState State() const { return state_; }
  // When Tick has something to do next.
  double NextTick() const;
  // The pause before the next connection while kWaiting.
  double Pause() const { return pause_; }
  // For the status line: "logged in as W1AW", "connection refused: again in 4 s".
  std::string StatusText(double now) const;

 private:
  void LookForPrompt(std::string_view text, ClusterActions& actions, double now);
  void Send(std::string text, ClusterActions& actions, double now);
  void Drop(std::string_view why, ClusterActions& actions, double now);

  ClusterSessionSettings settings_;
  ClusterState state_ = ClusterState::kWaiting;
  ClusterLineReader reader_;
  double pause_ = 0;
  double reconnectAt_ = 0;
  double connectedAt_ = 0;
  double loggedInAt_ = 0;
  double lastSent_ = 0;
  double lastHeard_ = 0;
  bool commandsSent_ = false;
  bool keepAliveSent_ = false;
  std::string lastReason_;
};

// Whether a text from the node asks for a call: "login:", "Please enter your call:", "Enter
// your callsign:" (any letter case, blanks after the colon).
bool IsLoginPrompt(std::string_view text);
