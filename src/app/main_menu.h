#pragma once
// The main menu loop, its " MUF " submenu and the " FILE UTILITIES " menu.
#include <functional>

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
// The functions the menus run: those of this build unless a test put others in place.
MenuFunctions& TheMenuFunctions();

// Never returns; the program ends inside ConfirmQuit.
[[noreturn]] void RunMainMenu();
void RunFileUtilities();
