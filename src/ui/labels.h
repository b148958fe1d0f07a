#pragma once
// The labels several screens share: field labels, the status line's key texts and the wait
// message. Every blank belongs to the text.
#include <string>

inline const std::string kPrefixLabel = " Prefix: ";
inline const std::string kCountryLabel = " Country: ";
inline const std::string kZoneLabel = " Zone: ";
inline const std::string kContinentLabel = " Continent: ";
inline const std::string kLatitudeLabel = " Latitude: ";
inline const std::string kLongitudeLabel = " Longitude: ";
inline const std::string kExitLabel = " < ESC > to Exit ";
inline const std::string kAcceptLabel = " < ENTER > to Accept ";
inline const std::string kContinueSearchLabel = " (C)ontinue Search ";
inline const std::string kAnotherLabel = " (A)nother ";
inline const std::string kCalculatingLabel = " Calculating.... Please Wait ";
