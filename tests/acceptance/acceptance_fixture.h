#pragma once
// What the acceptance tests share: a fresh data directory, the starter database, the program
// in tmux, and checks that print the screen when they fail.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/temp_directory.h"
#include "support/tmux_terminal.h"

// A home at 40.00 N. 75.00 W., US summer time, form feed 12 (a printer), 4-character squares.
inline const std::string kConfigWithPrinter = "\"40.00 N.\",\"75.00 W.\",\"U\",\"12\",\"4\"\r\n";
inline constexpr std::size_t kRecordBytes = 134;

// The bytes of build/starter/Dx.dat, made from the installed country file.
std::string StarterDatabase();
// The database after its record `number` (1-based) was deleted: the rest moved up, renumbered.
std::string WithoutRecord(const std::string& database, int number);
// The text of a whole record's country field.
std::string CountryOfRecord(const std::string& database, int number);

#define ASSERT_SHOWS(terminal, text) \
  ASSERT_TRUE((terminal).WaitFor(text)) << "no \"" << (text) << "\" came; " << ScreenMessage(terminal)
#define EXPECT_SHOWS(terminal, text) \
  EXPECT_TRUE((terminal).WaitFor(text)) << "no \"" << (text) << "\" came; " << ScreenMessage(terminal)

class Acceptance : public ::testing::Test {
 protected:
  // The data files of a station already set up: the configuration and the starter database.
  void PutStationFiles();
  // Starts the program on the data directory and waits for the main menu.
  void StartAtMainMenu(int columns = 80, int rows = 25, const std::vector<std::string>& command = {});
  // From the main menu: moves the bar down `downs` items and picks that item.
  void Pick(int downs);
  // Esc at the main menu, Y to the question: the program ends with status 0.
  void QuitFromMainMenu();

  TempDirectory data;
  std::unique_ptr<TmuxTerminal> terminal;
};
