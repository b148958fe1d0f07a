/*
 * Holds a month and day that start as today's and asks about them in a loop until Enter or Esc
 * ends it. C replaces the month and then the day, and the loop shows the result for confirmation,
 * so a changed date is given back only after Enter. The year is currentYear of the program state,
 * which sets both the length of the month and the day of the year.
 */
#include "screens/common/enter_calculation_date.h"

#include <optional>
#include <string>

#include "base/calendar.h"
#include "numtext/number_text.h"
#include "ui/keys.h"
#include "ui/number_field.h"
#include "ui/platform/platform.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {

constexpr int kDateFieldWidth = 2;
const std::string kConfirmKeys = " < Enter > Accept    (C)hange    < Esc > Exit ";

// A whole number as the dialog writes it: one blank, then the digits.
std::string BlankAndDigits(int value) { return " " + NumberText(value); }

AcceptAnswer ConfirmDate(int month, int day) {
  OpenMessageWindow("Calculation Date is " + MonthName(month) + BlankAndDigits(day));
  ShowStatus(kConfirmKeys);
  return ReadAcceptChangeOrLeave();
}

}  // namespace

std::optional<CalculationDate> EnterCalculationDate() {
  const ProgramState& state = State();
  const CalendarDate today = ThePlatform().Today();
  int month = today.month;
  int day = today.day;
  for (;;) {
    const AcceptAnswer answer = ConfirmDate(month, day);
    if (answer == AcceptAnswer::leave) {
      ClearWorkArea();
      return std::nullopt;
    }
    if (answer == AcceptAnswer::accept) {
      ClearWorkArea();
      // March 15 of a common year gives 31 + 28 + 15 = 74 as the day of the year.
      return CalculationDate{static_cast<float>(month), static_cast<float>(day),
                             static_cast<float>(DayOfYear(state.currentYear, month, day))};
    }
    const std::optional<int> newMonth = EnterWholeNumber("Mon (1-12):", kDateFieldWidth, 1, 12);
    // Esc here goes back to the question with month and day both untouched.
    if (!newMonth) continue;
    month = *newMonth;
    // Taken after the month is replaced, so the day's upper limit is that of the new month: 30 for
    // April.
    const int days = DaysInMonth(month, state.currentYear);
    day = EnterWholeNumber("DAY (1 -" + BlankAndDigits(days) + "):", kDateFieldWidth, 1, days).value_or(day);
  }
}

UtcHour CurrentUtcHour() { return UtcHourOf(ThePlatform().UtcClockHour()); }
