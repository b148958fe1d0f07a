#include "ui/platform/platform.h"

#include <stdexcept>

namespace {
Platform* currentPlatform = nullptr;
}

Platform& ThePlatform() {
  if (currentPlatform == nullptr) throw std::logic_error("no platform set");
  return *currentPlatform;
}

void SetPlatform(Platform* platform) { currentPlatform = platform; }
