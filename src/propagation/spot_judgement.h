#pragma once
// How the itu model judges a DX-cluster spot: the mode from the spot's comment (CW, SSB or a
// digital mode), else from the band plan's segment of its frequency; then REL of the path at
// the spot's hour and frequency for that mode, and "open" when REL reaches the reliability.
#include <string_view>

#include "propagation/itu_signal.h"
#include "propagation/station_options.h"

// The mode a spot is on: a word of the comment first ("CW"; "SSB", "USB", "LSB"; "FT8", "FT4",
// "JT65", "PSK31" and other digital modes as FT8; "RTTY"; "AM"), else the band plan's segment
// of the frequency in kHz (CW at the bottom of each band, then the data segment and the FT8
// channels, then telephony).
StationMode SpotModeOf(std::string_view comment, double khz);

struct SpotSignal {
  StationMode mode = StationMode::kCw;
  double requiredSnrDbHz = 24;
  SignalFigures figures;  // reliability for the spot's mode
  bool open = false;
};

// The spot's signal on a prepared path from home. The station's required SNR is that of the
// spot's mode unless the operator gave one (choice.requiredSnrGiven).
SpotSignal JudgeSpotSignal(const SignalPath& path, const StationChoice& choice, int utcHour, double khz,
                           std::string_view comment);
