#include "screens/common/enter_calculation_date.h"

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
  State().escapeFlag = false;
  OpenMessageWindow("Calculation Date is " + MonthName(month) + BlankAndDigits(day));
  ShowStatus(kConfirmKeys);
  return ReadAcceptChangeOrLeave();
}

}  // namespace

void EnterCalculationDate(CalculationDate& date) {
  ProgramState& state = State();
  const CalendarDate today = ThePlatform().Today();
  int month = today.month;
  int day = today.day;
  for (;;) {
    const AcceptAnswer answer = ConfirmDate(month, day);
    if (answer == AcceptAnswer::leave) {
      state.escapeFlag = true;
      ClearWorkArea();
      return;
    }
    if (answer == AcceptAnswer::accept) {
      date.month = static_cast<float>(month);
      date.day = static_cast<float>(day);
      date.dayOfYear = static_cast<float>(DayOfYear(state.currentYear, month, day));
      ClearWorkArea();
      return;
    }
    int newMonth = 0;
    if (!EnterWholeNumber("Mon (1-12):", kDateFieldWidth, 1, 12, newMonth)) continue;
    month = newMonth;
    const int days = DaysInMonth(month, state.currentYear);
    EnterWholeNumber("DAY (1 -" + BlankAndDigits(days) + "):", kDateFieldWidth, 1, days, day);
  }
}

UtcHour CurrentUtcHour() { return UtcHourOf(ThePlatform().UtcClockHour()); }
