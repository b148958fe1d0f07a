#pragma once
// Constants of the signal method (ITU-R P.533, P.842), each with where it comes from.
#include "geo/geo_constants.h"

namespace signal_constants {

// Modes below 3 degrees of elevation are not used (P.533 section 5.1).
inline constexpr double kLowestElevation = 3 * geo::kPi / 180;
// F2 modes: the lowest order and up to three more, at most 8 hops; E modes: up to three.
inline constexpr int kExtraModes = 3;
inline constexpr int kMostF2Hops = 8;
// An F2 mode is screened by the E layer below 1.05 foE sec(i110) (P.533 section 5.2.1).
inline constexpr double kScreeningFactor = 1.05;
// The loss at each ground reflection, dB (P.533 section 5.2.1: Lg = 2 dB).
inline constexpr double kGroundLossPerReflection = 2;
// Lz, the losses "not otherwise included", dB. P.533 takes 9.14 dB, and its field then stands
// some 6 dB above VOACAP's on the reference circuits; 16 dB was the best choice on the
// reference months 1 and 7 (docs/forecast-model.md).
inline constexpr double kOtherLosses = 16;
// A factor on P.533's absorption Li; 1 follows the Recommendation, and with Lz above it was
// also the best choice on the reference months (1.5 and 2 were better with P.533's Lz).
inline constexpr double kAbsorptionScale = 1;
// The loss above a mode's basic MUF: kAboveMufStep + kAboveMufSlope (f / MUF - 1), at most
// kAboveMufCeiling, dB. P.533 rises by 70 dB per unit of f / MUF - 1 from 8 dB to at most 80 dB
// on paths beyond 3,000 km (more gently on shorter ones). VOACAP's median falls far deeper
// above the MUF (100 dB and more at three times the MUF). With the hops' field bounding the
// long-path field at every frequency, 70 dB per unit fitted the reference months best but left
// a band 30 % above the MUF of a short path at REL 0.3; 130 dB per unit to 110 dB is the
// gentlest rise tried that keeps such a band below REL 0.1 (docs/forecast-model.md).
inline constexpr double kAboveMufStep = 8;
// The step is reached over this share above the MUF rather than at once (this program's
// choice: the field then moves smoothly as the MUF passes a band).
inline constexpr double kAboveMufStepWidth = 0.05;
inline constexpr double kAboveMufSlope = 130;
inline constexpr double kAboveMufCeiling = 110;
// A mode just below the lowest elevation, or an F2 mode whose hops are a little longer than
// the layer's dmax at the hour, fades out: 30 dB per degree below 3 degrees, 200 dB per unit
// of hop / dmax - 1, dropped at 60 dB. (P.533 drops such a mode at once; fading it is this
// program's choice, so that the field does not step from one hour to the next when the
// reflection height or dmax passes the limit.)
inline constexpr double kFadeSlopePerRadian = 30 * 180 / geo::kPi;
inline constexpr double kBeyondReachSlope = 200;
inline constexpr double kFadeCeiling = 60;
// The F2 reflection height is read at the control point of the lower foF2; within this many
// MHz of each other two points' heights are mixed (this program's choice, see itu_signal.cpp).
inline constexpr double kHeightBlendMhz = 1;
// The short-path method alone up to 7,000 km, the long-path method alone beyond 9,000 km
// (P.533 sections 5.2 to 5.4).
inline constexpr double kShortMethodUpToKm = 7000;
inline constexpr double kLongMethodFromKm = 9000;
// The long-path method's hops for fL (up to 3,000 km), its reflection height and the height of
// its penetration points (P.533 section 5.3).
inline constexpr double kLongReferenceHopKm = 3000;
inline constexpr double kLongReflectionHeightKm = 300;
inline constexpr double kLongPenetrationHeightKm = 90;
// Ly of the long-path method, dB (-0.17 dB, as the ITU-R's P.533 program takes it).
inline constexpr double kLongPathOtherLosses = -0.17;
// A further loss of the long-path field, dB; 0 follows the Recommendation (with the hops'
// field as its ceiling, see itu_signal.h, nothing more was needed on the reference months).
inline constexpr double kLongPathExtraLoss = 0;
// The auroral losses Lh are read at the midpoint and, on paths over 2,000 km, at the points
// 1,000 km from each end (P.533 section 5.2.1).
inline constexpr double kAuroralPointFromEndKm = 1000;
// The height at which the absorption's field is read, km (P.533: 100 km).
inline constexpr double kAbsorptionHeightKm = 100;
// The signal's hour-to-hour decile deviations, dB (P.842 Table 1: 5 dB up, 8 dB down).
inline constexpr double kHourUpperDecile = 5;
inline constexpr double kHourLowerDecile = 8;
// P.842 Table 2 takes larger day-to-day deciles where a control point lies at 60 degrees
// geomagnetic latitude or more.
inline constexpr double kHighGeomagneticLatitude = 60 * geo::kPi / 180;

}  // namespace signal_constants
