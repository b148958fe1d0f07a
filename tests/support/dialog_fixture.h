#pragma once
// A scripted run of the shell's dialogs: scripted platform, the start-up texts in the program
// state, and a fresh current directory for the files they write.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/program_state_init.h"
#include "support/scripted_session.h"
#include "support/temp_directory.h"
#include "ui/program_state.h"
#include "ui/screen.h"

struct DialogFixture {
  DialogFixture() {
    FillFixedTables(State(), CalendarDate{6, 15, 2024});
    dir.WorkInside();
  }
  // Row text (raw code page 437) of the screen shown at the last key read.
  std::string LastRow(int row) const { return RowText(session.platform.KeyScreens().back(), row); }
  // Row text of the screen shown at key read number n (0-based).
  std::string RowAtKey(std::size_t n, int row) const { return RowText(session.platform.KeyScreens().at(n), row); }
  bool Shows(const std::string& row, const std::string& text) const { return row.find(text) != std::string::npos; }
  // Number of the first key read at or after `from` whose screen shows the text on the row; -1
  // when none does.
  int KeyShowing(int row, const std::string& text, std::size_t from = 0) const {
    const auto& screens = session.platform.KeyScreens();
    for (std::size_t n = from; n < screens.size(); ++n)
      if (Shows(RowText(screens[n], row), text)) return static_cast<int>(n);
    return -1;
  }
  // Types each text and presses Enter after it.
  void TypeEntries(const std::vector<std::string>& entries) {
    for (const std::string& typed : entries) {
      session.platform.AddTyped(typed);
      session.platform.AddKey(kEnterKey);
    }
  }

  ScriptedSession session;
  TempDirectory dir;
};

// A scripted platform that changes the files when the key of a given read is taken, as an
// operator who puts a file in place before answering a question.
class FileChangingPlatform : public ScriptedPlatform {
 public:
  std::size_t atRead = 0;
  std::function<void()> change;
  std::string WaitForKey(const Screen& screen) override {
    if (reads_++ == atRead && change) change();
    return ScriptedPlatform::WaitForKey(screen);
  }

 private:
  std::size_t reads_ = 0;
};
