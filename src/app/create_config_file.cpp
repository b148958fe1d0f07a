#include "app/create_config_file.h"

#include <optional>
#include <vector>

#include "files/config_file.h"
#include "files/config_writer.h"
#include "geo/lat_lon_text.h"
#include "screens/common/enter_lat_lon.h"
#include "ui/failure_notice.h"
#include "ui/field_editor.h"
#include "ui/keys.h"
#include "ui/labels.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {
constexpr int kSummaryColumn = 26;

// Opens a one-line question window and reads keys until one of answers (or Esc) is pressed;
// other keys beep. Gives the key's character, or 0 for Esc.
char AskKey(int left, int right, const std::string& question, const std::string& answers) {
  OpenWindow(left, 9, right, 11);
  CenterText(10, question);
  std::vector<KeyAnswer<char>> keys = {{OrdinaryKey(kKeyEscape), 0}};
  for (const char answer : answers) keys.push_back({OrdinaryKey(static_cast<unsigned char>(answer)), answer});
  return ReadAnswer(keys);
}

// Step 3: finished when the dialog goes on. hasPrinter tells what the summary shows.
SetupEnd AskPrinter(Config& config, bool& hasPrinter) {
  const char answer = AskKey(20, 60, "Do you have a printer (Y/N)?", "YN");
  if (answer == 0) return SetupEnd::Stopped;
  ProgramState& state = State();
  hasPrinter = answer == 'Y';
  if (!hasPrinter) {
    config.formFeedCode.clear();
    state.printerAvailable = false;
    state.pageBreak.clear();
    return SetupEnd::Finished;
  }
  const std::optional<std::string> code = FieldEditor("Printer FormFeed Code (ASCII):", "-.1234567890", 5);
  if (!code) return SetupEnd::Left;
  config.formFeedCode = *code;
  state.pageBreak = PageBreakFromCode(*code);  // a printer becomes available only at the next start
  return SetupEnd::Finished;
}

const char* SummerTimeText(const std::string& rule) {
  if (rule == "U") return "Daylight Savings Time";
  if (rule == "E") return "European Summer Time";
  return "Standard Time";
}

void ShowSummary(const Config& config, bool hasPrinter) {
  ClearWorkArea();
  OpenWindow(20, 9, 60, 19);
  WriteTextAt(10, kSummaryColumn, "Home Latitude... " + config.latitudeText);
  WriteTextAt(12, kSummaryColumn, "Home Longitude... " + config.longitudeText);
  WriteTextAt(14, kSummaryColumn,
              hasPrinter ? "Printer FormFeed Code... " + config.formFeedCode : std::string("Printer not Available"));
  WriteTextAt(16, kSummaryColumn, SummerTimeText(config.summerTimeRule));
  WriteTextAt(18, kSummaryColumn, config.gridDigits + " Digit Grid I.D.");
  ShowStatus(kAcceptLabel + kExitLabel);
}
}  // namespace

SetupEnd CreateConfigFile() {
  ProgramState& state = State();
  const std::optional<GeoPoint> home = EnterLatLon();
  if (!home) return SetupEnd::Left;

  Config config;
  const LatLonText texts = FormatLatLon(home->latitude, home->longitude);
  config.latitudeText = texts.latitude;
  config.longitudeText = texts.longitude;

  bool hasPrinter = false;
  const SetupEnd printerEnd = AskPrinter(config, hasPrinter);
  if (printerEnd != SetupEnd::Finished) return printerEnd;

  const char rule = AskKey(15, 65, "Summer Time Change (U=USA, E=Europe, N=None)", "ENU");
  if (rule == 0) return SetupEnd::Stopped;
  config.summerTimeRule = std::string(1, rule);
  state.summerTimeRule = config.summerTimeRule;

  const char digits = AskKey(15, 65, " (4) or (6) digit Grid Squares ", "46");
  if (digits == 0) return SetupEnd::Stopped;
  config.gridDigits = std::string(1, digits);

  ShowSummary(config, hasPrinter);
  const bool accepted = ReadAnswer<bool>({{OrdinaryKey(kKeyEscape), false}, {OrdinaryKey(kKeyEnter), true}});
  ClearWorkArea();
  if (!accepted) return SetupEnd::Left;
  SaveOutcome outcome;
  WriteConfigFile(config, outcome);
  if (!outcome.saved) ShowFileFailure(outcome.message);
  return SetupEnd::Finished;
}
