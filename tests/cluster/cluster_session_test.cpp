// The cluster connection's logic fed with bytes and clock times: the login, the commands, the
// keep-alive, a silent node dropped, and the pauses before reconnecting.
#include "cluster/cluster_session.h"

#include <gtest/gtest.h>

namespace {

ClusterSessionSettings Settings() {
  ClusterSessionSettings settings;
  settings.call = "W1AW";
  settings.commands = {"set/skimmer", "sh/dx 5"};
  return settings;
}

TEST(ClusterSession, LoginPrompts) {
  for (const char* prompt : {"login:", "login: ", "Please enter your call: ", "Enter your callsign:", "CALL:"}) {
    EXPECT_TRUE(IsLoginPrompt(prompt)) << prompt;
  }
  for (const char* other : {"", "Welcome to the cluster", "password:", "W1AW de N1MM-1 0712Z >", "call me"}) {
    EXPECT_FALSE(IsLoginPrompt(other)) << other;
  }
}

TEST(ClusterSession, LogsInAtThePromptThenSendsTheCommands) {
  for (const bool lineEnd : {false, true}) {
    SCOPED_TRACE(lineEnd);
    ClusterSession session(Settings(), 100);
    EXPECT_TRUE(session.Tick(100).connect);
    EXPECT_EQ(session.State(), ClusterState::kConnecting);
    EXPECT_TRUE(session.Connected(100.1).send.empty());
    // The greeting, then the prompt in two pieces.
    ClusterActions actions = session.Received("Welcome to the node\r\nPlease enter ", 100.2);
    ASSERT_EQ(actions.lines.size(), 1u);
    EXPECT_EQ(actions.lines[0].text, "Welcome to the node");
    EXPECT_EQ(actions.unfinished, "Please enter ");
    EXPECT_EQ(actions.send, "");
    actions = session.Received(lineEnd ? "your call:\r\n" : "your call: ", 100.3);
    EXPECT_EQ(actions.send, "W1AW\r\n");
    EXPECT_EQ(session.State(), ClusterState::kLoggedIn);
    EXPECT_EQ(session.StatusText(100.3), "logged in as W1AW");
    // The node's own prompt: the commands go, once.
    EXPECT_EQ(session.Received("Hello W1AW\r\nW1AW de N1MM-1 0712Z >", 100.5).send, "set/skimmer\r\nsh/dx 5\r\n");
    EXPECT_EQ(session.Received("\r\nW1AW de N1MM-1 0712Z >", 101).send, "");
    EXPECT_EQ(session.Tick(103).send, "");
  }
  // A node without a prompt of its own: the commands go two seconds after the login.
  ClusterSession session(Settings(), 0);
  session.Tick(0);
  session.Connected(0);
  EXPECT_EQ(session.Received("login: ", 1).send, "W1AW\r\n");
  EXPECT_EQ(session.NextTick(), 3);
  EXPECT_EQ(session.Tick(2.5).send, "");
  EXPECT_EQ(session.Tick(3).send, "set/skimmer\r\nsh/dx 5\r\n");
  // A second "login:" later (a spot comment, a message) is not answered.
  EXPECT_EQ(session.Received("login:", 4).send, "");
}

TEST(ClusterSession, KeepsAliveAndDropsASilentNode) {
  ClusterSession session(Settings(), 0);
  session.Tick(0);
  session.Connected(0);
  session.Received("login:", 0);
  session.Tick(2);  // the commands, sent at 2
  EXPECT_EQ(session.NextTick(), 302);
  // Spots keep coming, but the node drops users that send nothing: an empty line after 300 s.
  session.Received("DX de W3LPL:  14025.0  JA1ABC  CQ  1234Z\r\n", 200);
  EXPECT_EQ(session.Tick(301).send, "");
  EXPECT_EQ(session.Tick(302).send, "\r\n");
  // Its answer resets the watch; a node that then says nothing for 60 s after the next one is dropped.
  session.Received("W1AW de N1MM-1 >", 303);
  EXPECT_EQ(session.Tick(602).send, "\r\n");
  EXPECT_EQ(session.NextTick(), 662);
  const ClusterActions dropped = session.Tick(662);
  EXPECT_TRUE(dropped.disconnect);
  EXPECT_EQ(session.State(), ClusterState::kWaiting);
  EXPECT_EQ(session.StatusText(662), "the node is silent: again in 1 s");
  EXPECT_TRUE(session.Tick(663).connect);
}

TEST(ClusterSession, ReconnectsAfterAGrowingPause) {
  ClusterSession session(Settings(), 0);
  double now = 0;
  EXPECT_TRUE(session.Tick(now).connect);
  // Refused, or closed at once, again and again: 1, 2, 4 ... 60 s, never a connection before.
  const double pauses[] = {1, 2, 4, 8, 16, 32, 60, 60};
  for (const double pause : pauses) {
    SCOPED_TRACE(pause);
    const ClusterActions closed = session.Closed("connection refused", now);
    EXPECT_FALSE(closed.disconnect);
    EXPECT_EQ(session.Pause(), pause);
    EXPECT_EQ(session.NextTick(), now + pause);
    EXPECT_FALSE(session.Tick(now + pause - 0.5).connect);
    now += pause;
    EXPECT_TRUE(session.Tick(now).connect);
  }
  EXPECT_EQ(session.StatusText(now), "connecting");
  // Closed soon after the connection: still growing. After a minute open: from 1 s again.
  session.Connected(now);
  session.Closed("closed by the node", now + 5);
  EXPECT_EQ(session.Pause(), 60);
  now += 65;
  session.Tick(now);
  session.Connected(now);
  session.Received("login: ", now);
  session.Closed("closed by the node", now + 120);
  EXPECT_EQ(session.Pause(), 1);
  EXPECT_EQ(session.StatusText(now + 120), "closed by the node: again in 1 s");
  // A connection that never completes is given up after a minute.
  ClusterSession hanging(Settings(), 0);
  hanging.Tick(0);
  EXPECT_EQ(hanging.NextTick(), 60);
  const ClusterActions given = hanging.Tick(60);
  EXPECT_TRUE(given.disconnect);
  EXPECT_EQ(hanging.State(), ClusterState::kWaiting);
  EXPECT_EQ(hanging.StatusText(60), "no answer: again in 1 s");
}

}  // namespace
