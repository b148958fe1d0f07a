#include "app/main_menu.h"

#include <array>
#include <string>

#include "app/confirm_quit.h"
#include "app/create_config_file.h"
#include "screens/geo/bearing_distance.h"
#include "screens/geo/grid_locator.h"
#include "screens/geo/print_beam_heading_chart.h"
#include "screens/prefixdb/add_records.h"
#include "screens/prefixdb/select_record.h"
#include "screens/propagation/show_path_forecast.h"
#include "screens/propagation/show_radial_muf.h"
#include "screens/sun/gray_line_tables.h"
#include "screens/sun/sunrise_table.h"
#include "ui/popup_menu.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {
constexpr int kMainMenuRow = 6;
constexpr int kSubmenuRow = 10;

const std::array<std::string, 3> PropagationItems = {" Short Path ", " Long Path ", " Radial "};
const std::array<std::string, 3> FileUtilityItems = {" Add Record ", " Select Record ", " Create Config File "};

template <typename F, typename... Args>
void RunIfThere(const F& function, Args... args) {
  if (function) function(args...);
}

void RunPropagationMenu(const MenuFunctions& run) {
  const int choice = PopupMenu(" MUF ", PropagationItems, 3, kSubmenuRow);
  switch (choice) {
    case 1: RunIfThere(run.pathForecast, false); break;
    case 2: RunIfThere(run.pathForecast, true); break;
    case 3: RunIfThere(run.radialMuf); break;
    default: break;
  }
}

// In menu order. The Beam Heading Table only prints.
const std::array<MainMenuItem, 7> MainMenuItems = {{
    {" Bearing-Distance ", [](const MenuFunctions& run) { RunIfThere(run.bearingDistance); }, false},
    {" Propagation Forecast ", RunPropagationMenu, false},
    {" Gray Line ", [](const MenuFunctions& run) { RunIfThere(run.grayLine); }, false},
    {" Sunrise-Sunset Table ", [](const MenuFunctions& run) { RunIfThere(run.sunriseTable); }, false},
    {" Beam Heading Table ", [](const MenuFunctions& run) { RunIfThere(run.beamHeadingChart); }, true},
    {" Grid Locator ", [](const MenuFunctions& run) { RunIfThere(run.gridLocator); }, false},
    {" File Utilities ", RunFileUtilities, false},
}};
}  // namespace

MenuFunctions BuiltMenuFunctions() {
  MenuFunctions functions;
  functions.bearingDistance = [] { RunBearingDistance(); };
  functions.beamHeadingChart = PrintBeamHeadingChart;
  functions.gridLocator = RunGridLocator;
  functions.grayLine = RunGrayLine;
  functions.sunriseTable = RunSunriseTable;
  functions.pathForecast = [](bool longPath) { ShowPathForecast(longPath); };
  functions.radialMuf = [] { ShowRadialMuf(); };
  functions.addRecords = AddRecords;
  functions.selectRecords = RunSelectRecord;
  functions.createConfigFile = [] { CreateConfigFile(); };
  return functions;
}

std::vector<MainMenuItem> ShownMainMenuItems(bool printerAvailable) {
  std::vector<MainMenuItem> shown;
  for (const MainMenuItem& item : MainMenuItems) {
    if (printerAvailable || !item.needsPrinter) shown.push_back(item);
  }
  return shown;
}

void RunMainMenu(const MenuFunctions& functions) {
  ProgramState& state = State();
  // The printer setting at start-up decides the list for the whole run.
  const std::vector<MainMenuItem> items = ShownMainMenuItems(state.printerAvailable);
  std::vector<std::string> texts;
  for (const MainMenuItem& item : items) texts.push_back(item.text);
  for (;;) {
    ClearWorkArea();
    const int choice = PopupMenu(" MAIN MENU ", texts, static_cast<int>(texts.size()), kMainMenuRow);
    if (choice == 0) {
      ConfirmQuit();
    } else {
      items.at(static_cast<std::size_t>(choice - 1)).run(functions);
    }
  }
}

void RunFileUtilities(const MenuFunctions& run) {
  for (;;) {
    ClearWorkArea();
    const int choice = PopupMenu(" FILE UTILITIES ", FileUtilityItems, 3, kSubmenuRow);
    if (choice == 0) return;
    switch (choice) {
      case 1: RunIfThere(run.addRecords); break;
      case 2: RunIfThere(run.selectRecords); break;
      case 3: RunIfThere(run.createConfigFile); break;
      default: break;
    }
    ClearWorkArea();
  }
}
