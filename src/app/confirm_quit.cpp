#include "app/confirm_quit.h"

#include "app/config_file.h"
#include "files/file_copy.h"
#include "files/file_names.h"
#include "prefixdb/prefix_file.h"
#include "ui/keys.h"
#include "ui/platform/platform.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {
constexpr const char* kQuitQuestion = " Confirm Quit...(Y)es or (N)o ";
}  // namespace

void MakeMissingBackups() {
  for (const char* name : {kPrefixFileName, kConfigFileName}) {
    const std::string file = ResolveFileName(name);
    const std::string backup = BackupFileName(name);
    if (FileExists(file) && !FileExists(backup)) {
      CopyFileKeepingDate(file, backup);  // a failed copy at quit is ignored
    }
  }
}

void ConfirmQuit() {
  ShowStatus(kQuitQuestion);
  if (!ReadYesOrNo()) return;
  MakeMissingBackups();
  const ProgramState& state = State();
  Screen& screen = TheScreen();
  const std::uint8_t colour = MakeAttribute(state.foregroundColour, state.backgroundColour);
  for (auto& row : screen.cells)
    for (Cell& cell : row) cell = Cell{32, colour};
  ThePlatform().Show(screen);
  throw ProgramEnd{0};
}
