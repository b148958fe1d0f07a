// The full-screen program's command line.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include "tarvolin_version.h"

namespace {

struct LineCase {
  std::vector<std::string> arguments;
  CommandLineOutcome outcome;
  std::string directory;  // --dir as read
  std::string message;    // on kBadUsage
  bool itu = false;       // --model as read
  bool kilometres = false;
};

TEST(CommandLine, ReadsTheOptionsAndNamesWhatItRefuses) {
  using enum CommandLineOutcome;
  const LineCase cases[] = {
      {{}, kRun, "", ""},
      {{"--dir", "/tmp/a b"}, kRun, "/tmp/a b", ""},
      {{"--dir=rel/dir"}, kRun, "rel/dir", ""},
      {{"--dir", "a", "--dir", "b"}, kBadUsage, "", "--dir is given twice"},
      {{"--dir", "-x"}, kRun, "-x", ""},
      {{"--dir", "d", "--"}, kRun, "d", ""},
      {{"--help"}, kHelp, "", ""},
      {{"-h", "--dir", "d"}, kHelp, "d", ""},
      {{"--version"}, kVersion, "", ""},
      {{"--help", "--version"}, kHelp, "", ""},
      {{"--bogus"}, kBadUsage, "", "unknown option \"--bogus\" (see tarvolin --help)"},
      {{"--bogus=1"}, kBadUsage, "", "unknown option \"--bogus\" (see tarvolin --help)"},
      {{"-x"}, kBadUsage, "", "unknown option \"-x\" (see tarvolin --help)"},
      {{"--help", "--bogus"}, kBadUsage, "", "unknown option \"--bogus\" (see tarvolin --help)"},
      {{"Dx.dat"}, kBadUsage, "", "unexpected argument \"Dx.dat\" (see tarvolin --help)"},
      {{"-"}, kBadUsage, "", "unexpected argument \"-\" (see tarvolin --help)"},
      {{"--", "x"}, kBadUsage, "", "unexpected argument \"x\" (see tarvolin --help)"},
      {{"--dir"}, kBadUsage, "", "--dir: expected DIR after it"},
      {{"--dir="}, kBadUsage, "", "--dir: expected a directory, got \"\""},
      {{"--dir", ""}, kBadUsage, "", "--dir: expected a directory, got \"\""},
      {{"--version=2"}, kBadUsage, "", "--version takes no value, got \"2\""},
      {{"--model", "itu", "--km", "--dir", "d"}, kRun, "d", "", true, true},
      {{"--model=itu"}, kRun, "", "", true},
      {{"--model=itu", "--model", "classic"}, kBadUsage, "", "--model is given twice"},
      {{"--model", "classic"}, kRun, "", ""},
      {{"--model="}, kBadUsage, "", "--model: expected classic or itu, got \"\""},
      {{"--model", "ITU"}, kBadUsage, "", "--model: expected classic or itu, got \"ITU\""},
      {{"--power", "100", "--power=50"}, kBadUsage, "", "--power is given twice"},
      {{"-h", "--help", "--version", "--version"}, kHelp, "", ""},
      {{"--kmx"}, kBadUsage, "", "unknown option \"--kmx\" (see tarvolin --help)"},
      {{"--km="}, kBadUsage, "", "--km takes no value, got \"\""},
      {{"--model", "x"}, kBadUsage, "", "--model: expected classic or itu, got \"x\""},
      {{"--model"}, kBadUsage, "", "--model: expected MODEL after it"},
      {{"--km", "--km"}, kBadUsage, "", "--km is given twice"},
      {{"--rotator", "2:localhost:4533", "--rotator=1"}, kBadUsage, "", "--rotator is given twice"},
      {{"--rotator"}, kBadUsage, "", "--rotator: expected MODEL[:DEVICE] after it"},
      {{"--km=1"}, kBadUsage, "", "--km takes no value, got \"1\""},
      {{"--km", "5"}, kBadUsage, "", "--km takes no value, got \"5\""},
      {{"--dir", "d", "5"}, kBadUsage, "", "unexpected argument \"5\" (see tarvolin --help)"},
      {{"--cty", ""}, kBadUsage, "", "--cty: expected a file, got \"\""},
      {{"--rotator-range", "-180:180"}, kRun, "", ""},
      {{"--rotator-range", "90:90"}, kBadUsage, "", "--rotator-range: expected MIN below MAX, got \"90:90\""},
      {{"--rotator-range=0:800"},
       kBadUsage,
       "",
       "--rotator-range: expected limits within -360 ... 720 degrees, got \"0:800\""},
      {{"--cty"}, kBadUsage, "", "--cty: expected FILE after it"},
      {{std::string(1000, 'x')},
       kBadUsage,
       "",
       "unexpected argument \"" + std::string(40, 'x') + "...\" (1000 bytes) (see tarvolin --help)"},
      {{"--model", std::string(1000, 'y')},
       kBadUsage,
       "",
       "--model: expected classic or itu, got \"" + std::string(40, 'y') + "...\" (1000 bytes)"},
  };
  for (const LineCase& c : cases) {
    ProgramOptions options;
    std::string message;
    std::string shown;
    for (const std::string& a : c.arguments) shown += "[" + a + "]";
    EXPECT_EQ(ParseCommandLine(c.arguments, options, message), c.outcome) << shown;
    EXPECT_EQ(message, c.message) << shown;
    if (c.outcome != kBadUsage) {
      EXPECT_EQ(options.dataDirectory, c.directory) << shown;
    }
    if (c.outcome == kRun) {
      EXPECT_EQ(options.ituForecast, c.itu) << shown;
      EXPECT_EQ(options.kilometres, c.kilometres) << shown;
    }
  }
}

TEST(CommandLine, HelpListsEveryOptionTheRuleAndTheExitStatuses) {
  const std::string help = HelpText();
  for (const char* part :
       {"Usage: tarvolin [OPTION]...", "--dir DIR", "--cty FILE", "a cty.dat put there", "--model MODEL", "--km",
        "-h, --help", "--version", "$TARVOLIN_DIR", "(empty counts as unset)",
        "${XDG_DATA_HOME:-~/.local/share}/tarvolin", "starter prefix database", "Config.BAK", "of Tarvolin.lock there",
        "writable by nobody else", "Exit status: 0", "2 for a bad command\nline"}) {
    EXPECT_NE(help.find(part), std::string::npos) << part;
  }
  for (std::size_t start = 0, end; (end = help.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_LT(end - start, 80u) << "fits a terminal: " << help.substr(start, end - start);
  }
  EXPECT_EQ(VersionText(), std::string("tarvolin ") + kProgramVersion + "\n");
}

}  // namespace
