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
