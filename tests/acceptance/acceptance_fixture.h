#pragma once
// What the acceptance tests share: a fresh data directory, their starter database, the program
// in tmux, and checks that print the screen when they fail.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/station_files.h"
#include "support/temp_directory.h"
#include "support/tmux_terminal.h"

inline constexpr std::size_t kRecordBytes = 134;

// The bytes of the starter database the tests keep in tests/acceptance/data (see its README),
// the same on every machine whatever country file it has installed.
std::string StarterDatabase();
// The database after its record `number` (1-based) was deleted: the rest moved up, renumbered.
std::string WithoutRecord(const std::string& database, int number);
// The text of a whole record's country field.
std::string CountryOfRecord(const std::string& database, int number);

// Waits for the text on the screen. After a fatal failure in a helper the test goes on, so
// these give up at once then instead of waiting out their time at every step.
#define ASSERT_SHOWS(terminal, text)                                                                      \
  do {                                                                                                    \
    ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "stopped after the failure above";                \
    ASSERT_TRUE((terminal).WaitFor(text)) << "no \"" << (text) << "\" came; " << ScreenMessage(terminal); \
  } while (false)
#define EXPECT_SHOWS(terminal, text)                                                                        \
  do {                                                                                                      \
    if (!::testing::Test::HasFatalFailure()) {                                                              \
      EXPECT_TRUE((terminal).WaitFor(text)) << "no \"" << (text) << "\" came; " << ScreenMessage(terminal); \
    }                                                                                                       \
  } while (false)

// What the operator answers in the set-up dialog; an empty formFeedCode answers N to the printer.
struct SetUpAnswers {
  std::string latitude;
  std::string longitude;
  std::string formFeedCode;
  std::string summerTimeRule;  // "u", "e" or "n"
  std::string gridDigits;      // "4" or "6"
};

class Acceptance : public ::testing::Test {
 protected:
  // The data files of a station already set up: the configuration and the starter database.
  void PutStationFiles();
  // Starts the program on the data directory and waits for the main menu.
  void StartAtMainMenu(int columns = 80, int rows = 25, const std::vector<std::string>& command = {});
  // From the main menu: moves the bar down `downs` items and picks that item.
  void Pick(int downs);
  // Types the answers into the set-up dialog, from its latitude field to its summary.
  void AnswerSetUpDialog(const SetUpAnswers& answers);
  // Esc at the main menu, Y to the question: the program ends with status 0.
  void QuitFromMainMenu();

  TempDirectory data;
  std::unique_ptr<TmuxTerminal> terminal;
  // Runs the preloadable program, on the fixed date, where no command is given.
  bool fixedDate = false;
};

// The tests whose screens show the date: the program runs on 2024-03-16 at 15:00 UTC.
class AcceptanceOnAFixedDate : public Acceptance {
 protected:
  AcceptanceOnAFixedDate() { fixedDate = true; }
};
