#include "ui/os_services.h"

#include <gtest/gtest.h>

#include <utility>

#include "support/scripted_session.h"
#include "ui/window.h"

namespace {

// Returns from every sleep having slept only half of what was asked, as after a signal.
class InterruptedSleepPlatform : public ScriptedPlatform {
 public:
  void Sleep(double seconds) override { ScriptedPlatform::Sleep(seconds / 2 + 1e-3); }
};

TEST(WaitSeconds, SleepsEighteenTicksPerSecondAfterShowingTheScreen) {
  const std::pair<int, double> cases[] = {{0, 0.0}, {-1, 0.0}, {1, 18 / 18.2}, {3, 54 / 18.2}};
  for (auto [n, seconds] : cases) {
    ScriptedSession session;
    session.platform.SetMonotonicSeconds(5000);
    WriteTextAt(3, 3, "Restoring");
    WaitSeconds(n);
    EXPECT_NEAR(session.platform.SleptSeconds(), seconds, 1e-9) << n;
    EXPECT_NEAR(session.platform.MonotonicSeconds(), 5000 + seconds, 1e-9) << n;
    if (n > 0) {
      EXPECT_EQ(session.platform.ShowCount(), 1);
      EXPECT_EQ(session.platform.LastShown().cells, TheScreen().cells);
    }
  }
}

TEST(WaitSeconds, SleepsAgainAfterAnEarlyWakeUp) {
  ScriptedSession session;
  InterruptedSleepPlatform interrupted;
  SetPlatform(&interrupted);
  WaitSeconds(3);
  EXPECT_GE(interrupted.MonotonicSeconds(), 54 / 18.2);
  EXPECT_LT(interrupted.MonotonicSeconds(), 54 / 18.2 + 2e-3);
  EXPECT_GT(interrupted.Sleeps().size(), 1u);
  SetPlatform(&session.platform);
}

TEST(DetectAdapter, FollowsThePlatform) {
  ScriptedSession session;
  EXPECT_EQ(DetectAdapter(), Adapter::Colour);
  session.platform.SetMonochrome(true);
  EXPECT_EQ(DetectAdapter(), Adapter::Monochrome);
}

}  // namespace
