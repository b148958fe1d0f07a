#pragma once
// The International Beacon Project of the NCDXF and the IARU: 18 beacons, each sending for
// 10 seconds on 14.100, 18.110, 21.150, 24.930 and 28.200 MHz in turn, so that each frequency
// hears every beacon once in a 3-minute cycle that starts at 00:00:00 UTC. In slot s of the
// cycle (0 ... 17) frequency f (0 ... 4) carries beacon (s - f) mod 18.
//
// The beacons and their places as the NCDXF publishes them (https://www.ncdxf.org/beacon/,
// "Beacon locations" and "Transmission schedule"; public facts of the project, carried here
// as a table).
#include <array>

struct IbpBeacon {
  const char* call;
  const char* place;
  const char* gridSquare;  // six characters
};

// In the order of the schedule: the first sends on 14.100 MHz at 00:00:00.
inline constexpr std::array<IbpBeacon, 18> kIbpBeacons = {{
    {"4U1UN", "United Nations, New York", "FN30as"},
    {"VE8AT", "Eureka, Nunavut", "EQ79ax"},
    {"W6WX", "Mt. Umunhum, California", "CM97bd"},
    {"KH6RS", "Maui, Hawaii", "BL10ts"},
    {"ZL6B", "Masterton, New Zealand", "RE78tw"},
    {"VK6RBP", "Rolystone, Australia", "OF87av"},
    {"JA2IGY", "Mt. Asama, Japan", "PM84jk"},
    {"RR9O", "Novosibirsk, Russia", "NO14kx"},
    {"VR2B", "Hong Kong", "OL72bg"},
    {"4S7B", "Colombo, Sri Lanka", "MJ96wv"},
    {"ZS6DN", "Pretoria, South Africa", "KG44dc"},
    {"5Z4B", "Kenya", "KI88ks"},
    {"4X6TU", "Tel Aviv, Israel", "KM72jb"},
    {"OH2B", "Lohja, Finland", "KP20dh"},
    {"CS3B", "Madeira", "IM12or"},
    {"LU4AA", "Buenos Aires, Argentina", "GF05tj"},
    {"OA4B", "Lima, Peru", "FH17mw"},
    {"YV5B", "Caracas, Venezuela", "FJ69cc"},
}};

inline constexpr std::array<double, 5> kIbpFrequenciesKhz = {14100, 18110, 21150, 24930, 28200};
inline constexpr int kIbpSlotSeconds = 10;
inline constexpr int kIbpCycleSeconds = 180;

// The index into kIbpBeacons of the beacon sending on frequency `frequency` (an index into
// kIbpFrequenciesKhz) at a second of the UTC day (any whole number: days wrap).
int IbpBeaconAt(int frequency, long secondOfDay);

// The first second of the 10-second slot that holds a second of the day, 0 ... 86390.
long IbpSlotStart(long secondOfDay);
