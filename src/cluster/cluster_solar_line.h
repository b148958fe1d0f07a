#pragma once
// The solar lines a DX cluster passes on, the day's values from a node or a beacon station:
//   WWV de W0MU <18>:   SFI=150, A=5, K=2, No Storms -> No Storms
//   WCY de DK0WCY-1 <13> : K=3 expK=0 A=9 R=69 SFI=128 SA=low GMF=act Au=no
#include <optional>
#include <string_view>

#include "propagation/solar_bulletin.h"

// The flux (SFI), A and K index of a WWV or WCY line, dated `today` (UTC); nullopt for any
// other line, or one that gives none of the three as a number in range.
std::optional<SolarBulletin> ReadClusterSolarLine(std::string_view line, const SolarDate& today);
