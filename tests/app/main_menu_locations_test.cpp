#include <gtest/gtest.h>

#include "app/main_menu.h"
#include "app/program_state_init.h"
#include "support/dialog_fixture.h"
#include "ui/keys.h"

namespace {

const std::string kDown = ExtendedKeyText(kScanDown);

// The main menu's location items open their functions: the first screen after the pick.
TEST(MainMenuLocations, ItemsRunTheirFunctions) {
  const struct {
    bool printer;
    int item;
    int row;
    const char* shown;
  } cases[] = {
      {true, 1, 7, " Transmitter Location "},
      {true, 5, 9, " Home Location "},  // the chart's chooser has no title
      {true, 6, 8, " TARGET LOCATION "},
      {false, 5, 8, " TARGET LOCATION "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    DialogFixture f;
    State().printerAvailable = c.printer;
    f.session.platform.AddKeys(std::vector<std::string>(static_cast<std::size_t>(c.item - 1), kDown));
    f.session.platform.AddKey(kEnterKey);
    EXPECT_TRUE(f.session.RunUntilKeysRunOut([] { RunMainMenu(BuiltMenuFunctions()); }));
    EXPECT_TRUE(f.Shows(RowText(f.session.platform.KeyScreens().back(), c.row), c.shown));
  }
}

}  // namespace
