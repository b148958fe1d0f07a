#include "files/config_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "app/apply_config.h"
#include "support/temp_directory.h"

TEST(ParseConfigLine, ReadsTheFiveQuotedFields) {
  Config config;
  const std::string line = "\"5.25 N.\",\"7.50 W.\",\"U\",\"12\",\"4\"\r\n";
  ASSERT_EQ(line.size(), 34u);
  EXPECT_EQ(ParseConfigLine(line, config), 5);
  EXPECT_EQ(config.latitudeText, "5.25 N.");
  EXPECT_EQ(config.longitudeText, "7.50 W.");
  EXPECT_EQ(config.summerTimeRule, "U");
  EXPECT_EQ(config.formFeedCode, "12");
  EXPECT_EQ(config.gridDigits, "4");
}

TEST(ParseConfigLine, FieldForms) {
  struct Case {
    std::string line;
    int fields;
    std::string formFeed;
    std::string grid;
  };
  for (const Case& c : {
           Case{"  \"1\", \"2\",\"E\",\"12,10\",\"6\"", 5, "12,10", "6"},  // blanks skipped, comma inside quotes
           Case{"1 N.,2 W.,N,,6\r\n", 5, "", "6"},                         // unquoted fields, empty field 4
           Case{"\"1\",\"2\",\"U\"\r\n", 3, "", ""},                       // fewer than five fields
           Case{"", 0, "", ""},                                            // empty file
           Case{"\"1\",\"2\",\"U\",\"12", 4, "12", ""},                    // truncated inside a quote
           Case{std::string("\"\xff\x01\",\"\0\",\"U\",\"\",\"4\"", 20), 5, "", "4"},  // binary bytes
       }) {
    Config config;
    EXPECT_EQ(ParseConfigLine(c.line, config), c.fields) << c.line;
    EXPECT_EQ(config.formFeedCode, c.formFeed) << c.line;
    EXPECT_EQ(config.gridDigits, c.grid) << c.line;
  }
}

// An editor's byte-order mark, or NUL bytes before the first quote, once gave a home at 0.00 N.
// without a word: the bytes outside the quoted fields are passed over.
TEST(ParseConfigLine, BytesOutsideTheQuotedFieldsAreIgnored) {
  const std::string line = "\"5.25 S.\",\"7.50 E.\",\"E\",\"12\",\"6\"\r\n";
  for (const std::string& damaged : {
           "\xEF\xBB\xBF" + line,                                                      // UTF-8 byte-order mark
           std::string(3, '\0') + line,                                                // NUL bytes
           std::string("\xEF\xBB\xBF\0 \t", 6) + line,                                 // both, and blanks
           std::string("\"5.25 S.\",\0\"7.50 E.\",x\"E\", \x01\"12\",\"6\"\r\n", 38),  // before later fields
       }) {
    SCOPED_TRACE(testing::PrintToString(damaged));
    Config config;
    EXPECT_EQ(ParseConfigLine(damaged, config), 5);
    const std::vector<std::string> fields = {config.latitudeText, config.longitudeText, config.summerTimeRule,
                                             config.formFeedCode, config.gridDigits};
    EXPECT_EQ(fields, (std::vector<std::string>{"5.25 S.", "7.50 E.", "E", "12", "6"}));

    TempDirectory dir;
    dir.Write("Config.dat", damaged);
    ProgramState state;
    ASSERT_TRUE(ReadConfigFile(dir.Path("Config.dat"), config));
    ApplyConfig(config, state);
    EXPECT_FLOAT_EQ(state.homeLatitude, -5.25f);
    EXPECT_FLOAT_EQ(state.homeLongitude, -7.5f);
  }
}

TEST(ParseConfigLine, KeepsAtMost255Characters) {
  Config config;
  ParseConfigLine("\"" + std::string(400, '7') + "\",\"x\"", config);
  EXPECT_EQ(config.latitudeText.size(), 255u);
  EXPECT_EQ(config.longitudeText, "x");
}

TEST(CoordinateFromText, SignFromTheHemisphereLetter) {
  struct Case {
    const char* text;
    char negative;
    float degrees;
  };
  for (const Case c : {Case{"5.50 S.", 'S', -5.5f}, Case{"5.50 N.", 'S', 5.5f}, Case{"7.25 E.", 'E', -7.25f},
                       Case{"7.25 W.", 'E', 7.25f}, Case{".50 N.", 'S', 0.5f}, Case{"3.90 S.", 'S', -3.9f},
                       Case{"N.", 'S', 0.0f}, Case{"", 'E', 0.0f}, Case{"12.5.3 E.", 'E', -12.5f}}) {
    EXPECT_EQ(CoordinateFromText(c.text, c.negative), c.degrees) << c.text;
  }
}

TEST(ApplyConfig, DerivesTheStartUpValues) {
  ProgramState state;
  ApplyConfig(Config{"5.50 S.", "7.25 E.", "E", " 12 ", "6"}, state);
  EXPECT_EQ(state.homeLatitude, -5.5f);
  EXPECT_EQ(state.homeLongitude, -7.25f);
  EXPECT_EQ(state.summerTimeRule, "E");
  EXPECT_TRUE(state.printerAvailable);
  EXPECT_EQ(state.pageBreak, "\f");
  EXPECT_TRUE(state.sixDigitGrid);

  ApplyConfig(Config{"1 N.", "2 W.", "U", "", "4"}, state);
  EXPECT_FALSE(state.printerAvailable);
  EXPECT_EQ(state.pageBreak, "");
  EXPECT_FALSE(state.sixDigitGrid);
}

// A 50-digit latitude once made the home infinite, and every bearing and distance from it NaN.
TEST(ApplyConfig, AHomeOffTheGlobeCountsAsZero) {
  ProgramState state;
  const std::string fifty(50, '9');
  for (const auto& [latitude, longitude] :
       {std::pair{fifty + " N.", fifty + " E."}, std::pair{std::string("90.01 S."), std::string("180.01 W.")}}) {
    ApplyConfig(Config{latitude, longitude, "U", "", "4"}, state);
    EXPECT_EQ(state.homeLatitude, 0.0f) << latitude;
    EXPECT_EQ(state.homeLongitude, 0.0f) << longitude;
  }
  ApplyConfig(Config{"90.00 S.", "180.00 E.", "U", "", "4"}, state);
  EXPECT_EQ(state.homeLatitude, -90.0f);
  EXPECT_EQ(state.homeLongitude, -180.0f);
}

TEST(PageBreakFromCode, RoundsHalvesToEvenAndDropsImpossibleCodes) {
  EXPECT_EQ(PageBreakFromCode("12"), "\f");
  EXPECT_EQ(PageBreakFromCode("12.5"), "\f");
  EXPECT_EQ(PageBreakFromCode("13.5"), "\x0e");
  EXPECT_EQ(PageBreakFromCode("12,10"), "\f\n");
  EXPECT_EQ(PageBreakFromCode("-3"), "");
  EXPECT_EQ(PageBreakFromCode("99999"), "");
  EXPECT_EQ(PageBreakFromCode("256"), "");
  EXPECT_EQ(PageBreakFromCode("255"), "\xff");
}

namespace {
// Bytes this process has read from files so far.
long long BytesReadByThisProcess() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return -1;
}
}  // namespace

// A "Config.dat" of 1 GiB (sparse) behind its line: only the start is read.
TEST(ReadConfigFile, ReadsOnlyTheStartOfAHugeFile) {
  TempDirectory dir;
  dir.Write("Config.dat", "\"5.25 N.\",\"7.50 W.\",\"U\",\"12\",\"4\"\r\n");
  ASSERT_EQ(truncate(dir.Path("Config.dat").c_str(), off_t{1} << 30), 0);
  const long long before = BytesReadByThisProcess();
  ASSERT_GE(before, 0);
  Config config;
  ASSERT_TRUE(ReadConfigFile(dir.Path("Config.dat"), config));
  EXPECT_LT(BytesReadByThisProcess() - before, 64 << 10);
  EXPECT_EQ(config.latitudeText, "5.25 N.");
  EXPECT_EQ(config.gridDigits, "4");
}
