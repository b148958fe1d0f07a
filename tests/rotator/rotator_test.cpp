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
  RotatorChoice nowhere{kNetworkRotatorModel, "127.0.0.1:" + std::to_string(FreeLoopbackPort())};
  const RotatorOutcome missing = TurnRotator(nowhere, 10, QuickTiming());
  EXPECT_FALSE(missing.done);
  EXPECT_EQ(missing.message.rfind("the rotator at " + nowhere.port + " cannot be reached: ", 0), 0u) << missing.message;
  EXPECT_EQ(missing.message.find('\n'), std::string::npos);

  Rotctld limited("max_az=90");
  ASSERT_TRUE(limited.Running());
  const RotatorOutcome refused = TurnRotator(limited.Choice(), 180, QuickTiming());
  EXPECT_FALSE(refused.done);
  EXPECT_EQ(refused.message.rfind("the rotator at " + limited.Choice().port + " refused the bearing 180: ", 0), 0u)
      << refused.message;
  EXPECT_EQ(refused.message.find('\n'), std::string::npos);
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
  Rotctld limited("max_az=90");
  ASSERT_TRUE(limited.Running());
  const CalcResult refused = RunCalcWith({"--config", directory.Path("Config.dat"), "rotate", "60,74", "--long",
                                          "--rotator", "2:" + limited.Choice().port});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "tarvolin-calc: rotator: the rotator at " + limited.Choice().port +
                             " refused the bearing 181: Invalid parameter\n");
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
