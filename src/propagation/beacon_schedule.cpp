#include "propagation/beacon_schedule.h"

namespace {

constexpr long kSecondsOfDay = 86400;

long SecondOfDay(long second) { return ((second % kSecondsOfDay) + kSecondsOfDay) % kSecondsOfDay; }

}  // namespace

long IbpSlotStart(long secondOfDay) {
  const long second = SecondOfDay(secondOfDay);
  return second - second % kIbpSlotSeconds;
}

int IbpBeaconAt(int frequency, long secondOfDay) {
  // 86400 is a whole number of cycles, so the cycle restarts at midnight.
  const long slot = SecondOfDay(secondOfDay) % kIbpCycleSeconds / kIbpSlotSeconds;
  const long count = static_cast<long>(kIbpBeacons.size());
  return static_cast<int>(((slot - frequency) % count + count) % count);
}
