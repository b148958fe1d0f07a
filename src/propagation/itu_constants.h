#pragma once
// Constants of the second forecast model (the CCIR maps and the ITU-R basic MUF), each with
// where it comes from.

namespace itu {

// Mean Earth radius of the path geometry, km (ITU-R P.533).
inline constexpr double kEarthRadiusKm = 6371;

// A path of one hop (up to 4,000 km) takes P.1240's MUF of a hop of its length. From 9,000 km,
// where P.533 treats a path by its long-path method, the MUF follows the 4,000 km rule below;
// between, the two are blended in proportion to the length, from the single hop's 4,000 km.
inline constexpr double kHopModesUpToKm = 4000;
inline constexpr double kLongPathFromKm = 9000;

// The 4,000 km rule: on long paths the MUF at a control point is that of a 4,000 km hop, 1.1
// times MUF(3000)F2 = foF2 x M(3000)F2 (the CCIR's rule for the longest F2 hop, CCIR Report
// 340). It stands above P.1240's MUF(dmax), (1 + (B - 1) / C(3000)) foF2, by about 6 %: the
// long-path modes ride the layer farther than one ground-to-ground hop.
inline constexpr double kMuf4000PerMuf3000 = 1.1;

// The longest E-layer hop, km (P.533); longer E paths take two hops.
inline constexpr double kLongestEHopKm = 2000;

// Paths longer than this have no E-layer mode (P.533 considers E modes up to 4,000 km).
inline constexpr double kLongestEPathKm = 4000;

}  // namespace itu
