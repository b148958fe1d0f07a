#pragma once
// The gray-line windows of two places over whole UTC days from a date, and their times as text.
#include <string>
#include <vector>

#include "base/calendar_date.h"
#include "sun/gray_line_path.h"

// The windows over `days` UTC days from 00:00 UTC of `first`.
std::vector<GrayLineWindow> GrayLineWindowsFrom(const GeoPoint& a, const GeoPoint& b, const CalendarDate& first,
                                                int days);

// A moment given in hours after 00:00 UTC of `first`, to the nearest minute: "2023-06-15 09:12"
// (iso: "2023-06-15T09:12Z", for CSV and JSON).
std::string MomentText(const CalendarDate& first, double hours, bool iso = false);

// Whole minutes of a length in hours, halves to even.
int WholeMinutes(double hours);

// "sunrise" or "sunset".
const char* TwilightText(TwilightSide side);
