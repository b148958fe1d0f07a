#include "app/confirm_quit.h"

#include <cstdio>

#include "files/config_file.h"
#include "files/file_exists.h"
#include "files/file_names.h"
#include "prefixdb/prefix_file.h"
#include "screens/prefixdb/save_prefix_table.h"
#include "ui/failure_notice.h"
#include "ui/keys.h"
#include "ui/platform/platform.h"
#include "ui/program_state.h"
#include "ui/show_screen_now.h"
#include "ui/window.h"

namespace {
constexpr const char* kQuitQuestion = " Confirm Quit...(Y)es or (N)o ";
constexpr const char* kUnsavedQuitQuestion =
    " Changes Not Saved...(Y) Save Again, (N) Quit Without Saving, < ESC > Return ";

enum class UnsavedAnswer { kSaveAgain, kQuitWithoutSaving, kReturn };

UnsavedAnswer AskAboutUnsavedChanges() {
  ShowStatus(kUnsavedQuitQuestion);
  return ReadAnswer<UnsavedAnswer>({{OrdinaryKey('Y'), UnsavedAnswer::kSaveAgain},
                                    {OrdinaryKey('N'), UnsavedAnswer::kQuitWithoutSaving},
                                    {OrdinaryKey(kKeyEscape), UnsavedAnswer::kReturn}});
}

// True when the program is to end.
bool OperatorConfirmsQuit() {
  for (;;) {
    if (!ThePrefixTable().unsavedChanges) {
      ShowStatus(kQuitQuestion);
      return ReadYesOrNo();
    }
    switch (AskAboutUnsavedChanges()) {
      case UnsavedAnswer::kReturn: return false;
      case UnsavedAnswer::kQuitWithoutSaving: return true;
      case UnsavedAnswer::kSaveAgain: {
        bool sortRequested = false;  // a requested sort was made before the failed save
        SavePrefixTable(sortRequested);
        if (!ThePrefixTable().unsavedChanges) return true;
        break;  // the failure was shown: ask again
      }
    }
  }
}

void ClearScreenAndEnd() {
  const ProgramState& state = State();
  Screen& screen = TheScreen();
  const std::uint8_t colour = MakeAttribute(state.foregroundColour, state.backgroundColour);
  for (auto& row : screen.cells)
    for (Cell& cell : row) cell = Cell{32, colour};
  ShowScreenNow();
  throw ProgramEnd{0};
}

// The text on the screen while a backup is made.
void ShowSavingBackup(const std::string& backup) {
  OpenWindow(20, 9, 60, 11);
  SetWindowColours(true);
  CenterText(10, " Saving " + BaseNameOf(backup) + "... ");
  SetNormalColours();
  ShowScreenNow();
}
}  // namespace

std::vector<std::string> MakeMissingBackups(FileLayer& files, void (*showSaving)(const std::string& backup)) {
  std::vector<std::string> failures;
  for (const char* name : {kPrefixFileName, kConfigFileName}) {
    // A linked data file has its backup beside the file the link leads to, as its saves make it.
    const SaveTarget target = SaveTargetOf(ResolveFileName(name));
    if (!FileExists(target.file) || FileExists(target.backup)) continue;
    if (showSaving != nullptr) showSaving(target.backup);
    SaveOutcome outcome;
    CopyFileSafely(target.file, target.backup, outcome, files);
    if (!outcome.saved) failures.push_back(outcome.message);
  }
  return failures;
}

void MakeMissingBackupsAfterSignal() {
  for (const std::string& failure : MakeMissingBackups()) std::fprintf(stderr, "tarvolin: %s\n", failure.c_str());
}

void ConfirmQuit() {
  if (!OperatorConfirmsQuit()) return;
  for (const std::string& failure : MakeMissingBackups(SystemFileLayer(), ShowSavingBackup)) ShowFileFailure(failure);
  ClearScreenAndEnd();
}
