#pragma once
// A latitude or longitude as the operator types it on the screens: a signed number, north and
// west positive, as the fields always took it; or an unsigned number with its hemisphere letter
// before or after it ("42.36N", "33.9S", "11.6E", "E11.6", "75W"), as maps and logs write places.
#include <optional>
#include <string>

enum class CoordinateAxis { kLatitude, kLongitude };

// The letters a field of the axis takes besides the sign, the digits and the point: "NS" or "EW".
const char* HemisphereLetters(CoordinateAxis axis);

// The degrees of a typed text, north and west positive. Without a letter, the numeric value of
// the text as the number fields read it (its leading number; "1.2.3" is 1.2, a lone "-" is 0).
// With one of the axis's letters first or last, the rest must be a number without a sign:
// "42.36N" is 42.36, "S33.9" -33.9, "11.6E" -11.6. No value for a letter of the other axis, two
// letters, a letter inside the number or beside a sign, or a letter alone.
std::optional<double> TypedDegrees(const std::string& text, CoordinateAxis axis);
