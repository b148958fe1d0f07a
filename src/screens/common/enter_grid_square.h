#pragma once
// The entry of a Maidenhead grid square, 4 or 6 characters as sixDigitGrid says.
#include <string>

// Asks "Grid Square..." in a field of 4 (or 6) characters. After Enter (escapeFlag false)
// gridSquare holds the text as typed (letters upper case) and latitude and longitude the
// centre of the largest complete unit typed, in radians, north and WEST positive: two
// characters give the centre of the 20 x 10 degree field, three are read as two, five as four,
// and characters out of place end the reading there (FN2. is read as FN). A text whose field
// letters cannot be read beeps and the field is asked again. After Esc escapeFlag is true,
// gridSquare is empty and latitude and longitude are unchanged.
void EnterGridSquare(std::string& gridSquare, float& latitude, float& longitude);
