#pragma once
// Whether a bulletin's values may be kept: a bulletin dated in the future would stay "newer" than
// every real one after it, and a value the forecasts refuse would make each of them fail.
#include <string>

#include "propagation/solar_bulletin.h"

// The A and K index a bulletin may give.
inline constexpr float kMaximumAIndex = 400.0f;
inline constexpr float kMaximumKIndex = 9.0f;

// Why the bulletin is refused, in one clause ("the bulletin is for 2099-06-15, more than a day
// after today, 2023-06-15"), or empty when each value it gives is dated at most one day after
// `today` and lies in what it may be: the flux one the forecasts take, the A index
// 0 ... kMaximumAIndex, the K index 0 ... kMaximumKIndex.
std::string RefusedBulletinReason(const SolarBulletin& bulletin, const SolarDate& today);
