#include "sun/screens/enter_calculation_date.h"

#include <string>

#include "numtext/number_text.h"
#include "ui/keys.h"
#include "ui/number_field.h"
#include "ui/platform/platform.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {

constexpr int kWindowLeft = 20;
constexpr int kWindowTop = 9;
constexpr int kWindowRight = 60;
constexpr int kWindowBottom = 11;
constexpr int kMessageRow = 10;
constexpr int kDateFieldWidth = 2;
const std::string kConfirmKeys = " < Enter > Accept    (C)hange    < Esc > Exit ";

// A whole number as the dialog writes it: one blank, then the digits.
std::string BlankAndDigits(int value) { return " " + NumberText(value); }

enum class DateAnswer { accept, change, leave };

DateAnswer ConfirmDate(int month, int day) {
  State().escapeFlag = false;
  OpenWindow(kWindowLeft, kWindowTop, kWindowRight, kWindowBottom);
  CenterText(kMessageRow, "Calculation Date is " + State().calendar.monthName(month) + BlankAndDigits(day));
  ShowStatus(kConfirmKeys);
  for (;;) {
    const KeyCode key = ReadKey();
    if (IsOrdinaryKey(key, kKeyEnter)) return DateAnswer::accept;
    if (IsOrdinaryKey(key, kKeyEscape)) return DateAnswer::leave;
    if (IsOrdinaryKey(key, 'C')) return DateAnswer::change;
    Beep();
  }
}

}  // namespace

void EnterCalculationDate(CalculationDate& date) {
  ProgramState& state = State();
  const CalendarDate today = ThePlatform().Today();
  int month = today.month;
  int day = today.day;
  for (;;) {
    const DateAnswer answer = ConfirmDate(month, day);
    if (answer == DateAnswer::leave) {
      state.escapeFlag = true;
      ClearWorkArea();
      return;
    }
    if (answer == DateAnswer::accept) {
      date.month = static_cast<float>(month);
      date.day = static_cast<float>(day);
      date.dayOfYear = static_cast<float>(state.calendar.daysBeforeMonth(month) + day);
      ClearWorkArea();
      return;
    }
    int newMonth = 0;
    if (!EnterWholeNumber("Mon (1-12):", kDateFieldWidth, 1, 12, newMonth)) continue;
    month = newMonth;
    const int days = state.calendar.daysInMonth(month);
    EnterWholeNumber("DAY (1 -" + BlankAndDigits(days) + "):", kDateFieldWidth, 1, days, day);
  }
}

UtcHour CurrentUtcHour(float dayOfYear) {
  const ProgramState& state = State();
  return CurrentUtcHour(dayOfYear, ThePlatform().LocalHour(), state.homeLongitude, state.summerTimeRule,
                        state.currentYear);
}
