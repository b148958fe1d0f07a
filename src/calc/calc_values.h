#pragma once
// Reading the typed values of the command line: locations, dates, flux, hour, hops, year.
// Every reader throws InputError naming the argument and what was expected.
#include <ctime>
#include <string>

#include "calc/calc_session.h"
#include "geo/bearing_distance_report.h"
#include "propagation/forecast_model.h"
#include "propagation/solar_activity.h"

// A place given on the command line (radians, north and west positive).
struct CalcLocation {
  ReportPlace place;       // name and prefix filled for @PREFIX
  std::string gridSquare;  // the square as typed, upper case, when given as one
};

// LOCATION: "LAT,LON" in signed degrees (north and west positive) or with N/S/E/W after the
// magnitude ("40.5N,75W"); a 4- or 6-character grid square (its centre); "@PREFIX", the entry
// of the prefix database with exactly that prefix (letter case ignored); ":CALL", the entity of
// a call sign in the country file; or "home", the home station of Config.dat.
inline constexpr char kCallMark = ':';
inline constexpr const char* kHomeLocation = "home";
CalcLocation ReadLocation(const std::string& argument, const std::string& text, const CalcSession& session);

// ReadLocation for a place that a map is drawn about or from (its centre, a path end): a stored
// position that is damaged is refused, as nothing can be drawn from it.
CalcLocation ReadPlaceOnGlobe(const std::string& argument, const std::string& text, const CalcSession& session);

// A real number written in full ("-33.9", "150", "2.5"), nothing before or after it.
bool ReadNumber(const std::string& text, double& value);

// The calculation date "MM-DD" of a year.
struct CalcDate {
  int month = 1;
  int day = 1;
  int dayOfYear = 1;
};

// The calculation day of --date and --year: "MM-DD" in the year of --year (the current year when
// `yearText` is empty), or "YYYY-MM-DD", which names its year itself and so is refused beside a
// --year.
struct CalcDay {
  int year = 2000;
  CalcDate date;
};
CalcDay ReadDay(const std::string& dateText, const std::string& yearText, const CalendarDate& today);

// A date as --date takes it, "MM-DD": the default, today's date in UTC.
std::string DateText(const CalendarDate& date);

// The UTC hour 0 ... 23 of a time: the default of --hour.
int UtcHour(std::time_t now);

// The help of the options whose default is the current date or hour in UTC.
inline constexpr const char* kDateHelp =
    "Calculation date MM-DD (of --year) or YYYY-MM-DD; today's date (UTC) by default";
inline constexpr const char* kMonthHelp = "Month 1 ... 12; the current month (UTC) by default";
inline constexpr const char* kYearHelp = "Year (leap years); the current year (UTC) by default";
inline constexpr const char* kHourHelp = "UTC hour 0 ... 23; the current hour by default";
inline constexpr const char* kTimeHelp = "UTC time HH:MM instead of --hour: its hour is taken";

// The month 1 ... 12.
int ReadMonth(const std::string& argument, const std::string& text);

// The year 1 ... 9999; the current one when the text is empty.
int ReadYear(const std::string& argument, const std::string& text, const CalendarDate& today);

// The 10.7 cm solar flux: a number whose whole part is 65 ... 350 (SunspotNumberOfTypedFlux),
// its text as given.
SolarActivity ReadFlux(const std::string& argument, const std::string& text);

// The solar activity of a forecast, from --flux (as ReadFlux) or --ssn, a sunspot number
// 0 ... 300; exactly one of the two texts is given. From --ssn the flux text is the flux of
// that number, F = 63.75 + 0.728 S + 0.00089 S², rounded to a whole number.
inline constexpr float MaximumCalcSunspotNumber = 300;
SolarActivity ReadSolarActivity(const std::string& fluxText, const std::string& sunspotText);

// --model: "classic" (the program's own) or "itu".
ForecastModel ReadModel(const std::string& argument, const std::string& text);
inline constexpr const char* kModelHelp =
    "Forecast model: classic (the program's own formulas, the default) or itu (CCIR maps, ITU-R basic MUF)";
inline constexpr const char* kSsnHelp = "Sunspot number 0 ... 300, instead of --flux";
inline constexpr const char* kFluxHelp =
    "10.7 cm solar flux, 65 ... 350 (or give --ssn); by default the flux kept in Solar.dat";

// A whole UTC hour 0 ... 23.
int ReadHour(const std::string& argument, const std::string& text);

// A hop number 1 ... 5 after rounding to one decimal.
float ReadHops(const std::string& argument, const std::string& text);

// A UTC time of day "HH:MM", 00:00 ... 23:59, as hours.
float ReadUtcTime(const std::string& argument, const std::string& text);

// A UTC time of day "HH:MM:SS", 00:00:00 ... 23:59:59, as the second of the day.
long ReadUtcSecond(const std::string& argument, const std::string& text);

// A whole number of pixels, low ... high.
int ReadPixels(const std::string& argument, const std::string& text, int low, int high);

// A whole number low ... high.
int ReadWholeInRange(const std::string& argument, const std::string& text, int low, int high);
