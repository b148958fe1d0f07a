#pragma once
// The data files of a station already set up, as the tests and the benchmarks write them.
#include <string>

// "Config.dat" of a home at 40.00 N. 75.00 W., US summer time, form feed 12 (a printer) and
// 4-character grid squares.
inline const std::string kPrinterConfig = "\"40.00 N.\",\"75.00 W.\",\"U\",\"12\",\"4\"\r\n";
