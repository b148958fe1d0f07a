#pragma once
// Constants of the second forecast model (the CCIR maps and the ITU-R basic MUF), each with
// where it comes from.

namespace itu {

// Mean Earth radius of the path geometry, km (ITU-R P.533).
inline constexpr double kEarthRadiusKm = 6371;

// Up to kHopModesUpToKm a path takes the basic MUF of its lowest-order F2 mode (P.533 section
// 5); from kLongPathFromKm the long-path rule below; between, the two blend in proportion to the
// length. P.533 blends its two methods between 7,000 and 9,000 km; these lengths were fitted to
// VOACAP's MUF (months 1 and 7 of the reference table, see docs/forecast-model.md), whose
// long-path model takes over from the hop modes sooner.
inline constexpr double kHopModesUpToKm = 4000;
inline constexpr double kLongPathFromKm = 6000;

// A mode of two or more hops is read at two points this far from the ends (the midpoint when
// the path is shorter than twice this), as VOACAP does; P.533 reads it half a hop from each end.
inline constexpr double kMultiHopPointKm = 2000;

// The long-path rule's control points lie this far from each end (CCIR Report 340 and P.533:
// the middle of a 4,000 km hop leaving each terminal).
inline constexpr double kLongPathPointKm = 2000;

// The 4,000 km rule: on long paths the MUF at a control point is that of a 4,000 km hop, 1.1
// times MUF(3000)F2 = foF2 x M(3000)F2 (the CCIR's rule for the longest F2 hop, CCIR Report
// 340, which P.533 takes as F2(4000)MUF).
inline constexpr double kMuf4000PerMuf3000 = 1.1;

// The longest E-layer hop, km (P.533); longer E paths take two hops.
inline constexpr double kLongestEHopKm = 2000;

// Paths longer than this have no E-layer mode (P.533 considers E modes up to 4,000 km).
inline constexpr double kLongestEPathKm = 4000;

}  // namespace itu
