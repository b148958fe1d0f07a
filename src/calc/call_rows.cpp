#include "calc/call_rows.h"

#include <cctype>

#include "base/text.h"
#include "calc/call_lookup.h"

// One line of stdin without the blanks around it, never more than kLongestCallSign + 1
// characters of it kept however long it is. False at the end of the input.
bool ReadCallLine(std::istream& in, std::string& text, bool& tooLong) {
  text.clear();
  tooLong = false;
  std::streambuf* buffer = in.rdbuf();
  if (buffer == nullptr || in.eof()) return false;
  std::size_t blanks = 0;  // blanks after the last character kept, not yet added
  bool any = false;
  for (;;) {
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      return any;
    }
    any = true;
    if (c == '\n') return true;
    if (c == ' ' || c == '\t' || c == '\r') {
      blanks += !text.empty();
      continue;
    }
    if (tooLong) continue;
    if (text.size() + blanks + 1 > kLongestCallSign) {
      tooLong = true;  // the row shows what was kept
      continue;
    }
    text.append(blanks, ' ');
    blanks = 0;
    text += static_cast<char>(c);
  }
}

// A line of stdin as its row: looked up when it is a call sign, else marked malformed or too long.
CallRow ResolveLine(const std::string& text, bool tooLong, const CalcSession& session) {
  CallRow row;
  row.call = UpperCaseText(text);
  if (tooLong) {
    row.fault = LineFault::kTooLong;
  } else if (!IsCallSignText(text)) {
    row.fault = LineFault::kMalformed;
  } else {
    row.resolution = ResolveCall(CountryFile(session), text);
  }
  return row;
}

const char* StatusText(const CallRow& row) {
  if (row.fault == LineFault::kMalformed) return "malformed";
  if (row.fault == LineFault::kTooLong) return "too long";
  switch (row.resolution.outcome) {
    case CallOutcome::kMaritimeMobile: return "maritime mobile";
    case CallOutcome::kAeronauticalMobile: return "aeronautical mobile";
    case CallOutcome::kNoEntity: return "not found";
    case CallOutcome::kEntity: break;
  }
  return "found";
}

// A row without an entity that a mobile call would explain.
bool NotFound(const CallRow& row) {
  return row.fault != LineFault::kResolved || row.resolution.outcome == CallOutcome::kNoEntity;
}
