#include "app/startup.h"

#include <cstdio>

#include "app/apply_config.h"
#include "app/confirm_quit.h"
#include "app/main_menu.h"
#include "app/program_state_init.h"
#include "app/recover_missing_file.h"
#include "files/config_file.h"
#include "files/file_exists.h"
#include "files/file_names.h"
#include "files/temporary_file.h"
#include "prefixdb/prefix_file.h"
#include "screens/prefixdb/load_prefix_table.h"
#include "ui/os_services.h"
#include "ui/platform/platform.h"
#include "ui/program_state.h"
#include "ui/release_text.h"
#include "ui/window.h"

namespace {
void ShowTitleWindow() {
  OpenWindow(20, 7, 60, 17);
  CenterText(8, "Tarvolin");
  CenterText(10, ReleaseText());
}

// Removes what saves that were killed left beside the data files and their backups, under the
// names of today and of earlier versions.
void RemoveLeftoversOfKilledSaves() {
  for (const char* name : {kPrefixFileName, kConfigFileName}) {
    const SaveTarget target = SaveTargetOf(ResolveFileName(name));
    RemoveLeftoverTemporaries(target.file, true);
    RemoveLeftoverTemporaries(target.backup, true);
  }
}

// Reads the configuration into the state; false when there is none to read.
bool ReadConfiguration() {
  Config config;
  const std::string name = ResolveFileName(kConfigFileName);
  if (!FileExists(name) || !ReadConfigFile(name, config)) return false;
  ApplyConfig(config, State());
  return true;
}

// Restores or creates a missing configuration. The program never goes on without one: when
// the set-up dialog was left without writing the file, the recovery starts again.
void ReadOrRecoverConfiguration() {
  while (!ReadConfiguration()) {
    if (!RecoverMissingFile(kConfigFileName, false)) ConfirmQuit();
  }
}
}  // namespace

void StartProgram() {
  ProgramState& state = State();
  ChooseColourScheme(state, DetectAdapter() == Adapter::Monochrome);
  state.statusRow = 24;
  SetNormalColours();
  DrawOuterFrame();
  FillFixedTables(state, ThePlatform().Today());

  RemoveLeftoversOfKilledSaves();
  ReadOrRecoverConfiguration();

  ShowTitleWindow();
  RecoverMissingPrefixFile();
  LoadPrefixTable();
}

int RunProgram(const MenuFunctions& functions) {
  try {
    StartProgram();
    RunMainMenu(functions);
  } catch (const ProgramEnd& end) {
    if (end.signal != 0) MakeMissingBackupsAfterSignal();
    return end.status;
  }
}
