#pragma once
// The labels of the UTC hours in the forecasts: the hour with two digits, then ":00".
#include <array>
#include <string>

// Indexed 0-23.
inline const std::array<std::string, 24> HourLabels = {
    "00:00", "01:00", "02:00", "03:00", "04:00", "05:00", "06:00", "07:00", "08:00", "09:00", "10:00", "11:00",
    "12:00", "13:00", "14:00", "15:00", "16:00", "17:00", "18:00", "19:00", "20:00", "21:00", "22:00", "23:00"};
