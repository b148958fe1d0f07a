// Reading ADIF logs as loggers write them, and what is made of damaged ones.
#include "logbook/adif_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "logbook/worked_entities.h"

namespace {

// A small log as a logger writes it: a header, tags in both cases, a field whose length counts
// more than its text, a type indicator, and a record without DXCC.
const char kLog[] =
    "Log of W1AW, made by a logger\r\n"
    "<ADIF_VER:5>3.1.0 <PROGRAMID:6>Logger\r\n"
    "<EOH>\r\n"
    "<call:6>JA1ABC <band:3>20m <mode:2>CW <qsl_rcvd:1>Y <eor>\r\n"
    "<CALL:10>VP2EAA<BAND:3>40m <MODE:3>FT8 <EOR>\r\n"
    "<CALL:6>DL1XYZ <FREQ:6:N>21.074 <DXCC:3>230 <Lotw_Qsl_Rcvd:1>Y <EOR>\r\n";

std::string ValueOf(const AdifRecord& record, const char* name) {
  const std::string_view* value = AdifFieldNamed(record, name);
  return value == nullptr ? "(none)" : std::string(*value);
}

TEST(AdifReader, ReadsALogAsLoggersWriteIt) {
  const AdifReading reading = ReadAdif(kLog);
  ASSERT_EQ(reading.records.size(), 3u);
  EXPECT_TRUE(reading.skipped.empty());
  EXPECT_EQ(ValueOf(reading.records[0], "CALL"), "JA1ABC");
  EXPECT_EQ(ValueOf(reading.records[0], "QSL_RCVD"), "Y");
  EXPECT_EQ(ValueOf(reading.records[1], "CALL"), "VP2EAA");  // the length ran into <BAND:3>
  EXPECT_EQ(ValueOf(reading.records[1], "BAND"), "40m");
  EXPECT_EQ(ValueOf(reading.records[2], "FREQ"), "21.074");
  EXPECT_EQ(ValueOf(reading.records[2], "DXCC"), "230");
  EXPECT_EQ(ValueOf(reading.records[2], "PROGRAMID"), "(none)");  // header fields stay in the header
  // Without a header the first tag starts the records; data is exactly its length.
  const AdifReading bare = ReadAdif("<CALL:4>K1ABCD<BAND:2>2m<EOR>");
  ASSERT_EQ(bare.records.size(), 1u);
  EXPECT_EQ(ValueOf(bare.records[0], "CALL"), "K1AB");
  EXPECT_EQ(ValueOf(bare.records[0], "BAND"), "2m");
}

TEST(AdifReader, DamagedRecordsAreCountedWithTheReasonAndTheRestIsRead) {
  const std::string junk("\x00\xff<\x01<<>", 7);
  const std::string log = "<CALL:5>K1ABC<EOR>" + junk +
                          "<CALL:x>K2ABC<EOR>"
                          "<CALL:5>K3ABC<BAND:3>20m<EOR>"
                          "<CALL:5>K4ABC<CALL:5>K5ABC<EOR>"
                          "<CALL:5>K6ABC<NAME:900>cut short";
  const AdifReading reading = ReadAdif(log);  // its views point into the log
  ASSERT_EQ(reading.records.size(), 3u);
  EXPECT_EQ(ValueOf(reading.records[0], "CALL"), "K1ABC");
  EXPECT_EQ(ValueOf(reading.records[1], "CALL"), "K3ABC");
  EXPECT_EQ(AdifFieldCount(reading.records[2], "CALL"), 2);
  ASSERT_EQ(reading.skipped.size(), 2u);
  EXPECT_EQ(reading.skipped[0].reason, "a broken length in <CALL:...>");
  EXPECT_EQ(reading.skipped[1].reason, "the length of <NAME> runs past the end of the file");
  const AdifReading unended = ReadAdif("<CALL:5>K1ABC<EOR><CALL:5>K2ABC");
  EXPECT_EQ(unended.records.size(), 1u);
  ASSERT_EQ(unended.skipped.size(), 1u);
  EXPECT_EQ(unended.skipped[0].reason, "no <EOR> at the end of the file");
}

// The fastest of three readings of the text, in seconds.
double FastestReading(const std::string& text, std::size_t& skipped) {
  double fastest = 1e9;
  for (int run = 0; run < 3; ++run) {
    const auto start = std::chrono::steady_clock::now();
    skipped = ReadAdif(text).skipped.size();
    fastest = std::min(fastest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return fastest;
}

// Broken specifiers without any ">" after them once made each one search the rest of the
// file: four times the file took sixteen times as long (1.6 million of them, 49 s). The time
// now grows with the file: 10 MB against 2.5 MB, allowed up to ten times as long.
TEST(AdifReader, TimeGrowsWithTheFileNotItsSquare) {
  const struct {
    const char* shape;
    std::string start;
    std::string repeated;
  } shapes[] = {
      {"after a text that is no header", "x", "<A:x"},
      {"inside a header", "x<H:5>", "<A:x"},
      {"inside a field's data", "<CALL:99999999>", "<A:x"},
  };
  for (const auto& shape : shapes) {
    std::string quarter = shape.start;
    while (quarter.size() < 2500000) quarter += shape.repeated;
    std::string whole = shape.start;
    while (whole.size() < 10000000) whole += shape.repeated;
    std::size_t skippedInQuarter = 0;
    std::size_t skippedInWhole = 0;
    const double quarterTime = FastestReading(quarter, skippedInQuarter);
    const double wholeTime = FastestReading(whole, skippedInWhole);
    EXPECT_EQ(skippedInQuarter, skippedInWhole) << shape.shape;
    EXPECT_LT(wholeTime, 10 * quarterTime + 0.01) << shape.shape << ": " << quarterTime << " s, then " << wholeTime;
  }
}

// A country file of four entities, one of them a WAE-only part of another.
CallTable SmallTable() {
  CallTable table;
  std::vector<std::string> warnings;
  BuildCallTable(
      "Japan:                    25:  45:  AS:   36.40:  -138.38:    -9.0:  JA:\n    JA,JE;\n"
      "Anguilla:                 08:  11:  NA:   18.23:    63.00:     4.0:  VP2E:\n    VP2E;\n"
      "Fed. Rep. of Germany:     14:  28:  EU:   51.00:   -10.00:    -1.0:  DL:\n    DL,DJ;\n"
      "Italy:                    15:  28:  EU:   42.82:   -12.58:    -1.0:  I:\n    I;\n"
      "Sicily:                   15:  28:  EU:   37.50:   -14.00:    -1.0:  *IT9:\n    IT9;\n",
      table, warnings);
  EXPECT_TRUE(warnings.empty());
  return table;
}

std::vector<bool> Worked(const std::string& log, const LogChoice& choice, std::string* line = nullptr) {
  const LogSummary summary = SummariseLog(ReadAdif(log), SmallTable(), choice);
  if (line != nullptr) *line = LogSummaryLine(summary);
  return summary.worked;
}

TEST(WorkedEntities, TheDxccFieldDecidesAndTheCallOnlyWithoutIt) {
  std::string line;
  // DL1XYZ's record says DXCC 248 (Italy); IT9ABC with 248 is Sicily, Italy's WAE-only part.
  EXPECT_EQ(Worked("<CALL:6>DL1XYZ<DXCC:3>248<EOR><CALL:6>IT9ABC<DXCC:3>248<EOR><CALL:4>JA1X<EOR>"
                   "<CALL:5>Q1ABC<EOR><DXCC:3>999<EOR><NAME:3>Bob<EOR>",
                   {}, &line),
            (std::vector<bool>{true, false, false, true, true}));
  EXPECT_EQ(line,
            "6 records read, 3 used, 3 skipped: 1 a call of no entity in the country file, 1 a DXCC number the "
            "country file does not have, 1 no CALL and no DXCC");
}

TEST(WorkedEntities, BandModeAndConfirmationChooseTheContactsThatCount) {
  struct Case {
    const char* name;
    LogChoice choice;
    std::vector<bool> worked;
  };
  const Case cases[] = {
      {"every contact", {}, {true, true, true, false, false}},
      {"20m", {{BandNamed("20m")}, {}, false}, {true, false, false, false, false}},
      {"15m by FREQ", {{BandNamed("15m")}, {}, false}, {false, false, true, false, false}},
      {"FT8", {{}, {"FT8"}, false}, {false, true, false, false, false}},
      {"confirmed", {{}, {}, true}, {true, false, true, false, false}},
      {"40m confirmed", {{BandNamed("40m")}, {}, true}, {false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Worked(kLog, c.choice), c.worked);
  }
}

}  // namespace
