#pragma once
// The main menu loop, its " MUF " submenu and the " FILE UTILITIES " menu.
#include <functional>
#include <string>
#include <vector>

// The functions the menus run. A function that is not there yet is left empty and its
// item simply comes back to the menu.
struct MenuFunctions {
  std::function<void()> bearingDistance;
  std::function<void(bool longPath)> pathForecast;
  std::function<void()> radialMuf;
  std::function<void()> grayLine;
  std::function<void()> sunriseTable;
  std::function<void()> beamHeadingChart;
  std::function<void()> gridLocator;
  std::function<void()> addRecords;
  // " Select Record ": browse, pick and edit records until the operator leaves the browser.
  std::function<void()> selectRecords;
  std::function<void()> createConfigFile;
};

// The functions this build has.
MenuFunctions BuiltMenuFunctions();

// One item of the main menu: its text, what it runs, and whether it is offered only with a
// printer.
struct MainMenuItem {
  std::string text;
  void (*run)(const MenuFunctions& functions);
  bool needsPrinter;
};

// The main menu's items in order, as they are shown with or without a printer.
std::vector<MainMenuItem> ShownMainMenuItems(bool printerAvailable);

// Shows the items of the printer setting at start-up for the whole run. Never returns; the
// program ends inside ConfirmQuit.
[[noreturn]] void RunMainMenu(const MenuFunctions& functions);
void RunFileUtilities(const MenuFunctions& functions);
