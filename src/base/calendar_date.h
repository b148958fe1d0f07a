#pragma once
// A day of the calendar, as the clock gives it and the calculations take it.

struct CalendarDate {
  int month = 1;  // 1-12
  int day = 1;    // 1-31
  int year = 2000;
};
