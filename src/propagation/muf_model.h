#pragma once
// The MUF/FOT model of one radio path at one UTC hour.
//
// Angles are radians; latitude positive north; longitude positive WEST of Greenwich; bearings
// clockwise from true north, 0 ... 2pi; a path length is the great-circle central angle.
// Hours are UTC, frequencies MHz. Values are 32-bit; formulas are evaluated in double.
#include <array>

#include "propagation/fot_tables.h"
#include "propagation/propagation_constants.h"

// The inputs of one MUF evaluation.
struct MufInputs {
  float hour = 0;              // UTC hour H, a whole number 0 ... 23
  float declination = 0;       // solar declination of the date, radians (SunPosition)
  float equationOfTime = 0;    // equation of time of the date, hours (SunPosition)
  float txLatitude = 0;        // transmitter end, radians, north positive; hops start here
  float txLongitude = 0;       // transmitter end, radians, WEST positive
  float rxLatitude = 0;        // receiver end latitude, radians (only its sign is used)
  float pathAngle = 0;         // path length D, radians
  float bearing = 0;           // initial bearing B from the transmitter, radians
  int hopCount = 1;            // number of hops n, 1 ... MaxHopCount
  float sunspotNumber = 0;     // sunspot number S
  float pathLengthFactor = 1;  // K1 from ComputePathFactors
  float seasonFactor = 1;      // K2 from ComputePathFactors
};

// The path-length factor K1 (1 ... 3.5) and the season factor K2 of a path.
struct PathFactors {
  float pathLengthFactor = 1;
  float seasonFactor = 1;
};

// The inputs of a path at hour 0 from its parts: the sun of the date (SunPosition), the
// transmitter end, the receiver's latitude, D and B of the path, its hops and factors.
MufInputs MakeMufInputs(float declination, float equationOfTime, float txLatitude, float txLongitude, float rxLatitude,
                        float pathAngle, float bearing, int hopCount, float sunspotNumber, const PathFactors& factors);

// Number of 36-degree hops of a path of length D (radians): a remainder of up to a tenth of a
// hop adds none. Always 1 ... MaxHopCount: D of 0, below 0 or NaN gives 1; D beyond 10 hops
// gives 10.
int CountHops(float pathAngle);

// K1 from the hop number (a path counts as one hop when hopNumber <= 1; a real, since the
// radial forecast passes the operator's 2.5) and D (radians); K2 from the month 1 ... 12. The
// K2 series is periodic in the month, so a month outside 1 ... 12 gives the value of the month
// congruent to it modulo 12 (within float rounding); a negative or NaN D gives a NaN K1.
PathFactors ComputePathFactors(int month, float hopNumber, float pathAngle);

// The MUF of the path, MHz: the lowest hop-midpoint value, at most MufCeiling. NaN when an
// input is NaN or infinite, or when a hop value cannot be formed (a negative sunspot number);
// hopCount is held within 1 ... MaxHopCount. Equal to EvaluateMufAtHour(PrepareMufPath(inputs),
// inputs.hour).
float EvaluateMuf(const MufInputs& inputs);

// The values of one hop midpoint that do not depend on the hour. Filled by PrepareMufPath and
// read by EvaluateMufAtHour; nothing else needs them.
struct HopTerms {
  float sunrise = 0, sunset = 0, dayLength = 0;                          // sun values after this hop, UTC hours, hours
  bool dark = true;                                                      // no illumination: I = 0, Kd = 1
  float u = 0, p = 0, a = 0, g = 0, gMin = 0;                            // illumination constants U, P, A, G, Gmin
  bool highLatitude = false;                                             // geomagnetic latitude 55 degrees or more
  float m = 0, w = 0, z = 0;                                             // high-latitude terms M, w, Z
  double dayLengthFactor = 1, hemisphereFactor = 1, latitudeFactor = 1;  // steps (i) ... (k)
};

// A path made ready for evaluation at any hour: a forecast over many hours prepares it once.
struct MufPath {
  bool valid = false;  // false when an input other than the hour is NaN or infinite
  int hopCount = 1;
  float declination = 0;
  float sunspotNumber = 0;
  float pathLengthFactor = 1;
  float seasonFactor = 1;
  std::array<HopTerms, propagation::MaxHopCount> hops{};
};

// Everything of EvaluateMuf that does not depend on inputs.hour (which is ignored).
MufPath PrepareMufPath(const MufInputs& inputs);

// The MUF of a prepared path at UTC hour `hour` (0 ... 23), MHz; NaN for an invalid path or a
// NaN or infinite hour.
float EvaluateMufAtHour(const MufPath& path, float hour);

// The FOT of an hour, MHz: the MUF times the FOT/MUF ratio of the path's rows at that hour.
float ComputeFot(float muf, float hour, const FotRows& rows, const FotRatioTable& table);
