#include "acceptance/acceptance_fixture.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

std::string StarterDatabase() {
  const std::string path = std::string(TARVOLIN_SOURCE_DIR) + "/tests/acceptance/data/Dx.dat";
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string WithoutRecord(const std::string& database, int number) {
  std::string result;
  const std::size_t count = database.size() / kRecordBytes;
  for (std::size_t k = 1; k <= count; ++k) {
    if (static_cast<int>(k) == number) continue;
    std::string record = database.substr((k - 1) * kRecordBytes, kRecordBytes);
    const std::size_t position = result.size() / kRecordBytes + 1;
    record[0] = static_cast<char>(position & 0xFF);  // the record number, little-endian
    record[1] = static_cast<char>((position >> 8) & 0xFF);
    result += record;
  }
  return result;
}

std::string CountryOfRecord(const std::string& database, int number) {
  return database.substr(static_cast<std::size_t>(number - 1) * kRecordBytes + 8, 28);
}

void Acceptance::PutStationFiles() {
  data.Write("Config.dat", kPrinterConfig);
  data.Write("Dx.dat", StarterDatabase());
}

void Acceptance::StartAtMainMenu(int columns, int rows, const std::vector<std::string>& command) {
  const std::vector<std::string> program =
      command.empty() && fixedDate ? std::vector<std::string>{PreloadableTarvolinProgram()} : command;
  terminal =
      std::make_unique<TmuxTerminal>(data.Path(""), columns, rows, std::map<std::string, std::string>{}, program);
  ASSERT_SHOWS(*terminal, "< Esc > < Up ↑ > < Dn ↓ > < Enter >");
  ASSERT_SHOWS(*terminal, " MAIN MENU ");
}

void Acceptance::Pick(int downs) {
  std::vector<std::string> keys(static_cast<std::size_t>(downs), "Down");
  keys.push_back("Enter");
  terminal->Keys(keys);
}

void Acceptance::AnswerSetUpDialog(const SetUpAnswers& answers) {
  ASSERT_SHOWS(*terminal, "Latitude:");
  terminal->Type(answers.latitude);
  terminal->Keys({"Enter"});
  ASSERT_SHOWS(*terminal, "Longitude:");
  terminal->Type(answers.longitude);
  terminal->Keys({"Enter"});
  ASSERT_SHOWS(*terminal, "Do you have a printer (Y/N)?");
  if (answers.formFeedCode.empty()) {
    terminal->Keys({"n"});
  } else {
    terminal->Keys({"y"});
    ASSERT_SHOWS(*terminal, "Printer FormFeed Code (ASCII):");
    terminal->Type(answers.formFeedCode);
    terminal->Keys({"Enter"});
  }
  ASSERT_SHOWS(*terminal, "Summer Time Change (U=USA, E=Europe, N=None)");
  terminal->Keys({answers.summerTimeRule});
  ASSERT_SHOWS(*terminal, "(4) or (6) digit Grid Squares");
  terminal->Keys({answers.gridDigits});
  ASSERT_SHOWS(*terminal, "< ENTER > to Accept  < ESC > to Exit");
}

void Acceptance::QuitFromMainMenu() {
  terminal->Keys({"Escape"});
  ASSERT_SHOWS(*terminal, "Confirm Quit...(Y)es or (N)o");
  terminal->Keys({"y"});
  ASSERT_EQ(terminal->WaitForExit(), 0) << ScreenMessage(*terminal);
}
