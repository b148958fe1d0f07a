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

// There the MUF is that of a 4,000 km hop, 1.1 times MUF(3000)F2 = foF2 x M(3000)F2 (the
// CCIR's 4,000 km rule, CCIR Report 340).
inline constexpr double kMuf4000PerMuf3000 = 1.1;

// The longest E-layer hop, km (P.533); longer E paths take two hops.
inline constexpr double kLongestEHopKm = 2000;

// Paths longer than this have no E-layer mode (P.533 considers E modes up to 4,000 km).
inline constexpr double kLongestEPathKm = 4000;

}  // namespace itu
