#include "ui/platform/platform.h"

#include <stdexcept>

namespace {
// The program-wide platform record, set once at start (or by a test).
Platform* currentPlatform = nullptr;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
}  // namespace

Platform& ThePlatform() {
  if (currentPlatform == nullptr) throw std::logic_error("no platform set");
  return *currentPlatform;
}

void SetPlatform(Platform* platform) { currentPlatform = platform; }
