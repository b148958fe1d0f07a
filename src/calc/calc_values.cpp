/*
 * Turns the texts typed on the command line into checked values. A typical reader parses the whole
 * text with ReadWhole or ReadNumber, tests the range and otherwise calls Refuse, whose InputError
 * RunCalc reports with status 2. ReadLocation sorts a place by its form, trying home and the marks
 * before the comma and the grid square, and ReadPlaceOnGlobe adds a check of the position. ReadDay
 * settles the year first, because ReadMonthDay needs it to judge the day.
 */
#include "calc/calc_values.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>

#include "base/calendar.h"
#include "base/text.h"
#include "calc/calc_data_files.h"
#include "calc/call_lookup.h"
#include "calc/home_station.h"
#include "calc/prefix_lookup.h"
#include "geo/angles.h"
#include "geo/grid_square.h"
#include "geo/lat_lon_text.h"
#include "geo/place_on_globe.h"
#include "numtext/number_text.h"
#include "propagation/radial_report.h"
#include "propagation/solar_activity.h"

namespace {

// Marked noreturn because callers go on to use the parsed value, or to dereference an optional,
// right after the call without an else.
[[noreturn]] void Refuse(const std::string& argument, const std::string& expected, const std::string& text) {
  throw InputError(argument + ": expected " + expected + ", got " + QuotedInput(text));
}

// from_chars accepts a leading minus but no plus and no spaces, and reports overflow as an error.
// Comparing its stop with the end refuses trailing characters: "12a" stores 12 in value and still
// returns false, so value counts only after true.
bool ReadWhole(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// One coordinate of "LAT,LON": a signed magnitude, or an unsigned one followed by one of the
// two hemisphere letters; the letter that means negative (S or E) turns the sign.
bool ReadCoordinate(std::string text, char positive, char negative, double limit, float& degrees) {
  int sign = 1;
  if (!text.empty()) {
    const char last = static_cast<char>(std::toupper(static_cast<unsigned char>(text.back())));
    if (last == positive || last == negative) {
      text.pop_back();
      // A hemisphere letter already gives the sign, so "-40S" is refused, as is a letter with no
      // number.
      if (text.empty() || text[0] == '-' || text[0] == '+') return false;
      sign = last == negative ? -1 : 1;
    }
  }
  double value = 0;
  if (!ReadNumber(text, value)) return false;
  value *= sign;
  // Tested as a double, before the narrowing: 90.0000001 would round to the float 90 and pass a
  // later test.
  if (value < -limit || value > limit) return false;
  degrees = static_cast<float>(value);
  // A magnitude too small for a normal 32-bit value (a subnormal) would be a damaged coordinate.
  return std::fpclassify(degrees) != FP_SUBNORMAL;
}

// "MM-DD" of a day the year has.
bool ReadMonthDay(const std::string& text, int year, CalcDate& date) {
  const std::size_t dash = text.find('-');
  // The month is checked before DaysInMonth receives it, and the year is passed along because it
  // decides on 02-29. One-digit forms such as "3-5" are read too. On false, month and day may
  // already be overwritten.
  if (dash == std::string::npos || !ReadWhole(text.substr(0, dash), date.month) || date.month < 1 || date.month > 12 ||
      !ReadWhole(text.substr(dash + 1), date.day) || date.day < 1 || date.day > DaysInMonth(date.month, year)) {
    return false;
  }
  date.dayOfYear = DayOfYear(year, date.month, date.day);
  return true;
}

}  // namespace

bool ReadNumber(const std::string& text, double& value) {
  std::size_t start = (!text.empty() && text[0] == '+') ? 1 : 0;
  if (start == text.size()) return false;
  const char* end = text.data() + text.size();
  // from_chars takes no leading plus, hence the start past it. The fixed format stops at the e of
  // "1e3", which then fails the test against the end; isfinite is there for "inf" and "nan", which
  // from_chars does read.
  const auto result = std::from_chars(text.data() + start, end, value, std::chars_format::fixed);
  return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

CalcLocation ReadLocation(const std::string& argument, const std::string& text, const CalcSession& session) {
  CalcLocation location;
  // Compared in exact letter case, and before the grid square, whose short form has the same
  // length as "home".
  if (text == kHomeLocation) {
    location.place = ReadHomeStation(argument, session);
    return location;
  }
  if (!text.empty() && text[0] == kCallMark) {
    const std::string call = text.substr(1);
    CheckCallLength(argument, call);
    if (!IsCallSignText(call)) Refuse(argument, "a call sign of letters, digits and \"/\" after \":\"", text);
    location.place = CallPlace(argument, call, session);
    return location;
  }
  if (!text.empty() && text[0] == '@') {
    const std::string prefix = text.substr(1);
    if (prefix.empty()) Refuse(argument, "a prefix after @", text);
    const auto table = LoadPrefixTable(session);
    const int index = FindPrefix(*table, prefix);
    if (index == 0)
      throw InputError(argument + ": no prefix " + QuotedInput(prefix) + " in " + PrefixDatabaseFile(session));
    const PrefixRecord& record = table->records(index);
    // A damaged stored position still passes here; ReadPlaceOnGlobe is the reader that refuses it.
    const GeoPoint place = PlaceOfDegrees(record.latitude, record.longitude);
    location.place.latitude = place.latitude;
    location.place.longitude = place.longitude;
    location.place.name = Trim(record.country);
    location.place.prefix = Trim(record.prefix);
    return location;
  }
  const std::size_t comma = text.find(',');
  if (comma != std::string::npos) {
    float latitude = 0;
    float longitude = 0;
    // Latitude has N as its positive letter and longitude has W: "33.9S,151.2E" becomes -33.9 and
    // -151.2. The split is at the first comma, so in "1,2,3" the longitude text is "2,3", which
    // ReadCoordinate refuses.
    if (!ReadCoordinate(text.substr(0, comma), 'N', 'S', kLatitudeLimit, latitude) ||
        !ReadCoordinate(text.substr(comma + 1), 'W', 'E', kLongitudeLimit, longitude)) {
      Refuse(argument,
             "LAT,LON with latitude -90 ... 90 and longitude -180 ... 180 (north and west positive, "
             "or N/S/E/W after the degrees)",
             text);
    }
    location.place.latitude = DegToRad(latitude);
    location.place.longitude = DegToRad(longitude);
    return location;
  }
  const bool six = text.size() == 6;
  const auto centre = (text.size() == 4 || six) ? GridSquareCentre(text, six) : std::nullopt;
  if (!centre) Refuse(argument, "LAT,LON, a 4- or 6-character grid square, @PREFIX, :CALL or home", text);
  location.place.latitude = centre->latitude;
  location.place.longitude = centre->longitude;
  // Set on this path alone, so a gridSquare that is not empty tells that the place was typed as a
  // square.
  location.gridSquare = text;
  for (char& c : location.gridSquare) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return location;
}

CalcLocation ReadPlaceOnGlobe(const std::string& argument, const std::string& text, const CalcSession& session) {
  CalcLocation location = ReadLocation(argument, text, session);
  if (HasDamagedCoordinate({location.place.latitude, location.place.longitude})) {
    throw InputError(argument + ": expected a place on the globe, got " + QuotedInput(text) +
                     ", whose stored position is damaged (" +
                     LatLonLine(location.place.latitude, location.place.longitude) + ")");
  }
  return location;
}

int ReadMonth(const std::string& argument, const std::string& text) {
  int month = 0;
  if (!ReadWhole(text, month) || month < 1 || month > 12) Refuse(argument, "a month 1 ... 12", text);
  return month;
}

CalcDay ReadDay(const std::string& dateText, const std::string& yearText, const CalendarDate& today) {
  CalcDay day;
  // Two dashes mean that the year is in the text: "2024-02-29" gives the year 2024 and leaves
  // "02-29" from position 5.
  const bool iso = std::count(dateText.begin(), dateText.end(), '-') == 2;
  if (iso) {
    if (!yearText.empty()) {
      throw InputError("--year: not with --date " + QuotedInput(dateText) +
                       ", which names its year; give --date MM-DD");
    }
    const std::string year = dateText.substr(0, dateText.find('-'));
    // Four characters are required, which also fixes the dash at position 4 for the substr(5)
    // below.
    if (year.size() != 4 || !ReadWhole(year, day.year) || day.year < 1) {
      Refuse("--date", "a date MM-DD or YYYY-MM-DD (year 0001 ... 9999)", dateText);
    }
  } else {
    day.year = ReadYear("--year", yearText, today);
  }
  if (!ReadMonthDay(iso ? dateText.substr(5) : dateText, day.year, day.date)) {
    Refuse("--date", "a date MM-DD or YYYY-MM-DD of the year", dateText);
  }
  return day;
}

// Pads to two digits, so March 7 gives "03-07", which ReadDay can read back.
std::string DateText(const CalendarDate& date) {
  const auto twoDigits = [](int value) { return std::string(value < 10 ? "0" : "") + std::to_string(value); };
  return twoDigits(date.month) + "-" + twoDigits(date.day);
}

int UtcHour(std::time_t now) {
  std::tm utc{};
  gmtime_r(&now, &utc);
  return utc.tm_hour;
}

int ReadYear(const std::string& argument, const std::string& text, const CalendarDate& today) {
  if (text.empty()) return today.year;
  int year = 0;
  if (!ReadWhole(text, year) || year < 1 || year > 9999) Refuse(argument, "a year 1 ... 9999", text);
  return year;
}

SolarActivity ReadFlux(const std::string& argument, const std::string& text) {
  double value = 0;
  // Text that is no number and a number outside the range both end as an empty optional, and so in
  // the same refusal.
  const std::optional<float> sunspotNumber =
      ReadNumber(text, value) ? SunspotNumberOfTypedFlux(value) : std::optional<float>();
  if (!sunspotNumber) Refuse(argument, "a solar flux 65 ... 350", text);
  SolarActivity flux;
  flux.fluxText = text;
  flux.sunspotNumber = *sunspotNumber;
  return flux;
}

SolarActivity ReadSolarActivity(const std::string& fluxText, const std::string& sunspotText) {
  if (fluxText.empty() == sunspotText.empty()) {
    throw InputError("--flux, --ssn: expected one of the two, got " +
                     std::string(fluxText.empty() ? "neither" : "both"));
  }
  if (!fluxText.empty()) return ReadFlux("--flux", fluxText);
  double value = 0;
  if (!ReadNumber(sunspotText, value) || value < 0 || value > MaximumCalcSunspotNumber) {
    Refuse("--ssn", "a sunspot number 0 ... 300", sunspotText);
  }
  SolarActivity activity;
  activity.sunspotNumber = static_cast<float>(value);
  // For a sunspot number of 100 the flux is 63.75 + 72.8 + 8.9 = 145.45, which rounds to 145.
  activity.fluxText = NumberText(RoundHalfEven(FluxFromSunspot(activity.sunspotNumber)));
  return activity;
}

ForecastModel ReadModel(const std::string& argument, const std::string& text) {
  ForecastModel model = ForecastModel::classic;
  if (!ReadForecastModel(text, model)) Refuse(argument, "classic or itu", text);
  return model;
}

int ReadHour(const std::string& argument, const std::string& text) {
  int hour = 0;
  if (!ReadWhole(text, hour) || hour < 0 || hour > 23) Refuse(argument, "a whole UTC hour 0 ... 23", text);
  return hour;
}

float ReadHops(const std::string& argument, const std::string& text) {
  double value = 0;
  const std::optional<float> hops = ReadNumber(text, value) ? RadialHopNumberOf(value) : std::nullopt;
  if (!hops) Refuse(argument, "a hop number 1 ... 5 (one decimal)", text);
  return *hops;
}

float ReadUtcTime(const std::string& argument, const std::string& text) {
  int hour = 0;
  int minute = 0;
  const std::size_t colon = text.find(':');
  // The length and the colon are tested first, so both substr calls stay within the text.
  if (colon != 2 || text.size() != 5 || !ReadWhole(text.substr(0, 2), hour) || hour < 0 || hour > 23 ||
      !ReadWhole(text.substr(3), minute) || minute < 0 || minute > 59) {
    Refuse(argument, "a UTC time HH:MM, 00:00 ... 23:59", text);
  }
  // "06:45" gives 6 + 45 / 60.0 = 6.75; dividing by the integer 60 would drop the minutes.
  return static_cast<float>(hour + minute / 60.0);
}

long ReadUtcSecond(const std::string& argument, const std::string& text) {
  int parts[3] = {0, 0, 0};
  const int highest[3] = {23, 59, 59};
  bool good = text.size() == 8 && text[2] == ':' && text[5] == ':';
  // The parts start at 0, 3 and 6, and the loop is not entered when the shape is wrong. A part
  // like "-1" does read as a number, so the lower bound is needed.
  for (std::size_t i = 0; good && i < 3; ++i) {
    good = ReadWhole(text.substr(i * 3, 2), parts[i]) && parts[i] >= 0 && parts[i] <= highest[i];
  }
  if (!good) Refuse(argument, "a UTC time HH:MM:SS, 00:00:00 ... 23:59:59", text);
  // "01:02:03" gives 3600 + 120 + 3 = 3723; the largest result is 86399.
  return parts[0] * 3600L + parts[1] * 60L + parts[2];
}

int ReadPixels(const std::string& argument, const std::string& text, int low, int high) {
  int pixels = 0;
  if (!ReadWhole(text, pixels) || pixels < low || pixels > high) {
    Refuse(argument, "a width in pixels " + std::to_string(low) + " ... " + std::to_string(high), text);
  }
  return pixels;
}

int ReadWholeInRange(const std::string& argument, const std::string& text, int low, int high) {
  int value = 0;
  // Both bounds are allowed values, and the message repeats them as the caller gave them.
  if (!ReadWhole(text, value) || value < low || value > high) {
    Refuse(argument, "a whole number " + std::to_string(low) + " ... " + std::to_string(high), text);
  }
  return value;
}
