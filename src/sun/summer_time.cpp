#include "sun/summer_time.h"

#include <cstdio>

UtcHour UtcHourOf(int hour) {
  hour = ((hour % 24) + 24) % 24;
  char text[16];
  std::snprintf(text, sizeof text, "%02d", hour);
  return {static_cast<float>(hour), text};
}
