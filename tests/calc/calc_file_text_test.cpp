// tarvolin-calc trusts no file: texts from the prefix database, outputs that cannot be written,
// and a database that is already there.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <streambuf>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/calc_in_process.h"
#include "support/temp_directory.h"

namespace {

// A country name with an escape sequence that would set a terminal's title, a bell, and
// code page 437 letters (0x84 is "ä", 0x81 "ü").
const std::string kHostileCountry = "Cap\x1b]0;owned\x07 Verde \x84\x81";
const std::string kCountryAsUtf8 = "Cap\u2190]0;owned\u2022 Verde \u00e4\u00fc";

// A database of W at 40 N 75 W and the hostile entry XE where Toronto is, which lies on the
// gray line of 40 N 75 W on March 21.
std::string HostileDatabase() {
  return PrefixFileOf(
      {{"W", "United States", "N. America", 40, 75}, {"XE", kHostileCountry, "N. America", 43.7f, 79.4f}});
}

bool HoldsControlCharacters(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto code = static_cast<unsigned char>(c);
    return (code < 0x20 && c != '\n' && c != '\r') || code == 0x7F;
  });
}

// Where the text breaks the rule for what the program writes, as a short description, or empty:
// well-formed UTF-8 with no C0 control but the line end and the tab (and the carriage return
// before a line end, CSV's row end), no DEL and no C1 control (U+0080 ... U+009F).
std::string ControlIn(const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::string where = " at byte " + std::to_string(at);
    if (lead < 0x80) {
      const bool allowed = lead >= 0x20 || lead == '\n' || lead == '\t' ||
                           (lead == '\r' && at + 1 < text.size() && text[at + 1] == '\n');
      if (!allowed || lead == 0x7F) return "control " + std::to_string(lead) + where;
      ++at;
      continue;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || at + length > text.size()) return "a byte that is not UTF-8" + where;
    char32_t character = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xC0) != 0x80) return "a byte that is not UTF-8" + where;
      character = (character << 6) | (next & 0x3F);
    }
    if (character <= 0x9F) return "C1 control" + where;
    at += length;
  }
  return "";
}

// A stream whose every write fails, as standard output on a full disk.
struct FailingBuffer : std::streambuf {
  int overflow(int) override { return traits_type::eof(); }
};

}  // namespace

TEST(CalcFileTexts, ADatabasesTextsComeOutAsUtf8WithoutControlCharacters) {
  TempDirectory directory;
  directory.Write("Dx.dat", HostileDatabase());
  const std::string db = directory.Path("Dx.dat");
  const struct {
    std::vector<std::string> arguments;
    bool json;
  } cases[] = {
      {{"--db", db, "bearing", "@XE", "51.5,.1"}, false},
      {{"--db", db, "--json", "bearing", "@XE", "51.5,.1"}, true},
      {{"--db", db, "grayline", "40,75", "--date", "03-21"}, false},
      {{"--db", db, "--csv", "grayline", "40,75", "--date", "03-21"}, false},
      {{"--db", db, "--json", "grayline", "40,75", "--date", "03-21"}, true},
  };
  for (const auto& c : cases) {
    const CalcResult result = RunCalcWith(c.arguments);
    SCOPED_TRACE(result.out);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_FALSE(HoldsControlCharacters(result.out));
    EXPECT_NE(result.out.find(c.json ? nlohmann::json(kCountryAsUtf8).dump() : kCountryAsUtf8), std::string::npos);
    if (c.json) {
      EXPECT_TRUE(nlohmann::json::accept(result.out));
    }
  }
}

TEST(CalcErrors, AnOutputThatCannotBeWrittenEndsInOneLineAndStatusOne) {
  FailingBuffer failing;
  std::ostream out(&failing);
  out.exceptions(std::ios::badbit);
  std::ostringstream err;
  CalcSession session;
  session.out = &out;
  session.err = &err;
  session.today = {6, 15, 2023};
  EXPECT_EQ(RunCalc({"--json", "bearing", "40,75", "51.5,.1"}, session), kExitFailure);
  EXPECT_EQ(err.str(), "tarvolin-calc: the output could not be written\n");

  // The program itself, writing to a full device.
  TempDirectory directory;
  const std::string command =
      std::string(TARVOLIN_BINARY_DIR) + "/tarvolin-calc bearing 40,75 51.5,.1 >/dev/full 2>" + directory.Path("err");
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 1);
  EXPECT_EQ(directory.Read("err"), "tarvolin-calc: the output could not be written\n");
}

// An existing database is replaced only with --force, and then kept as its backup; the same
// for the built program.
TEST(CalcImportCty, KeepsAnExistingDatabaseUnlessForcedAndThenAsItsBackup) {
  TempDirectory directory;
  directory.Write("cty.dat", "Japan:                    25:  45:  AS:   35.68:  -139.77:    -9.0:  JA:\n    JA,JE;\n");
  const std::string cty = directory.Path("cty.dat");
  const std::string target = directory.Path("Dx.dat");
  directory.Write("Dx.dat", HostileDatabase());

  const CalcResult refused = RunCalcWith({"import-cty", cty, target});
  EXPECT_EQ(refused.status, kExitInputError);
  EXPECT_EQ(refused.err, "tarvolin-calc: DX.DAT: " + target +
                             " exists; give --force to replace it (the old file becomes " + directory.Path("Dx.BAK") +
                             ")\n");
  EXPECT_EQ(directory.Read("Dx.dat"), HostileDatabase());
  EXPECT_FALSE(directory.Exists("Dx.BAK"));

  const CalcResult forced = RunCalcWith({"import-cty", "--force", cty, target});
  ASSERT_EQ(forced.status, 0) << forced.err;
  EXPECT_EQ(directory.Read("Dx.dat").size(), 134u);
  EXPECT_EQ(directory.Read("Dx.BAK"), HostileDatabase());

  const std::string converter = std::string(TARVOLIN_BINARY_DIR) + "/tarvolin-calc import-cty ";
  const std::string quiet = " >/dev/null 2>" + directory.Path("err");
  int raw = std::system((converter + cty + " " + target + quiet).c_str());
  EXPECT_EQ(WEXITSTATUS(raw), 2);
  EXPECT_NE(directory.Read("err").find("exists; give --force"), std::string::npos) << directory.Read("err");
  EXPECT_EQ(directory.Read("Dx.BAK"), HostileDatabase());
  raw = std::system((converter + "--force " + cty + " " + target + quiet).c_str());
  EXPECT_EQ(WEXITSTATUS(raw), 0) << directory.Read("err");
  EXPECT_EQ(directory.Read("Dx.BAK").size(), 134u);  // the database of the first import
}

// A database and a country file whose texts hold ESC sequences, a bell, C1 bytes and code page
// 437 letters: every subcommand that shows such a text, in each form, writes no control
// character, neither on stdout nor on stderr.
TEST(CalcFileTexts, EverySubcommandWritesNoControlCharacterOfAFile) {
  TempDirectory directory;
  directory.WorkInside();
  directory.Write("Dx.dat", PrefixFileOf({{"W", "United States", "N. America", 40, 75},
                                          {"XE", kHostileCountry, "N. America", 43.7f, 79.4f},
                                          {"\x1b[2J\x9b", "C1 \x9b[1m\x85", "N. Am\x1b]0;x\x07", 43.6f, 79.5f}}));
  directory.Write("Config.dat", "\"40.00 N.\",\"75.00 W.\",\"U\",\"\",\"4\"\r\n");
  directory.Write("cty.dat",
                  "Cap\x1b]0;owned\x07 Verde \x84\x81:  25:  45:  AS:   36.40:  -138.38:    -9.0:  JA\x9b:\n"
                  "    JA,J\x1b[2J(;\n"
                  "Bermuda:  05:  11:  NA:   32.32:    64.73:     4.0:  VP9:\n    VP9;\n");
  directory.Write("log.adi", "<CALL:6>VP9ABC <BAND:3>20m <EOR>\n");
  directory.Write("spots.txt", "DX de W3LPL:  14025.0  JA1ABC  CQ  1234Z\nWWV \xc2\x9b[31m \x9b\x1b[0m\n");
  directory.Write(
      "wwv.txt",
      ":Product: Geophysical Alert Message wwv.txt\n:Issued: 2023 Jun 14 2105 UTC\n"
      "Solar-terrestrial indices for 14 June follow.\nSolar flux 163 and estimated planetary A-index 12.\n");
  const std::string spots = directory.Read("spots.txt");
  const struct {
    std::vector<std::string> arguments;
    std::string input;
  } runs[] = {
      {{"bearing", "@XE", "51.5,.1"}, ""},
      {{"grid", "@XE"}, ""},
      {{"sun", "@XE", "--month", "3"}, ""},
      {{"forecast", "@XE", "51.5,.1", "--flux", "150", "--date", "03-21"}, ""},
      {{"radial", "@XE", "--flux", "150", "--hops", "2", "--date", "03-21"}, ""},
      {{"grayline", "40,75", "--date", "03-21"}, ""},
      {{"grayline-path", "@XE", "51.5,.1", "--date", "03-21", "--days", "2"}, ""},
      {{"map", "--date", "03-21", "--time", "12:00", "--svg", "-", "--path", "@XE", "51.5,.1"}, ""},
      {{"call", "JA1ABC", "VP9ABC"}, ""},
      {{"call", "-"}, "JA1ABC\nJ\x1b[2J\x9b\n"},
      {{"spots", "--flux", "150"}, spots},
      {{"needed", "--log", "log.adi"}, ""},
      {{"import-cty", "--force", "cty.dat", "New.dat"}, ""},
      {{"solar", "-"}, directory.Read("wwv.txt")},
  };
  for (const auto& run : runs) {
    for (const char* form : {"", "--csv", "--json"}) {
      std::vector<std::string> arguments = run.arguments;
      if (*form != '\0') arguments.insert(arguments.begin(), form);
      arguments.insert(arguments.begin(), {"--cty", "cty.dat"});
      const CalcResult result = RunCalcWith(arguments, run.input);
      SCOPED_TRACE(run.arguments[0] + " " + form + ", status " + std::to_string(result.status) + ": " + result.err);
      EXPECT_LE(result.status, 3);
      EXPECT_FALSE(result.out.empty());
      EXPECT_EQ(ControlIn(result.out), "") << result.out;
      EXPECT_EQ(ControlIn(result.err), "");
    }
  }
}
