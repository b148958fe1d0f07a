// The real program with --rotator against a rotator that lies: what it says stays on the
// status line, inside the frame, and the frame is whole again at the main menu.
#include "acceptance_fixture.h"
#include "support/fake_rotator.h"

namespace {

// Row 24 begins and ends with the frame's side.
bool FrameEdgesWhole(TmuxTerminal& terminal) {
  const std::vector<std::string> lines = terminal.Lines();
  const std::string row = lines.at(23);
  const std::string side = "\u2502";
  return row.rfind(side, 0) == 0 && row.size() >= side.size() &&
         row.compare(row.size() - side.size(), side.size(), side) == 0;
}

}  // namespace

TEST_F(Acceptance, ARotatorSayingNaNIsToldInsideTheFrame) {
  FakeRotator fake(FakeRotatorLie::kNotANumber);
  ASSERT_TRUE(fake.Running());
  PutStationFiles();
  StartAtMainMenu(80, 25, {TarvolinProgram(), "--rotator", "2:" + fake.Port()});
  Pick(0);
  // From 40 N 75 W to 60 N 74 W, both typed as latitude and longitude.
  for (const auto& [latitude, longitude] : {std::pair{"40", "75"}, std::pair{"60", "74"}}) {
    ASSERT_SHOWS(*terminal, "Lat. - Lon.");
    terminal->Keys({"Down", "Down", "Down", "Enter"});
    ASSERT_SHOWS(*terminal, "Latitude");
    terminal->Type(latitude);
    terminal->Keys({"Enter"});
    terminal->Type(longitude);
    terminal->Keys({"Enter"});
  }
  ASSERT_SHOWS(*terminal, "(R) Turn to S/P");
  terminal->Keys({"L"});
  ASSERT_SHOWS(*terminal, " Rotator: the rotator at " + fake.Port() + " says it is at NaN degrees");
  EXPECT_TRUE(FrameEdgesWhole(*terminal)) << ScreenMessage(*terminal);
  EXPECT_EQ(terminal->Screen().find("Antenna at"), std::string::npos) << ScreenMessage(*terminal);
  terminal->Keys({"Escape"});
  ASSERT_SHOWS(*terminal, " MAIN MENU ");
  EXPECT_TRUE(FrameEdgesWhole(*terminal)) << ScreenMessage(*terminal);
  QuitFromMainMenu();
}
