#pragma once
// The calls of "call", one a line from stdin or from the command line, each as its row: looked
// up in the country file, or why it was not.
#include <istream>
#include <string>

#include "calc/calc_session.h"
#include "prefixdb/call_resolver.h"

// Why a line of stdin has no entity; kResolved when it was looked up.
enum class LineFault { kResolved, kMalformed, kTooLong };

struct CallRow {
  std::string call;  // upper case; of a line too long, its start
  LineFault fault = LineFault::kResolved;
  CallResolution resolution;
};

// One line of stdin without the blanks around it, never more than kLongestCallSign + 1
// characters of it kept however long it is. False at the end of the input.
bool ReadCallLine(std::istream& in, std::string& text, bool& tooLong);

// A line of stdin as its row: looked up when it is a call sign, else marked malformed or too long.
CallRow ResolveLine(const std::string& text, bool tooLong, const CalcSession& session);

// The row's status field: "found", or why there is no entity.
const char* StatusText(const CallRow& row);

// A row without an entity that a mobile call would explain.
bool NotFound(const CallRow& row);
