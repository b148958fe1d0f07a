#include "support/program_monkey.h"

#include <dirent.h>
#include <sys/stat.h>

#include <array>
#include <cctype>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <stdexcept>

#include "app/main_menu.h"
#include "app/startup.h"
#include "prefixdb/display_line.h"
#include "prefixdb/prefix_file.h"
#include "prefixdb/prefix_sort.h"
#include "prefixdb/prefix_table.h"
#include "support/prefix_tables.h"
#include "support/small_country_file.h"
#include "support/station_files.h"
#include "ui/keys.h"
#include "ui/platform/scripted_platform.h"
#include "ui/program_state.h"

namespace {

// Exit status of a run stopped by a failed check.
constexpr int kCheckFailedStatus = 99;

// ---- Start states ---------------------------------------------------------------------------

struct Place {
  const char* prefix;
  const char* country;
  const char* continent;
  int zone;
  float latitude;   // degrees, north positive
  float longitude;  // degrees, west positive
};

// Places all over the globe, the poles and both sides of the date line among them.
constexpr Place kPlaces[] = {
    {"KL7", "Alaska", "N. America", 1, 61.2f, 149.9f},
    {"VE", "Canada", "N. America", 4, 45.4f, 75.7f},
    {"K", "United States", "N. America", 5, 38.9f, 77.0f},
    {"W6", "California", "N. America", 3, 34.0f, 118.0f},
    {"XE", "Mexico", "N. America", 6, 19.4f, 99.1f},
    {"PY", "Brazil", "S. America", 11, -15.8f, 47.9f},
    {"LU", "Argentina", "S. America", 13, -34.6f, 58.4f},
    {"CE0Y", "Easter Island", "S. America", 12, -27.1f, 109.4f},
    {"G", "England", "Europe", 14, 51.5f, .1f},
    {"F", "France", "Europe", 14, 48.9f, -2.3f},
    {"DL", "Germany", "Europe", 14, 52.5f, -13.4f},
    {"UA", "European Russia", "Europe", 16, 55.8f, -37.6f},
    {"JW", "Svalbard", "Europe", 40, 78.2f, -15.6f},
    {"4X", "Israel", "Asia", 20, 31.8f, -35.2f},
    {"VU", "India", "Asia", 22, 28.6f, -77.2f},
    {"BY", "China", "Asia", 24, 39.9f, -116.4f},
    {"JA", "Japan", "Asia", 25, 35.7f, -139.7f},
    {"ZS", "South Africa", "Africa", 38, -25.7f, -28.2f},
    {"5Z", "Kenya", "Africa", 37, -1.3f, -36.8f},
    {"3Y", "Bouvet Island", "Africa", 38, -54.4f, -3.4f},
    {"VK", "Australia", "Oceania", 30, -33.9f, -151.2f},
    {"ZL", "New Zealand", "Oceania", 32, -41.3f, -174.8f},
    {"KH6", "Hawaii", "Oceania", 31, 21.3f, 157.9f},
    {"T32", "East Kiribati", "Oceania", 31, 1.9f, 157.4f},
    {"3D2", "Fiji", "Oceania", 32, -18.1f, -178.4f},
    {"KC4", "Amundsen-Scott Station", "Antarctica", 12, -90.0f, 0.0f},
    {"R0P", "North Pole Drift Station", "Asia", 40, 90.0f, 0.0f},
    {"DLE", "Date Line East Side", "Oceania", 31, 0.0f, -180.0f},
    {"DLW", "Date Line West Side", "Oceania", 31, 0.0f, 180.0f},
    {"0A", "Null Island With A Longer Name Than Fits", "Africa", 0, 0.0f, 0.0f},
};

// "Dx.dat" bytes: the first `places` of the list, then made-up entries spread over the globe
// up to `count`, sorted and numbered as a save leaves them.
std::string PrefixFileOf(int places, int count) {
  PrefixTable table;
  for (int i = 0; i < places && i < static_cast<int>(std::size(kPlaces)); ++i) {
    const Place& p = kPlaces[i];
    table.records(++table.recordCount) = RecordOf(p.prefix, p.country, p.zone, p.continent, p.latitude, p.longitude);
  }
  for (int n = 1; table.recordCount < count && table.recordCount < kMaxPrefixRecords; ++n) {
    const float latitude = static_cast<float>(-89 + (n * 37) % 179) + .25f;
    const float longitude = static_cast<float>(-179 + (n * 71) % 359) + .5f;
    table.records(++table.recordCount) =
        RecordOf("Q" + std::to_string(n), "Test Place " + std::to_string(n), 1 + n % 40, "Europe", latitude, longitude);
  }
  SortPrefixEntries(table);
  for (int i = 1; i <= table.recordCount; ++i) FormatDisplayLine(table.records(i), table.DisplayLines(i));
  std::string bytes;
  EncodePrefixFile(table, bytes);
  return bytes;
}

void WriteFile(const std::string& name, const std::string& contents) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out << contents;
  if (!out.flush()) throw std::runtime_error("cannot write " + name);
}

// The directory must be one made for these runs: everything in it is removed.
void EmptyCurrentDirectory() {
  const std::filesystem::path here = std::filesystem::current_path();
  if (here.filename().string().rfind("tarvolin-", 0) != 0) {
    throw std::logic_error("program monkey: refusing to empty " + here.string());
  }
  for (const auto& entry : std::filesystem::directory_iterator(here)) std::filesystem::remove_all(entry.path());
}

const std::string kSixDigitConfig = "\"33.90 S.\",\"151.20 E.\",\"E\",\"\",\"6\"\r\n";
const std::string kNoSummerTimeConfig = "\"51.50 N.\",\".10 W.\",\"N\",\"12\",\"6\"\r\n";
const std::string kDateLineConfig = "\".50 N.\",\"180.00 W.\",\"U\",\"12\",\"6\"\r\n";
// Three fields, a latitude of 50 digits, then junk.
const std::string kDamagedConfig = "\"" + std::string(50, '9') + " N.\",\"179.99 E.\",\"U\"\r\njunk,\"x";

// ---- Keys -----------------------------------------------------------------------------------

// The entry that stands for an extended key whose scan code the next byte gives.
const std::vector<std::string> kAnyExtendedKey;

// What an operator types into the fields: numbers within and at the limits of every field,
// grid squares, prefixes and names, each with the Enter that ends it.
const char* const kPhrases[] = {
    "40",   "-75.5",  "0",   ".5", "90",  "-90", "180", "-180", "-33.9", "151.2",     "12",
    "2",    "29",     "31",  "65", "150", "350", "3",   "23",   "FN20",  "QF56OC",    "RR99",
    "AA00", "JJ00AA", "FN2", "K",  "JA",  "VK",  "KH6", "Q1",   "ZZZ",   "TEST LAND", "EUROPE",
};

// The 256 entries a byte picks from: each key or key run as many times as its weight.
std::array<std::vector<std::string>, 256> TableOfWeights(
    const std::vector<std::pair<std::vector<std::string>, int>>& weighted) {
  std::array<std::vector<std::string>, 256> table;
  std::size_t at = 0;
  for (const auto& [keys, count] : weighted) {
    for (int i = 0; i < count; ++i) {
      if (at == table.size()) throw std::logic_error("program monkey: the key weights add up to more than 256");
      table.at(at++) = keys;
    }
  }
  if (at != table.size()) throw std::logic_error("program monkey: the key weights add up to less than 256");
  return table;
}

std::array<std::vector<std::string>, 256> BuildKeyTable() {
  const std::string down = ExtendedKeyText(kScanDown);
  const std::string up = ExtendedKeyText(kScanUp);
  std::vector<std::pair<std::vector<std::string>, int>> weighted = {
      {{kEnterKey}, 15},
      {{kEscapeKey}, 8},
      {{down}, 13},
      {{up}, 6},
      {{ExtendedKeyText(kScanLeft)}, 3},
      {{ExtendedKeyText(kScanRight)}, 3},
      {{ExtendedKeyText(kScanHome)}, 2},
      {{ExtendedKeyText(kScanEnd)}, 2},
      {{ExtendedKeyText(kScanPageUp)}, 3},
      {{ExtendedKeyText(kScanPageDown)}, 3},
      {{ExtendedKeyText(kScanInsert)}, 2},
      {{ExtendedKeyText(kScanDelete)}, 2},
      {{ExtendedKeyText(kScanF10)}, 3},
      {{kBackspaceKey}, 5},
      {{"."}, 3},
      {{"-"}, 3},
      {{","}, 1},
      {{" "}, 2},
      {kAnyExtendedKey, 8},
      {{kEscapeKey, kEscapeKey, kEscapeKey}, 4},  // back to the main menu
  };
  for (char c = '0'; c <= '9'; ++c) weighted.push_back({{std::string(1, c)}, 3});
  // Letters, the answers to the questions more often; a few in lower case, as typed.
  for (char c = 'A'; c <= 'Z'; ++c)
    weighted.push_back({{std::string(1, c)}, std::string("YNACP").find(c) == std::string::npos ? 2 : 4});
  for (const char c : std::string("yncapedqfkl")) weighted.push_back({{std::string(1, c)}, 1});
  // Tab, Ctrl-C, Delete and a few code page 437 characters as typed through UTF-8.
  for (const char* other : {"/", "\"", "\t", "\x03", "\x7f", "\x80", "\xb3", "\xe1"}) {
    weighted.push_back({{other}, 1});
  }
  // A menu item picked at once: a bar that starts on the first item reaches every item.
  for (int moves = 1; moves <= 6; ++moves) {
    std::vector<std::string> keys(static_cast<std::size_t>(moves), down);
    keys.push_back(kEnterKey);
    weighted.push_back({keys, 3});
  }
  for (int moves = 1; moves <= 3; ++moves) {
    std::vector<std::string> keys(static_cast<std::size_t>(moves), up);
    keys.push_back(kEnterKey);
    weighted.push_back({keys, 1});
  }
  for (const char* phrase : kPhrases) {
    std::vector<std::string> keys = TypedKeys(phrase);
    keys.push_back(kEnterKey);
    weighted.push_back({keys, 1});
  }
  return TableOfWeights(weighted);
}

const std::array<std::vector<std::string>, 256>& KeyTable() {
  static const std::array<std::vector<std::string>, 256> table = BuildKeyTable();
  return table;
}

// A key as a person reads it, for the failure report.
std::string KeyName(const std::string& key) {
  if (key == kEnterKey) return "Enter";
  if (key == kEscapeKey) return "Esc";
  if (key == kBackspaceKey) return "Backspace";
  if (key.size() == 2 && key[0] == '\0') return "ext" + std::to_string(static_cast<unsigned char>(key[1]));
  const unsigned char c = static_cast<unsigned char>(key[0]);
  if (c < 32 || c >= 127) return "chr" + std::to_string(c);
  return key;
}

// ---- Data-file checks -----------------------------------------------------------------------

enum class FileKind { kPrefix, kConfig };

// The kind of a data file or backup name, compared without regard to case.
std::optional<FileKind> KindOfName(const std::string& name) {
  std::string lower;
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "dx.dat" || lower == "dx.bak") return FileKind::kPrefix;
  if (lower == "config.dat" || lower == "config.bak") return FileKind::kConfig;
  return std::nullopt;
}

bool ReadFile(const std::string& name, std::string& contents) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return false;
  contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// A prefix file as a save writes it: whole records, at most 450, record k numbered k.
bool IsCompletePrefixFile(const std::string& bytes) {
  if (bytes.size() % kPrefixRecordBytes != 0) return false;
  const std::size_t records = bytes.size() / kPrefixRecordBytes;
  if (records > static_cast<std::size_t>(kMaxPrefixRecords)) return false;
  for (std::size_t k = 0; k < records; ++k) {
    const std::size_t at = k * kPrefixRecordBytes;
    const int number = static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
    if (number != static_cast<int>(k + 1)) return false;
  }
  return true;
}

// A configuration line as the set-up dialog writes it.
bool IsCompleteConfigFile(const std::string& text) {
  static const std::regex line(R"("[^"\r\n]*","[^"\r\n]*","[UEN]","[-.0-9]{0,5}","[46]"\r\n)");
  return std::regex_match(text, line);
}

// Watches the four files: each present one must be complete (as the program writes it, or as
// the run started with it), and one that was there must not vanish.
class DataFileCheck {
 public:
  // Takes the files now in the directory as complete, and as the ones that must stay. A prefix
  // file's whole records alone count too: a restore from its backup copies only those.
  void AcceptStartFiles() {
    for (const auto& [name, kind] : Present()) {
      std::string contents;
      if (!ReadFile(name, contents)) continue;
      startContents_[kind].insert(contents);
      if (kind == FileKind::kPrefix) {
        startContents_[kind].insert(contents.substr(0, contents.size() - contents.size() % kPrefixRecordBytes));
      }
    }
    Rescan();
  }
  // Forgets which files were there, after the monkey removed some on purpose.
  void Rescan() {
    seen_.clear();
    for (const auto& [name, kind] : Present()) {
      struct stat info {};
      if (stat(name.c_str(), &info) == 0) seen_[name] = Stamp(info);
    }
  }

  // The first fault found; empty when none.
  std::string Faults() {
    const std::map<std::string, FileKind> present = Present();
    for (const auto& [name, stamp] : seen_) {
      if (present.count(name) == 0) return name + " has disappeared";
    }
    for (const auto& [name, kind] : present) {
      struct stat info {};
      if (stat(name.c_str(), &info) != 0) return name + " cannot be examined";
      const std::string stamp = Stamp(info);
      auto known = seen_.find(name);
      if (known != seen_.end() && known->second == stamp) continue;
      std::string contents;
      if (!S_ISREG(info.st_mode) || !ReadFile(name, contents)) return name + " cannot be read";
      const bool complete = kind == FileKind::kPrefix ? IsCompletePrefixFile(contents) : IsCompleteConfigFile(contents);
      if (!complete && startContents_[kind].count(contents) == 0) {
        return name + " is incomplete (" + std::to_string(contents.size()) + " bytes)";
      }
      seen_[name] = stamp;
    }
    return {};
  }

 private:
  static std::string Stamp(const struct stat& info) {
    return std::to_string(info.st_ino) + "/" + std::to_string(info.st_size) + "/" +
           std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec) + "/" +
           std::to_string(info.st_ctim.tv_sec) + "." + std::to_string(info.st_ctim.tv_nsec);
  }

  static std::map<std::string, FileKind> Present() {
    std::map<std::string, FileKind> names;
    DIR* dir = opendir(".");
    if (dir == nullptr) return names;
    while (const dirent* entry = readdir(dir)) {
      if (auto kind = KindOfName(entry->d_name)) names[entry->d_name] = *kind;
    }
    closedir(dir);
    return names;
  }

  std::map<FileKind, std::set<std::string>> startContents_;
  std::map<std::string, std::string> seen_;
};

// ---- The platform of a monkey run -----------------------------------------------------------

class MonkeyPlatform : public ScriptedPlatform {
 public:
  MonkeyPlatform(KeySource& source, DataFileCheck& files, MonkeyResult& result, std::uint64_t offScreenAtStart)
      : source_(source), files_(files), result_(result), offScreenAtStart_(offScreenAtStart) {}

  void SetPrinterFails(bool fails) { printerFails_ = fails; }
  bool KeysRanOut() const { return keysRanOut_; }

  void Show(const Screen& screen) override { Check(screen); }

  std::string WaitForKey(const Screen& screen) override {
    Check(screen);
    if (const std::string fault = files_.Faults(); !fault.empty()) Fail(fault);
    std::optional<std::string> key = source_.NextKey();
    if (!key) {
      keysRanOut_ = true;
      throw ProgramEnd{kKeysRanOutStatus};
    }
    return Hand(*key);
  }

  std::string PollKey() override {
    std::optional<std::string> key = source_.PolledKey();
    return key ? Hand(*key) : std::string();
  }

  // Printed lines are not kept: a long run prints a great deal.
  PrintResult PrintLine(const std::string&) override { return PrintOutcome(); }
  PrintResult PrintPageBreak(const std::string&) override { return PrintOutcome(); }

 private:
  std::string Hand(const std::string& key) {
    ++result_.keysRead;
    lastKeys_.push_back(key);
    if (lastKeys_.size() > 24) lastKeys_.pop_front();
    return key;
  }

  PrintResult PrintOutcome() const {
    if (printerFails_) return PrintResult{false, "Printer.txt: No space left on device"};
    return PrintResult{};
  }

  void Check(const Screen& screen) {
    std::string fault = ScreenFaults(screen);
    if (fault.empty() && OffScreenCellCount() != offScreenAtStart_) {
      fault = "something was drawn off the 80 x 25 screen";
    }
    if (!fault.empty()) Fail(fault);
  }

  [[noreturn]] void Fail(const std::string& fault) {
    std::string keys;
    for (const std::string& key : lastKeys_) keys += " " + KeyName(key);
    result_.failure = "after key " + std::to_string(result_.keysRead) + " (start " +
                      std::to_string(result_.programRuns) + "): " + fault + "; the last keys were" + keys;
    throw ProgramEnd{kCheckFailedStatus};
  }

  KeySource& source_;
  DataFileCheck& files_;
  MonkeyResult& result_;
  std::uint64_t offScreenAtStart_;
  bool printerFails_ = false;
  bool keysRanOut_ = false;
  std::deque<std::string> lastKeys_;
};

// The program's shared state as a fresh process has it.
void ResetProgram() {
  TheScreen() = Screen{};
  State() = ProgramState{};
  ThePrefixTable() = PrefixTable{};
  TheSearchCountryFile() = SmallSearchCountryFile();
}

int DaysIn(int month, int year) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// Each start gets a date from 1990 to 2049, an hour, and now and then a monochrome display or
// a printer that cannot be written.
void ChooseMachine(KeySource& source, MonkeyPlatform& platform) {
  CalendarDate today;
  today.year = 1990 + static_cast<int>(source.Choose(60));
  today.month = 1 + static_cast<int>(source.Choose(12));
  today.day = 1 + static_cast<int>(source.Choose(static_cast<unsigned>(DaysIn(today.month, today.year))));
  platform.SetToday(today);
  platform.SetUtcClockHour(static_cast<int>(source.Choose(24)));
  platform.SetMonochrome(source.Choose(4) == 0);
  platform.SetPrinterFails(source.Choose(8) == 0);
}

// Between starts the operator now and then removes a data file that has a backup, or puts
// the directory in a start state of its own.
void MeddleBetweenStarts(KeySource& source, DataFileCheck& files) {
  const auto removeIfBackedUp = [](const char* name, const char* backup) {
    std::error_code ignored;
    if (std::filesystem::exists(backup)) std::filesystem::remove(name, ignored);
  };
  switch (source.Choose(16)) {
    case 0: removeIfBackedUp("Config.dat", "Config.BAK"); break;
    case 1: removeIfBackedUp("Dx.dat", "Dx.BAK"); break;
    case 2:
      PrepareStartState(static_cast<StartState>(source.Choose(kStartStateCount)));
      files.AcceptStartFiles();
      break;
    default: break;
  }
  files.Rescan();
}

}  // namespace

void PrepareStartState(StartState state) {
  EmptyCurrentDirectory();
  static const std::string kThirtyEntries = PrefixFileOf(30, 30);
  switch (state) {
    case StartState::kNoFiles: break;
    case StartState::kPrinterDatabase:
      WriteFile("Config.dat", kPrinterConfig);
      WriteFile("Dx.dat", kThirtyEntries);
      break;
    case StartState::kNoPrinterSixDigit:
      WriteFile("Config.dat", kSixDigitConfig);
      WriteFile("Config.BAK", kSixDigitConfig);
      WriteFile("Dx.dat", kThirtyEntries);
      WriteFile("Dx.Bak", PrefixFileOf(5, 5));
      break;
    case StartState::kBackupsOnly:
      WriteFile("Config.BAK", kPrinterConfig);
      WriteFile("Dx.BAK", kThirtyEntries);
      break;
    case StartState::kFullDatabase:
      WriteFile("Config.dat", kDateLineConfig);
      WriteFile("Dx.dat", PrefixFileOf(30, kMaxPrefixRecords));
      break;
    case StartState::kEmptyDatabase:
      WriteFile("Config.dat", kNoSummerTimeConfig);
      WriteFile("Dx.dat", "");
      break;
    case StartState::kDamagedFiles: {
      WriteFile("Config.dat", kDamagedConfig);
      std::string bytes = PrefixFileOf(30, kMaxPrefixRecords);
      bytes += PrefixFileOf(10, 10);  // 460 records: more than the table takes
      bytes += std::string(50, '\xff');
      WriteFile("Dx.dat", bytes);
      break;
    }
  }
}

bool ByteTakesScanCode(std::uint8_t byte) { return KeyTable()[byte].empty(); }

std::vector<std::string> KeysOfByte(std::uint8_t byte, std::uint8_t scanByte) {
  if (ByteTakesScanCode(byte)) return {ExtendedKeyText(scanByte % 255 + 1)};
  return KeyTable()[byte];
}

RandomKeySource::RandomKeySource(std::uint64_t seed, std::uint64_t keys) : state_(seed), keysLeft_(keys) {}

// splitmix64: small, fast and the same on every machine.
std::uint64_t RandomKeySource::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::optional<std::string> RandomKeySource::NextKey() {
  if (keysLeft_ == 0) return std::nullopt;
  --keysLeft_;
  if (pending_.empty()) {
    const std::uint64_t r = Next();
    for (const std::string& key : KeysOfByte(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(r >> 8))) {
      pending_.push_back(key);
    }
  }
  std::string key = pending_.front();
  pending_.pop_front();
  return key;
}

std::optional<std::string> RandomKeySource::PolledKey() {
  // A key is waiting at one look in sixteen.
  if (keysLeft_ == 0 || Next() % 16 != 0) return std::nullopt;
  return NextKey();
}

unsigned RandomKeySource::Choose(unsigned count) { return static_cast<unsigned>(Next() % count); }

std::optional<std::string> ByteKeySource::NextKey() {
  if (pending_.empty()) {
    if (at_ >= size_) return std::nullopt;
    const std::uint8_t byte = data_[at_++];
    std::uint8_t scan = 0;
    if (ByteTakesScanCode(byte) && at_ < size_) scan = data_[at_++];
    for (const std::string& key : KeysOfByte(byte, scan)) pending_.push_back(key);
  }
  std::string key = pending_.front();
  pending_.pop_front();
  return key;
}

unsigned ByteKeySource::Choose(unsigned count) {
  if (at_ >= size_) return 0;
  return data_[at_++] % count;
}

namespace {

char CharacterAt(const Screen& screen, int row, int column) {
  if (column < 1 || column > kScreenColumns) return ' ';
  return static_cast<char>(screen.cells[row - 1][column - 1].character);
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
char AsciiLower(char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); }

// The lower-case word starts at (row, column), in any case.
bool WordAt(const Screen& screen, int row, int column, const char* word) {
  for (int k = 0; word[k] != '\0'; ++k) {
    if (AsciiLower(CharacterAt(screen, row, column + k)) != word[k]) return false;
  }
  return true;
}

// How long the word "nan", "inf" or "infinity" standing alone at (row, column) is; 0 when none
// stands there. Typed letters always arrive in capitals: "NAN" typed as a prefix is no number.
int NotANumberLength(const Screen& screen, int row, int column) {
  if (!WordAt(screen, row, column, "nan") && !WordAt(screen, row, column, "inf")) return 0;
  if (IsAsciiLetter(CharacterAt(screen, row, column - 1))) return 0;
  const int length = WordAt(screen, row, column, "infinity") ? 8 : 3;
  if (IsAsciiLetter(CharacterAt(screen, row, column + length))) return 0;
  const bool capitals = IsAsciiUpper(CharacterAt(screen, row, column)) &&
                        IsAsciiUpper(CharacterAt(screen, row, column + 1)) &&
                        IsAsciiUpper(CharacterAt(screen, row, column + 2));
  return capitals ? 0 : length;
}

std::string NotANumberShown(const Screen& screen) {
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column + 2 <= kScreenColumns; ++column) {
      const int length = NotANumberLength(screen, row, column);
      if (length == 0) continue;
      const std::string text = RowText(screen, row);
      return "row " + std::to_string(row) + " shows \"" + text.substr(column - 1, length) + "\": " + text;
    }
  }
  return {};
}

// An 80 x 24 terminal shows every row but the last: that one holds the frame's edge only.
std::string TextOnTheLastRow(const Screen& screen) {
  for (int column = 1; column <= kScreenColumns; ++column) {
    const unsigned char c = static_cast<unsigned char>(CharacterAt(screen, kScreenRows, column));
    if (c != 0 && c != ' ' && c != 205 && c != 207 && c != 212 && c != 190) {
      return "row 25, which an 80 x 24 terminal does not show, holds text: " + RowText(screen, kScreenRows);
    }
  }
  return {};
}

}  // namespace

std::string ScreenFaults(const Screen& screen) {
  if (std::string fault = NotANumberShown(screen); !fault.empty()) return fault;
  if (std::string fault = TextOnTheLastRow(screen); !fault.empty()) return fault;
  if (screen.cursorVisible && (screen.cursorRow < 1 || screen.cursorRow > kScreenRows || screen.cursorColumn < 1 ||
                               screen.cursorColumn > kScreenColumns)) {
    return "the cursor is off the screen at row " + std::to_string(screen.cursorRow) + ", column " +
           std::to_string(screen.cursorColumn);
  }
  return {};
}

MonkeyResult RunProgramMonkey(KeySource& source, StartState start) {
  MonkeyResult result;
  DataFileCheck files;
  PrepareStartState(start);
  files.AcceptStartFiles();
  const std::uint64_t offScreenAtStart = OffScreenCellCount();
  for (;;) {
    ResetProgram();
    MonkeyPlatform platform(source, files, result, offScreenAtStart);
    ChooseMachine(source, platform);
    SetPlatform(&platform);
    ++result.programRuns;
    int status = 0;
    try {
      status = RunProgram();
    } catch (const std::exception& error) {
      result.failure = std::string("the program stopped on an exception: ") + error.what();
    } catch (...) {
      result.failure = "the program stopped on an exception";
    }
    SetPlatform(nullptr);
    if (!result.failure.empty() || platform.KeysRanOut()) break;
    if (status != 0) {
      result.failure = "the program ended with status " + std::to_string(status);
      break;
    }
    ++result.quits;
    if (const std::string fault = files.Faults(); !fault.empty()) {
      result.failure = "after the quit: " + fault;
      break;
    }
    MeddleBetweenStarts(source, files);
  }
  ResetProgram();
  return result;
}
