#include <gtest/gtest.h>

#include <string>

#include "app/main_menu.h"
#include "support/dialog_fixture.h"
#include "ui/keys.h"

namespace {

// The " Gray Line " item starts with the calculation date, the " Sunrise-Sunset Table " item
// with the place menu.
TEST(SunMenuItems, RunTheirFunctions) {
  const struct {
    std::function<void()> MenuFunctions::*function;
    int row;
    std::string shown;
  } cases[] = {
      {&MenuFunctions::grayLine, 10, "Calculation Date is Jun 15"},
      {&MenuFunctions::sunriseTable, 9, " Home Location "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    DialogFixture f;
    f.session.platform.SetToday(CalendarDate{6, 15, 2024});
    f.session.platform.AddKey(kEscapeKey);
    const std::function<void()> run = BuiltMenuFunctions().*c.function;
    ASSERT_TRUE(run);
    run();
    EXPECT_TRUE(f.Shows(f.LastRow(c.row), c.shown));
  }
}

}  // namespace
