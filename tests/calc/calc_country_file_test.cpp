// The country file tarvolin-calc reads: --cty, else a cty.dat in the data directory before the
// installed one; its version, a warning when it is old, and files that are no country file.
#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/calc_in_process.h"
#include "support/temp_directory.h"

namespace {

// A newer country file than Debian 12's: 3Y0K (2025) is Bouvet's, where the file of May 2023 has
// no such call and its longest prefix 3Y0 is not Bouvet's.
std::string NewerCountryFile(const std::string& version) {
  return "Bouvet:                   38:  67:  AF:  -54.42:    -3.38:    -1.0:  3Y/b:\n"
         "    =3Y0C,=3Y0J,=3Y0K;\n"
         "Peter 1 Island:           12:  72:  SA:  -68.77:    90.58:     4.0:  3Y/p:\n"
         "    =3Y0X;\n"
         "Canada:                   05:  09:  NA:   44.35:    78.75:     5.0:  VE:\n"
         "    VE,VA" +
         (version.empty() ? "" : ",=" + version) + ";\n";
}

const std::string kConfig = "\"40.00 N.\",\"75.00 W.\",\"U\",\"\",\"4\"\r\n";

CalcResult RunOn(const std::vector<std::string>& arguments, CalendarDate today = {1, 5, 2027}) {
  CalcSession session;
  session.today = today;
  session.dataSources.option = ".";
  session.now = 1799150400;  // 2027-01-05 12:00 UTC
  return RunCalcInProcess(arguments, "", session);
}

TEST(CalcCountryFile, ANamedFileHoldingANewCallDecidesAndItsVersionIsShown) {
  TempDirectory directory;
  directory.WorkInside();
  directory.Write("Config.dat", kConfig);
  directory.Write("newer.dat", NewerCountryFile("VER20260612"));
  const CalcResult text = RunOn({"--cty", directory.Path("newer.dat"), "call", "3Y0K"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("Entity: Bouvet (3YB)\n"), std::string::npos) << text.out;  // as the database stores it
  EXPECT_NE(text.out.find("\nCountry file: " + directory.Path("newer.dat") + " (VER20260612)\n"), std::string::npos)
      << text.out;
  EXPECT_EQ(text.err, "");
  const nlohmann::json json = nlohmann::json::parse(RunOn({"--cty", "newer.dat", "--json", "call", "3Y0K"}).out);
  EXPECT_EQ(json["calls"][0]["prefix"], "3YB");
  EXPECT_EQ(json["calls"][0]["ctyPrefix"], "3Y/b");  // the file's own form, where it is asked for
  EXPECT_EQ(json["calls"][0]["dxcc"], 24);
  EXPECT_EQ(json["countryFile"]["path"], "newer.dat");
  EXPECT_EQ(json["countryFile"]["version"], "20260612");
  if (std::filesystem::exists(kDefaultCtyPath)) {
    // The installed file of May 2023 does not know the call as Bouvet's.
    const CalcResult installed = RunOn({"call", "3Y0K"});
    EXPECT_EQ(installed.out.find("Bouvet"), std::string::npos) << installed.out;
  }
}

TEST(CalcCountryFile, TheDataDirectorysCtyDatComesBeforeTheInstalledOne) {
  TempDirectory directory;
  directory.WorkInside();
  directory.Write("Config.dat", kConfig);
  directory.Write("CTY.DAT", NewerCountryFile("VER20260612"));  // any letter case
  const CalcResult text = RunOn({"call", "3Y0K"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("Entity: Bouvet (3YB)\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Country file: ./CTY.DAT (VER20260612)"), std::string::npos) << text.out;
  const CalcResult version = RunOn({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_NE(version.out.find("\nCountry file: ./CTY.DAT (VER20260612)\n"), std::string::npos) << version.out;
  // --cty still names another, wherever it stands beside --version.
  directory.Write("other.dat", NewerCountryFile(""));
  const CalcResult named = RunOn({"--version", "--cty", "other.dat"});
  EXPECT_NE(named.out.find("\nCountry file: other.dat (no version entry)\n"), std::string::npos) << named.out;
}

TEST(CalcCountryFile, AFileMoreThanTwelveMonthsOldIsSaidOnStderr) {
  TempDirectory directory;
  directory.WorkInside();
  directory.Write("Config.dat", kConfig);
  const struct {
    const char* version;
    CalendarDate today;
    bool warned;
  } cases[] = {
      {"VER20260105", {1, 5, 2027}, false},  // twelve months to the day
      {"VER20260104", {1, 5, 2027}, true},  {"VER20230502", {1, 5, 2027}, true},
      {"VER20261231", {1, 5, 2027}, false}, {"", {1, 5, 2027}, false},  // no date, no claim
  };
  for (const auto& c : cases) {
    directory.Write("cty.dat", NewerCountryFile(c.version));
    const CalcResult result = RunOn({"call", "3Y0K", "VE3ABC"}, c.today);
    ASSERT_EQ(result.status, 0) << result.err;
    if (c.warned) {
      const std::string date = std::string(c.version).substr(3);
      EXPECT_EQ(result.err, "tarvolin-calc: the country file ./cty.dat is of " + date.substr(0, 4) + "-" +
                                date.substr(4, 2) + "-" + date.substr(6) +
                                ", more than 12 months old: a newer cty.dat put in the data directory is used in "
                                "its place\n")
          << c.version;
    } else {
      EXPECT_EQ(result.err, "") << c.version;
    }
  }
}

// Missing, empty, binary or huge: one line, status 2, nothing written, and the installed file
// does not stand in for it.
TEST(CalcCountryFile, AFileThatIsNoCountryFileIsOneLineAndStatusTwo) {
  TempDirectory directory;
  directory.WorkInside();
  directory.Write("Config.dat", kConfig);
  directory.Write("empty.dat", "");
  std::string binary;
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919) % 256);
  directory.Write("binary.dat", binary);
  std::filesystem::resize_file(directory.Path("empty.dat"), 0);
  directory.Write("huge.dat", "");
  std::filesystem::resize_file(directory.Path("huge.dat"), 17u << 20);  // sparse: nothing written
  const struct {
    const char* file;
    const char* says;
  } cases[] = {
      {"missing.dat", "tarvolin-calc: --cty: missing.dat: "},
      {"empty.dat", "tarvolin-calc: --cty: expected a country file, found no entries in empty.dat\n"},
      {"binary.dat", "tarvolin-calc: --cty: expected a country file, found no entries in binary.dat\n"},
      {"huge.dat", "tarvolin-calc: --cty: huge.dat is larger than 16 MiB\n"},
  };
  for (const auto& c : cases) {
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"call", "K1ABC"}, std::vector<std::string>{"bearing", "home", ":K1ABC"}}) {
      std::vector<std::string> arguments = {"--cty", c.file};
      arguments.insert(arguments.end(), command.begin(), command.end());
      const CalcResult result = RunOn(arguments);
      EXPECT_EQ(result.status, 2) << c.file;
      EXPECT_EQ(result.out, "") << c.file;
      EXPECT_EQ(result.err.rfind(c.says, 0), 0u) << result.err;
      EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
  }
}

}  // namespace
