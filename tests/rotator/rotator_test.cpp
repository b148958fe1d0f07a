// The rotator through hamlib, against a real rotctld (hamlib's dummy rotator, -m 1) started on a
// free loopback port for each test and stopped at its end.
#include "rotator/rotator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "rotator/rotator_position.h"
#include "support/calc_in_process.h"
#include "support/fake_rotator.h"
#include "support/rotctld.h"
#include "support/temp_directory.h"

namespace {

RotatorTiming QuickTiming() {
  RotatorTiming timing;
  timing.limit = std::chrono::milliseconds(20000);
  timing.poll = std::chrono::milliseconds(100);
  timing.answer = std::chrono::milliseconds(2000);
  timing.stall = std::chrono::milliseconds(1000);
  return timing;
}

// What each lying rotator is told as, after "the rotator at HOST:PORT ".
struct Lie {
  FakeRotatorLie lie;
  std::string said;
};
const Lie kLies[] = {
    {FakeRotatorLie::kNotANumber, "says it is at NaN degrees, not a bearing in its range -180 ... 450"},
    {FakeRotatorLie::kInfinity, "says it is at infinity degrees, not a bearing in its range -180 ... 450"},
    {FakeRotatorLie::kHuge, "says it is at 1E+30 degrees, not a bearing in its range -180 ... 450"},
    {FakeRotatorLie::kOutside, "says it is at 500 degrees, not a bearing in its range -180 ... 450"},
    {FakeRotatorLie::kStuck, "has not moved for 1 s: it is at 0 degrees, not at 90"},
    {FakeRotatorLie::kHang, "did not say where it is: Communication timed out"},
};

TEST(Rotator, TurnsARealRotctldAndReadsWhereItStopped) {
  Rotctld daemon;
  ASSERT_TRUE(daemon.Running());
  std::vector<float> seen;
  const RotatorOutcome outcome = TurnRotator(daemon.Choice(), 12, QuickTiming(), [&](float at) {
    seen.push_back(at);
    return true;
  });
  ASSERT_TRUE(outcome.done) << outcome.message;
  EXPECT_NEAR(outcome.azimuth, 12, 0.1);  // it stopped where it was sent
  EXPECT_GE(seen.size(), 2u);             // the dummy turns a few degrees a second: it was seen on the way
  // A second turn starts from there.
  const RotatorOutcome back = TurnRotator(daemon.Choice(), 6, QuickTiming());
  ASSERT_TRUE(back.done) << back.message;
  EXPECT_NEAR(back.azimuth, 6, 0.1);
}

TEST(Rotator, ProgressCanStopTheTurnOnTheWay) {
  Rotctld daemon;
  ASSERT_TRUE(daemon.Running());
  int polls = 0;
  const RotatorOutcome outcome = TurnRotator(daemon.Choice(), 90, QuickTiming(), [&](float) { return ++polls < 3; });
  ASSERT_TRUE(outcome.done) << outcome.message;
  EXPECT_TRUE(outcome.stopped);
  EXPECT_EQ(polls, 3);
  EXPECT_GT(outcome.azimuth, 0);
  EXPECT_LT(outcome.azimuth, 30);  // a few degrees a second, for about 0.2 s
}

TEST(Rotator, ARotatorNotThereOrThatRefusesSaysSoInOneLine) {
  RotatorChoice nowhere{kNetworkRotatorModel, "127.0.0.1:" + std::to_string(FreeLoopbackPort()), std::nullopt};
  const RotatorOutcome missing = TurnRotator(nowhere, 10, QuickTiming());
  EXPECT_FALSE(missing.done);
  EXPECT_EQ(missing.message.rfind("the rotator at " + nowhere.port + " cannot be reached: ", 0), 0u) << missing.message;
  EXPECT_EQ(missing.message.find('\n'), std::string::npos);

  Rotctld limited("min_az=0,max_az=90");
  ASSERT_TRUE(limited.Running());
  const RotatorOutcome refused = TurnRotator(limited.Choice(), 180, QuickTiming());
  EXPECT_FALSE(refused.done);
  EXPECT_EQ(refused.message,
            "the rotator at " + limited.Choice().port + " cannot point at 180 degrees: its range is 0 ... 90");
  // A range given in place of hamlib's is used as given: the rotator itself then refuses.
  RotatorChoice wider = limited.Choice();
  wider.range = RotatorRange{0, 360};
  const RotatorOutcome beyond = TurnRotator(wider, 180, QuickTiming());
  EXPECT_FALSE(beyond.done);
  EXPECT_EQ(beyond.message.rfind("the rotator at " + limited.Choice().port + " refused the bearing 180: ", 0), 0u)
      << beyond.message;
  EXPECT_EQ(beyond.message.find('\n'), std::string::npos);
}

// The three kinds of travel, each a real rotctld set to it; the dummy turns some 6 degrees a
// second from 0, so a long turn is stopped after a few polls and its direction looked at.
TEST(Rotator, TurnsToTheBearingWithinTheRangeOfARealRotctld) {
  const auto stopSoon = [](int polls) { return [polls, seen = 0](float) mutable { return ++seen < polls; }; };
  {
    Rotctld plain("min_az=0,max_az=360");
    ASSERT_TRUE(plain.Running());
    const RotatorOutcome outcome = TurnRotator(plain.Choice(), 20, QuickTiming());
    ASSERT_TRUE(outcome.done) << outcome.message;
    EXPECT_EQ(outcome.target, 20);
    EXPECT_NEAR(outcome.azimuth, 20, 0.1);
  }
  {
    Rotctld southCentred("min_az=-180,max_az=180");
    ASSERT_TRUE(southCentred.Running());
    const RotatorOutcome west = TurnRotator(southCentred.Choice(), 340, QuickTiming());
    ASSERT_TRUE(west.done) << west.message;
    EXPECT_EQ(west.target, -20);
    EXPECT_NEAR(west.azimuth, -20, 0.1);
    const RotatorOutcome far = TurnRotator(southCentred.Choice(), 231, QuickTiming(), stopSoon(4));
    ASSERT_TRUE(far.done) << far.message;
    EXPECT_EQ(far.target, -129);
    EXPECT_LT(far.azimuth, -20);  // on its way down from -20
  }
  {
    Rotctld overlap("min_az=0,max_az=450");
    ASSERT_TRUE(overlap.Running());
    const RotatorOutcome near = TurnRotator(overlap.Choice(), 30, QuickTiming());
    ASSERT_TRUE(near.done) << near.message;
    EXPECT_EQ(near.target, 30);  // not 390
    EXPECT_NEAR(near.azimuth, 30, 0.1);
    // 350 only as 350: the range has no -10.
    const RotatorOutcome round = TurnRotator(overlap.Choice(), 350, QuickTiming(), stopSoon(4));
    ASSERT_TRUE(round.done) << round.message;
    EXPECT_EQ(round.target, 350);
    EXPECT_GT(round.azimuth, 30);
  }
  {
    // hamlib's dummy of its own travels -180 ... 450: from 0, 350 is the shorter turn as -10.
    Rotctld wide;
    ASSERT_TRUE(wide.Running());
    const RotatorOutcome outcome = TurnRotator(wide.Choice(), 350, QuickTiming());
    ASSERT_TRUE(outcome.done) << outcome.message;
    EXPECT_EQ(outcome.target, -10);
    EXPECT_NEAR(outcome.azimuth, -10, 0.1);
  }
}

TEST(RotatorPosition, OnlyAFiniteAzimuthInTheRangeIsAPosition) {
  const std::pair<float, std::string> cases[] = {
      {0, ""},
      {-180, ""},
      {450.5f, ""},  // within a degree of the limit
      {-181.5f, "-181.5 degrees, not a bearing in its range -180 ... 450"},
      {NAN, "NaN degrees, not a bearing in its range -180 ... 450"},
      {-INFINITY, "-infinity degrees, not a bearing in its range -180 ... 450"},
      {1e30f, "1E+30 degrees, not a bearing in its range -180 ... 450"},
  };
  for (const auto& [azimuth, reason] : cases) EXPECT_EQ(BadAzimuthReason(azimuth, -180, 450), reason) << azimuth;
}

// A rotator that lies about where it is, never moves or stops answering is no turned rotator.
TEST(Rotator, ARotatorThatLiesOrNeverMovesIsAFailureInOneLine) {
  for (const Lie& lie : kLies) {
    FakeRotator fake(lie.lie);
    ASSERT_TRUE(fake.Running());
    RotatorTiming timing = QuickTiming();
    timing.answer = std::chrono::milliseconds(500);
    std::vector<float> heard;
    const RotatorOutcome outcome = TurnRotator(fake.Choice(), 90, timing, [&](float at) {
      heard.push_back(at);
      return true;
    });
    EXPECT_FALSE(outcome.done) << lie.said;
    EXPECT_EQ(outcome.message, "the rotator at " + fake.Port() + " " + lie.said);
    // What is no position never reaches the caller's progress.
    for (const float at : heard) EXPECT_EQ(at, 0) << lie.said;
  }
}

TEST(Rotator, ModelAndDeviceAreReadFromTheOption) {
  RotatorChoice choice;
  std::string message;
  ASSERT_TRUE(ReadRotatorChoice("2", choice, message));
  EXPECT_EQ(choice.port, "localhost:4533");
  ASSERT_TRUE(ReadRotatorChoice("601:/dev/ttyUSB0", choice, message));
  EXPECT_EQ(choice.model, 601);
  EXPECT_EQ(choice.port, "/dev/ttyUSB0");
  for (const char* bad : {"", "x", "2:", "-1", "2x:host"}) EXPECT_FALSE(ReadRotatorChoice(bad, choice, message)) << bad;
}

TEST(CalcRotate, TurnsToThePathFromHomeAndFailsWithStatusOne) {
  TempDirectory directory;
  directory.Write("Config.dat", "\"40.00 N.\",\"75.00 W.\",\"U\",\"\",\"4\"\r\n");
  Rotctld daemon;
  ASSERT_TRUE(daemon.Running());
  const std::string rotator = "2:" + daemon.Choice().port;
  // From 40 N 75 W, 60 N 74 W lies at 1 degree.
  const CalcResult turned =
      RunCalcWith({"--config", directory.Path("Config.dat"), "rotate", "60,74", "--rotator", rotator});
  ASSERT_EQ(turned.status, 0) << turned.err;
  EXPECT_EQ(turned.out.substr(0, turned.out.find('\n')), "S/P Bearing = 1 Degrees");
  EXPECT_NE(turned.out.find("Rotator at "), std::string::npos);
  const CalcResult nowhere = RunCalcWith({"--config", directory.Path("Config.dat"), "rotate", "60,74", "--rotator",
                                          "2:127.0.0.1:" + std::to_string(FreeLoopbackPort())});
  EXPECT_EQ(nowhere.status, 1);
  EXPECT_EQ(std::count(nowhere.err.begin(), nowhere.err.end(), '\n'), 1) << nowhere.err;
  EXPECT_EQ(RunCalcWith({"rotate", "60,74", "--rotator", "two"}).status, 2);
  Rotctld limited("min_az=0,max_az=90");
  ASSERT_TRUE(limited.Running());
  const CalcResult refused = RunCalcWith({"--config", directory.Path("Config.dat"), "rotate", "60,74", "--long",
                                          "--rotator", "2:" + limited.Choice().port});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "tarvolin-calc: rotator: the rotator at " + limited.Choice().port +
                             " cannot point at 181 degrees: its range is 0 ... 90\n");
  for (const char* range : {"90:90", "180:-180", "-400:0", "0:721", "0", "a:b", "0:450:1"}) {
    const CalcResult bad = RunCalcWith(
        {"--config", directory.Path("Config.dat"), "rotate", "60,74", "--rotator", rotator, "--rotator-range", range});
    EXPECT_EQ(bad.status, 2) << range;
    EXPECT_EQ(bad.err.rfind("tarvolin-calc: --rotator-range: expected ", 0), 0u) << bad.err;
    EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << bad.err;
  }
}

// On a terminal, rotate writes where the antenna is once a second while it turns; the last line
// says where it stopped, as a bearing and on the rotator's own scale.
TEST(CalcRotate, ShowsTheTurnOnATerminal) {
  TempDirectory directory;
  directory.Write("Config.dat", "\"40.00 N.\",\"75.00 W.\",\"U\",\"\",\"4\"\r\n");
  Rotctld southCentred("min_az=-180,max_az=180");
  ASSERT_TRUE(southCentred.Running());
  CalcSession session;
  session.today = {6, 15, 2023};
  session.dataSources.option = ".";
  session.outputIsTerminal = true;
  session.rotatorTiming.poll = std::chrono::milliseconds(100);
  // From 40 N 75 W, 55 N 100 W lies at 320 degrees: -40 on this rotator, some 7 s away.
  const CalcResult result = RunCalcInProcess(
      {"--config", directory.Path("Config.dat"), "rotate", "55,100", "--rotator", "2:" + southCentred.Choice().port},
      "", session);
  ASSERT_EQ(result.status, 0) << result.err;
  std::istringstream lines(result.out);
  std::vector<std::string> turning;
  std::string line;
  while (std::getline(lines, line))
    if (line.rfind("Turning to ", 0) == 0) turning.push_back(line);
  EXPECT_GE(turning.size(), 4u) << result.out;   // a line a second
  EXPECT_LE(turning.size(), 12u) << result.out;  // not one a poll
  ASSERT_FALSE(turning.empty());
  EXPECT_EQ(turning.front(), "Turning to 320 degrees, now at 0");
  EXPECT_NE(result.out.find("Turning to 320 degrees, now at 34"), std::string::npos) << result.out;  // 340 ... 349
  EXPECT_NE(result.out.find("Rotator at 320 degrees (-40 on its own scale)\n"), std::string::npos) << result.out;
  // Not on a terminal: the result alone.
  session.outputIsTerminal = false;
  Rotctld fresh("min_az=-180,max_az=180");
  ASSERT_TRUE(fresh.Running());
  const CalcResult quiet = RunCalcInProcess(
      {"--config", directory.Path("Config.dat"), "rotate", "60,74", "--rotator", "2:" + fresh.Choice().port}, "",
      session);
  EXPECT_EQ(quiet.status, 0) << quiet.err;
  EXPECT_EQ(quiet.out.find("Turning to "), std::string::npos) << quiet.out;
}

// "rotate" against each lying rotator: status 1, one line, nothing on stdout.
TEST(CalcRotate, ARotatorThatLiesGivesStatusOneAndOneLine) {
  TempDirectory directory;
  directory.Write("Config.dat", "\"40.00 N.\",\"75.00 W.\",\"U\",\"\",\"4\"\r\n");
  for (const Lie& lie : kLies) {
    FakeRotator fake(lie.lie);
    ASSERT_TRUE(fake.Running());
    CalcSession session;
    session.today = {6, 15, 2023};
    session.rotatorTiming = QuickTiming();
    session.rotatorTiming.answer = std::chrono::milliseconds(500);
    // From 40 N 75 W, 40 N 0 lies at 64 degrees.
    const CalcResult result = RunCalcInProcess(
        {"--config", directory.Path("Config.dat"), "rotate", "40,0", "--rotator", "2:" + fake.Port()}, "", session);
    EXPECT_EQ(result.status, 1) << lie.said;
    EXPECT_EQ(result.out, "");
    std::string said = lie.said;
    if (lie.lie == FakeRotatorLie::kStuck) said = "has not moved for 1 s: it is at 0 degrees, not at 64";
    EXPECT_EQ(result.err, "tarvolin-calc: rotator: the rotator at " + fake.Port() + " " + said + "\n");
  }
}

}  // namespace
