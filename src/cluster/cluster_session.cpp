/*
 * Runs one cluster connection as a state machine that waits, connects, logs in and stays logged
 * in. Each event returns the actions the caller must carry out, and the deadlines are plain times
 * compared with the `now` passed in. Received text goes through the line reader to LookForPrompt,
 * which answers the login prompt and releases the commands. Failures and closes lead through Drop,
 * which sets the next pause and returns to waiting. Tick acts on the deadlines that NextTick
 * reports, so the two must change together.
 */
#include "cluster/cluster_session.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/text.h"

namespace {

// Strips blanks but not tabs; the result is a view into the argument and lives no longer than that
// text.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

// A node's own prompt after the login: "W1AW de N1MM-1 21-Dec-2026 0712Z >" or "dxspider >".
bool IsNodePrompt(std::string_view text) {
  const std::string_view trimmed = Trimmed(text);
  return !trimmed.empty() && trimmed.back() == '>';
}

// Rounds up, so 3.2 s left reads "4 s" and "0 s" appears only once the time has come.
std::string SecondsText(double seconds) { return std::to_string(static_cast<long>(std::ceil(seconds))) + " s"; }

}  // namespace

bool IsLoginPrompt(std::string_view text) {
  const std::string upper = UpperCaseText(Trimmed(text));
  // The colon must come last: "Please enter your call: " passes once trimmed, while "Last login:
  // Monday" does not.
  if (upper.size() < 2 || upper.back() != ':' || upper.size() > 80) return false;
  return upper.find("LOGIN") != std::string::npos || upper.find("CALL") != std::string::npos;
}

ClusterSession::ClusterSession(ClusterSessionSettings settings, double now)
    : settings_(std::move(settings)), reconnectAt_(now) {}

double ClusterSession::NextTick() const {
  switch (state_) {
    case ClusterState::kWaiting: return reconnectAt_;
    case ClusterState::kConnecting: return reconnectAt_ + kLongestReconnectPause;
    case ClusterState::kLoggingIn:
    case ClusterState::kLoggedIn: break;
  }
  // Tick measures both deadlines from the last send. With the defaults and a last send at 0 s, the
  // keep-alive is due at 300 s; sending it moves lastSent_, so the silence limit falls at 360 s.
  double next = keepAliveSent_ ? lastSent_ + settings_.silentSeconds : lastSent_ + settings_.keepAliveSeconds;
  if (state_ == ClusterState::kLoggedIn && !commandsSent_) {
    next = std::min(next, loggedInAt_ + settings_.commandDelaySeconds);
  }
  return next;
}

void ClusterSession::Send(std::string text, ClusterActions& actions, double now) {
  actions.send += text;
  lastSent_ = now;
}

void ClusterSession::Drop(std::string_view why, ClusterActions& actions, double now) {
  if (state_ != ClusterState::kWaiting && state_ != ClusterState::kConnecting) actions.disconnect = true;
  // Lines still in the reader are handed over first; the fresh reader then keeps leftovers of this
  // connection out of the next one's first line.
  reader_.Finish();
  for (ClusterLine line; reader_.NextLine(line);) actions.lines.push_back(std::move(line));
  reader_ = ClusterLineReader();
  // A connection that stayed open a while was not a failure: the pauses start again from 1 s.
  const bool wasOpen = state_ == ClusterState::kLoggingIn || state_ == ClusterState::kLoggedIn;
  // connectedAt_ still holds an earlier connection's time when an attempt fails, hence the wasOpen
  // test, which must be taken before state_ changes.
  if (wasOpen && now >= connectedAt_ + settings_.stableSeconds) pause_ = 0;
  state_ = ClusterState::kWaiting;
  // Successive failures give 1, 2, 4, 8, 16, 32 and then 60 s, as 64 is capped.
  pause_ = pause_ == 0 ? 1 : std::min(pause_ * 2, kLongestReconnectPause);
  reconnectAt_ = now + pause_;
  lastReason_ = std::string(why);
}

ClusterActions ClusterSession::Tick(double now) {
  ClusterActions actions;
  switch (state_) {
    case ClusterState::kWaiting:
      if (now >= reconnectAt_) {
        state_ = ClusterState::kConnecting;
        // From here until the attempt ends, reconnectAt_ holds its start, from which the time
        // limit is counted.
        reconnectAt_ = now;
        actions.connect = true;
      }
      return actions;
    case ClusterState::kConnecting:
      if (now >= reconnectAt_ + kLongestReconnectPause) {
        Drop("no answer", actions, now);
        actions.disconnect = true;  // the connection attempt is given up
      }
      return actions;
    case ClusterState::kLoggingIn:
    case ClusterState::kLoggedIn: break;
  }
  if (state_ == ClusterState::kLoggedIn && !commandsSent_ && now >= loggedInAt_ + settings_.commandDelaySeconds) {
    // LookForPrompt sets the same flag, so whichever comes first, the delay or the node's prompt,
    // sends the commands, once per connection.
    commandsSent_ = true;
    for (const std::string& command : settings_.commands) Send(command + "\r\n", actions, now);
  }
  if (keepAliveSent_ && now >= lastSent_ + settings_.silentSeconds && lastHeard_ < lastSent_) {
    Drop("the node is silent", actions, now);
  } else if (!keepAliveSent_ && now >= lastSent_ + settings_.keepAliveSeconds) {
    Send("\r\n", actions, now);
    keepAliveSent_ = true;
  }
  return actions;
}

ClusterActions ClusterSession::Connected(double now) {
  state_ = ClusterState::kLoggingIn;
  connectedAt_ = now;
  // Nothing has been sent yet, but the keep-alive time needs a starting point on the new
  // connection.
  lastSent_ = now;
  lastHeard_ = now;
  commandsSent_ = false;
  keepAliveSent_ = false;
  return {};
}

void ClusterSession::LookForPrompt(std::string_view text, ClusterActions& actions, double now) {
  // The state check keeps the call from being sent twice when a prompt is seen first as unfinished
  // text and again as a whole line.
  if (state_ == ClusterState::kLoggingIn && IsLoginPrompt(text)) {
    Send(settings_.call + "\r\n", actions, now);
    state_ = ClusterState::kLoggedIn;
    loggedInAt_ = now;
  } else if (state_ == ClusterState::kLoggedIn && !commandsSent_ && IsNodePrompt(text)) {
    commandsSent_ = true;
    for (const std::string& command : settings_.commands) Send(command + "\r\n", actions, now);
  }
}

ClusterActions ClusterSession::Received(std::string_view bytes, double now) {
  ClusterActions actions;
  // Bytes that arrive after a drop, or before Connected, are discarded and do not count as a sign
  // of life.
  if (state_ != ClusterState::kLoggingIn && state_ != ClusterState::kLoggedIn) return actions;
  lastHeard_ = now;
  keepAliveSent_ = false;
  reader_.Feed(bytes);
  for (ClusterLine line; reader_.NextLine(line);) {
    // The prompt check must precede the move, which gives the line's text away.
    LookForPrompt(line.text, actions, now);
    actions.lines.push_back(std::move(line));
  }
  actions.unfinished = reader_.TakeUnfinished();
  LookForPrompt(reader_.UnfinishedText(), actions, now);  // a prompt may come in pieces
  return actions;
}

ClusterActions ClusterSession::Closed(std::string_view why, double now) {
  ClusterActions actions;
  // A close reported after Drop has already run must not double the pause or replace the reason.
  if (state_ == ClusterState::kWaiting) return actions;
  Drop(why, actions, now);
  actions.disconnect = false;  // it is closed already
  return actions;
}

std::string ClusterSession::StatusText(double now) const {
  switch (state_) {
    case ClusterState::kWaiting:
      if (lastReason_.empty()) return "connecting";
      return lastReason_ + ": again in " + SecondsText(std::max(0.0, reconnectAt_ - now));
    case ClusterState::kConnecting: return "connecting";
    case ClusterState::kLoggingIn: return "connected, waiting for the login prompt";
    case ClusterState::kLoggedIn: return "logged in as " + settings_.call;
  }
  return "";
}
