#include "scripted_session.h"

#include "support/small_country_file.h"
#include "ui/program_state.h"
#include "ui/screen.h"

namespace {

void ResetScreenAndState() {
  TheScreen() = Screen{};
  State() = ProgramState{};
  TheSearchCountryFile() = SmallSearchCountryFile();
}

}  // namespace

ScriptedSession::ScriptedSession(bool monochrome) {
  ResetScreenAndState();
  ProgramState& s = State();
  s.monochrome = monochrome;
  s.foregroundColour = monochrome ? 7 : 15;
  s.backgroundColour = monochrome ? 0 : 1;
  s.windowColour = monochrome ? 0 : 4;
  s.statusRow = 24;
  platform.SetMonochrome(monochrome);
  SetPlatform(&platform);
}

ScriptedSession::~ScriptedSession() {
  SetPlatform(nullptr);
  ResetScreenAndState();
}

bool ScriptedSession::RunUntilKeysRunOut(const std::function<void()>& code) {
  try {
    code();
  } catch (const ProgramEnd&) {
    if (!platform.RanOutOfKeys()) throw;
    return true;
  }
  return false;
}
