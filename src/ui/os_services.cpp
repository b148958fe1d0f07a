#include "ui/os_services.h"

#include "ui/platform/platform.h"
#include "ui/show_screen_now.h"

namespace {
constexpr double kTicksPerSecond = 18.2;
constexpr int kTicksPerWaitSecond = 18;
}  // namespace

void WaitSeconds(int n) {
  if (n <= 0) return;
  ShowScreenNow();
  Platform& platform = ThePlatform();
  const double start = platform.MonotonicSeconds();
  const double end = start + kTicksPerWaitSecond * n / kTicksPerSecond;
  // Sleep may return early (a signal); sleep again for what is left.
  for (double now = start; now < end; now = platform.MonotonicSeconds()) platform.Sleep(end - now);
}

Adapter DetectAdapter() { return ThePlatform().IsMonochrome() ? Adapter::Monochrome : Adapter::Colour; }
