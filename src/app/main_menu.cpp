#include "app/main_menu.h"

#include "app/confirm_quit.h"
#include "app/create_config_file.h"
#include "geo/screens/bearing_distance.h"
#include "geo/screens/grid_locator.h"
#include "geo/screens/print_beam_heading_chart.h"
#include "prefixdb/screens/add_records.h"
#include "prefixdb/screens/select_record.h"
#include "propagation/screens/show_path_forecast.h"
#include "propagation/screens/show_radial_muf.h"
#include "sun/screens/gray_line_tables.h"
#include "sun/screens/sunrise_table.h"
#include "ui/popup_menu.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {
constexpr int kMainMenuRow = 6;
constexpr int kSubmenuRow = 10;

template <typename F, typename... Args>
void RunIfThere(const F& function, Args... args) {
  if (function) function(args...);
}

void RunPropagationMenu() {
  ProgramState& state = State();
  const int choice = PopupMenu(" MUF ", state.PropagationItems.items, 3, kSubmenuRow);
  const MenuFunctions& run = TheMenuFunctions();
  switch (choice) {
    case 1: RunIfThere(run.pathForecast, false); break;
    case 2: RunIfThere(run.pathForecast, true); break;
    case 3: RunIfThere(run.radialMuf); break;
    default: break;
  }
}

void RunFunction(int function) {
  const MenuFunctions& run = TheMenuFunctions();
  switch (function) {
    case 1: RunIfThere(run.bearingDistance); break;
    case 2: RunPropagationMenu(); break;
    case 3: RunIfThere(run.grayLine); break;
    case 4: RunIfThere(run.sunriseTable); break;
    case 5: RunIfThere(run.beamHeadingChart); break;
    case 6: RunIfThere(run.gridLocator); break;
    case 7: RunFileUtilities(); break;
    default: ConfirmQuit(); break;
  }
}
}  // namespace

MenuFunctions BuiltMenuFunctions() {
  MenuFunctions functions;
  functions.bearingDistance = [] { RunBearingDistance(); };
  functions.beamHeadingChart = PrintBeamHeadingChart;
  functions.gridLocator = RunGridLocator;
  functions.grayLine = RunGrayLine;
  functions.sunriseTable = RunSunriseTable;
  functions.pathForecast = ShowPathForecast;
  functions.radialMuf = ShowRadialMuf;
  functions.addRecords = AddRecords;
  functions.selectRecords = RunSelectRecord;
  functions.createConfigFile = CreateConfigFile;
  return functions;
}

MenuFunctions& TheMenuFunctions() {
  static MenuFunctions functions = BuiltMenuFunctions();
  return functions;
}

void RunMainMenu() {
  ProgramState& state = State();
  for (;;) {
    ClearWorkArea();
    state.escapeFlag = false;
    int choice = PopupMenu(" MAIN MENU ", state.MainMenuItems.items, state.mainMenuCount, kMainMenuRow);
    if (state.mainMenuCount == 6 && (choice == 5 || choice == 6)) ++choice;
    RunFunction(choice);
  }
}

void RunFileUtilities() {
  ProgramState& state = State();
  const MenuFunctions& run = TheMenuFunctions();
  for (;;) {
    ClearWorkArea();
    state.escapeFlag = false;
    const int choice = PopupMenu(" FILE UTILITIES ", state.FileUtilityItems.items, 3, kSubmenuRow);
    if (state.escapeFlag) return;
    switch (choice) {
      case 1: RunIfThere(run.addRecords); break;
      case 2: RunIfThere(run.selectRecords); break;
      case 3: RunIfThere(run.createConfigFile); break;
      default: break;
    }
    ClearWorkArea();
  }
}
