// The Bearing-Distance result with --rotator, against a real rotctld: R turns the antenna and
// the status line follows it, Esc stops it on the way, a rotator that is gone is told there.
#include "app/rotator/rotator_at_bearing.h"

#include <gtest/gtest.h>

#include "support/dialog_fixture.h"
#include "support/fake_rotator.h"
#include "support/rotctld.h"
#include "support/screen_text.h"
#include "ui/field_editor.h"
#include "ui/keys.h"

namespace {

const std::string kDown = ExtendedKeyText(kScanDown);

// From 40 N 75 W to 60 N 74 W: the short path leaves at 1 degree, the long path at 181.
void TypePath(DialogFixture& f) {
  for (const auto& [latitude, longitude] : {std::pair{"40", "75"}, std::pair{"60", "74"}}) {
    f.session.platform.AddKeys({kDown, kDown, kDown, kEnterKey});
    f.TypeEntries({latitude, longitude});
  }
}

bool ShownBetweenKeys(const DialogFixture& f, const std::string& text) {
  for (const Screen& screen : f.session.platform.ShownBetweenKeys()) {
    if (f.Shows(RowText(screen, 24), text)) return true;
  }
  return false;
}

TEST(RotatorAtBearing, RTurnsTheAntennaAndTheStatusLineSaysWhereItStopped) {
  Rotctld daemon;
  ASSERT_TRUE(daemon.Running());
  DialogFixture f;
  TypePath(f);
  f.session.platform.AddKeys({"R"});
  f.session.RunUntilKeysRunOut([&] { RunBearingDistance(RotatorTurner(daemon.Choice())); });
  EXPECT_TRUE(ShownBetweenKeys(f, " Turning the Antenna to 1 Degrees, now at"));
  EXPECT_TRUE(f.Shows(f.LastRow(24), " Antenna at 1 Degrees ")) << f.LastRow(24);
}

TEST(RotatorAtBearing, EscStopsTheTurnAndAGoneRotatorIsToldOnTheStatusLine) {
  auto daemon = std::make_unique<Rotctld>();
  ASSERT_TRUE(daemon->Running());
  const RotatorChoice choice = daemon->Choice();
  DialogFixture f;
  TypePath(f);
  f.session.platform.AddKeys({"L"});
  f.session.platform.AddPolledKeys({"", "", kEscapeKey});  // Esc at the third look, on the way to 181
  f.session.RunUntilKeysRunOut([&] { RunBearingDistance(RotatorTurner(choice)); });
  // hamlib's dummy travels -180 ... 450: from 0 it takes 181 as -179, the shorter turn, and
  // the status line shows the bearing it stopped at (about 357), not its own -3.
  EXPECT_TRUE(f.Shows(f.LastRow(24), " Antenna Stopped at 35")) << f.LastRow(24);
  EXPECT_FALSE(f.Shows(f.LastRow(24), " 181 ")) << f.LastRow(24);

  daemon.reset();
  DialogFixture again;
  TypePath(again);
  again.session.platform.AddKeys({"R"});
  again.session.RunUntilKeysRunOut([&] { RunBearingDistance(RotatorTurner(choice)); });
  EXPECT_TRUE(again.Shows(again.LastRow(24), " Rotator: the rotator at " + choice.port + " cannot be reached"))
      << again.LastRow(24);
  // The result stays, and the keys still work.
  EXPECT_EQ(Trim(ScreenText(again.session.platform.KeyScreens().back(), 11, 11, 24, 60)), "S/P Bearing =  1 Degrees");
}

// A rotator that lies is told on the status line, inside the frame, and the question stays.
TEST(RotatorAtBearing, ARotatorThatLiesIsToldOnTheStatusLine) {
  RotatorTiming timing;
  timing.poll = std::chrono::milliseconds(100);
  timing.answer = std::chrono::milliseconds(500);
  timing.stall = std::chrono::milliseconds(1000);
  const std::pair<FakeRotatorLie, std::string> lies[] = {
      {FakeRotatorLie::kNotANumber, "says it is at NaN degrees"},
      {FakeRotatorLie::kInfinity, "says it is at infinity degrees"},
      {FakeRotatorLie::kHuge, "says it is at 1E+30 degrees"},
      {FakeRotatorLie::kStuck, "has not moved for 1 s"},
      {FakeRotatorLie::kHang, "did not say where it is"},
  };
  for (const auto& [lie, said] : lies) {
    FakeRotator fake(lie);
    ASSERT_TRUE(fake.Running());
    DialogFixture f;
    TypePath(f);
    f.session.platform.AddKeys({"L"});  // to 181: far from the 0 a stuck rotator stays at
    f.session.RunUntilKeysRunOut([&] { RunBearingDistance(RotatorTurner(fake.Choice(), timing)); });
    const std::string row = f.LastRow(24);
    EXPECT_TRUE(f.Shows(row, " Rotator: the rotator at " + fake.Port() + " " + said)) << row;
    EXPECT_FALSE(ShownBetweenKeys(f, "now at NaN")) << said;
    EXPECT_FALSE(ShownBetweenKeys(f, " Antenna at")) << said;
    // The frame's edges stay, however long the message.
    const Screen& screen = f.session.platform.KeyScreens().back();
    EXPECT_EQ(ScreenText(screen, 24, 24, 1, 1), "\u2502") << row;
    EXPECT_EQ(ScreenText(screen, 24, 24, 80, 80), "\u2502") << row;
  }
}

}  // namespace
