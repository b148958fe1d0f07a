#pragma once
// One line of a DX cluster as servers send it (or as a node lists its spots for sh/dx):
//   DX de W3LPL:     14025.0  JA1ABC       CQ up 2                        1234Z FN20
// the spotter before the colon, the frequency in kHz, the DX station's call, a comment, the
// UTC time HHMMZ and, on some servers, a trailing Maidenhead locator (the spotter's).
#include <cstddef>
#include <string>
#include <string_view>

// Lines longer than this are not read as spots.
inline constexpr std::size_t kMaxSpotLineLength = 160;
// The frequencies a spot may carry, kHz: 2200 m up to the end of the VHF range (300 MHz).
inline constexpr double kLowestSpotKhz = 135.7;
inline constexpr double kHighestSpotKhz = 300000;

// Its texts are UTF-8 without control characters, whatever the line's bytes were.
struct DxSpot {
  std::string spotter;        // as sent, without the colon ("W3LPL", "DL8LAS-#")
  double frequencyKhz = 0;    // kHz
  std::string frequencyText;  // as sent ("14025.0")
  std::string dxCall;         // upper case
  std::string comment;        // outer blanks removed; may be empty
  int hour = 0;               // UTC 0 ... 23
  int minute = 0;             // 0 ... 59
  std::string locator;        // the trailing locator, upper case; empty when there is none
};

enum class SpotLineKind {
  kSpot,              // a spot, read whole
  kOtherLine,         // not a spot line (a greeting, an announcement, a prompt)
  kTooLong,           // a spot line longer than kMaxSpotLineLength
  kControlCharacter,  // a spot line with a control character in it (C0, DEL or C1)
  kFrequencyOutside,  // a spot whose frequency lies outside kLowestSpotKhz ... kHighestSpotKhz
  kMalformed,         // "DX de" but no frequency, call or time where they belong
};

struct SpotLineReading {
  SpotLineKind kind = SpotLineKind::kOtherLine;
  DxSpot spot;  // filled for kSpot
};

// Reads one line, without its line end (a trailing carriage return is allowed and ignored): a
// "DX de" line (one blank or more after "de") or a line of a node's answer to sh/dx. A BEL or
// tab is read as a blank. `cut`: the line was cut short on the way (a spot line is then kTooLong).
SpotLineReading ReadSpotLine(std::string_view line, bool cut = false);

// The line in UTF-8 (as it stands when it is UTF-8, else read as Latin-1) with every control
// character but the tab left out, C1 among them (NetworkTextToUtf8): how a line that is not a
// spot is passed on.
std::string WithoutControlCharacters(std::string_view line);

// Why a spot line was skipped, for the count on stderr ("too long"); empty for kSpot and kOtherLine.
const char* SkippedSpotReason(SpotLineKind kind);
