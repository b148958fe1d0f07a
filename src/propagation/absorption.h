#pragma once
// The terms of the ionospheric absorption of ITU-R P.533 section 5.2.1 (the D and E regions):
// the absorption factor at local noon, the diurnal exponent and the layer-penetration factor.
// Angles are radians; latitude north positive.

// ATnoon: the absorption factor at local noon for a sunspot number of 0, by geographic
// latitude and month 1 ... 12 (P.533 Fig. 2; the southern hemisphere takes the month six
// months on, as its seasons are).
double AbsorptionFactorAtNoon(double latitude, int month);

// p: the diurnal absorption exponent, by modified dip, latitude (for the hemisphere) and month
// (P.533 Fig. 3).
double DiurnalAbsorptionExponent(double modifiedDip, double latitude, int month);

// F(chi) = max(cos^p(0.881 chi), 0.02), the solar zenith angle chi taken at most 102 degrees.
double ZenithAbsorptionFactor(double zenithAngle, double exponent);

// phi_n: the absorption-layer penetration factor by the ratio fv / foE of the vertical
// equivalent frequency to the E layer's critical frequency (P.533 Fig. 4), 1 well above the
// layer.
double PenetrationFactor(double ratio);
