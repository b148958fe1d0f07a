// Band slots: needed --slots writes the entities of a log by band and mode group, and spots
// --needed marks what a spot would add (N, B, M); the DXCC numbers beside them. The fixture is
// small enough to check by hand.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "logbook/band_slots.h"
#include "support/calc_in_process.h"

namespace {

const std::string kCountryFile =
    "Fiji:                     32:  56:  OC:  -17.78:  -177.92:   -12.0:  3D2:\n"
    "    3D2;\n"
    "England:                  14:  27:  EU:   52.77:     1.47:     0.0:  G:\n"
    "    G,M;\n"
    "Japan:                    25:  45:  AS:   36.40:  -138.38:    -9.0:  JA:\n"
    "    JA;\n"
    "Bermuda:                  05:  11:  NA:   32.32:    64.73:     4.0:  VP9:\n"
    "    VP9;\n";

const std::string kConfig = "\"40.00 N.\",\"75.00 W.\",\"U\",\"\",\"4\"\r\n";

// Fiji: 20 m CW confirmed, 20 m FT8, 40 m SSB. England: 40 m CW confirmed by LoTW (by its
// frequency), 2 m SSB (beyond the matrix). Japan: 20 m without a mode. Bermuda: never.
const std::string kLog =
    "Made by hand <EOH>\n"
    "<CALL:5>3D2AG <BAND:3>20m <MODE:2>CW <QSL_RCVD:1>Y <EOR>\n"
    "<CALL:5>3D2AG <BAND:3>20M <MODE:4>MFSK <SUBMODE:3>FT8 <EOR>\n"
    "<CALL:5>3D2XX <BAND:3>40m <MODE:3>SSB <QSL_RCVD:1>N <EOR>\n"
    "<CALL:5>G4XYZ <FREQ:5>7.010 <MODE:2>cw <LOTW_QSL_RCVD:1>Y <EOR>\n"
    "<CALL:5>G4XYZ <BAND:2>2m <MODE:3>SSB <EOR>\n"
    "<CALL:6>JA1ABC <BAND:3>20m <EOR>\n";

struct SlotFiles : CountryAndHomeFiles {
  SlotFiles() : CountryAndHomeFiles(kCountryFile, kConfig) { directory.Write("log.adi", kLog); }
  std::string Log() const { return directory.Path("log.adi"); }
};

TEST(CalcBandSlots, TheMatrixOfASmallLog) {
  const SlotFiles files;
  const CalcResult text = RunCalcWith(files.With({"needed", "--log", files.Log(), "--slots"}));
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out,
            "3 entities worked; each band CW, phone, digital: C confirmed, W worked, - not\n"
            "\n"
            "Prefix 160m  80m  60m  40m  30m  20m  17m  15m  12m  10m   6m  Entity\n"
            "3D2     ---  ---  ---  -W-  ---  C-W  ---  ---  ---  ---  ---  Fiji\n"
            "G       ---  ---  ---  C--  ---  ---  ---  ---  ---  ---  ---  England\n"
            "JA      ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  Japan\n");
  EXPECT_EQ(text.err, "tarvolin-calc: " + files.Log() + ": 6 records read, 6 used, 0 skipped\n");

  const CalcResult csv = RunCalcWith(files.With({"--csv", "needed", "--log", files.Log(), "--slots"}));
  std::istringstream lines(csv.out);
  std::string header, fiji;
  std::getline(lines, header);
  std::getline(lines, fiji);
  EXPECT_EQ(header.substr(0, 60), "prefix,entity,dxcc,160m_cw,160m_phone,160m_digital,80m_cw,80");
  // 160, 80, 60 m empty; 40 m phone worked; 30 m empty; 20 m CW confirmed, digital worked; 17 ... 6 m empty.
  EXPECT_EQ(fiji,
            "3D2,Fiji,176," + std::string(10, ',') + "worked,,,,,confirmed,,worked" + std::string(15, ',') + "\r");

  const nlohmann::json json =
      nlohmann::json::parse(RunCalcWith(files.With({"--json", "needed", "--log", files.Log(), "--slots"})).out);
  ASSERT_EQ(json["entities"].size(), 3u);
  const nlohmann::json& england = json["entities"][1];
  EXPECT_EQ(england["prefix"], "G");
  EXPECT_EQ(england["dxcc"], 223);
  EXPECT_EQ(england["slots"]["40m"]["cw"], "confirmed");
  EXPECT_TRUE(england["slots"]["40m"]["phone"].is_null());
  EXPECT_TRUE(england["slots"]["20m"]["cw"].is_null());

  // With --confirmed only the confirmed contacts count: Japan and Fiji's unconfirmed slots go.
  const CalcResult confirmed = RunCalcWith(files.With({"needed", "--log", files.Log(), "--slots", "--confirmed"}));
  EXPECT_NE(confirmed.out.find("3D2     ---  ---  ---  ---  ---  C--  ---"), std::string::npos) << confirmed.out;
  EXPECT_EQ(confirmed.out.find("Japan"), std::string::npos) << confirmed.out;
}

// Each spot against the log: a new entity (N), a new band of a worked entity (B), a new mode
// group on a worked band (M), or nothing new.
TEST(CalcBandSlots, SpotsAreMarkedNewEntityBandOrMode) {
  const SlotFiles files;
  const std::string spots =
      "DX de W3LPL:     14025.0  3D2AG        CQ                      1200Z\n"   // 20 m CW: worked
      "DX de W3LPL:     14205.0  3D2AG        up 5                    1201Z\n"   // 20 m phone: M
      "DX de W3LPL:     14074.0  3D2AG        FT8 -12dB               1202Z\n"   // 20 m digital: worked
      "DX de W3LPL:     21025.0  3D2AG        CW                      1203Z\n"   // 15 m: B
      "DX de W3LPL:      7030.0  G4XYZ        cq                      1204Z\n"   // 40 m CW: worked
      "DX de W3LPL:      7030.0  G4XYZ        SSB split               1205Z\n"   // a mode word decides: M
      "DX de W3LPL:     14030.0  JA1ABC       tnx                     1206Z\n"   // 20 m, no mode logged: M
      "DX de W3LPL:    144300.0  G4XYZ        es                      1207Z\n"   // 2 m, beyond the matrix
      "DX de W3LPL:     14025.0  VP9ABC       cq                      1208Z\n";  // N
  const CalcResult csv = RunCalcWith(files.With({"--csv", "spots", "--flux", "150", "--needed", files.Log()}), spots);
  ASSERT_EQ(csv.status, 0) << csv.err;
  std::istringstream lines(csv.out);
  std::string line;
  std::getline(lines, line);
  const std::string header = line;
  const auto column = [&](const std::string& name) {
    std::size_t index = 0;
    for (std::size_t at = 0; at < header.find(name + ","); ++at) index += header[at] == ',';
    return index;
  };
  const auto field = [](const std::string& row, std::size_t index) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) start = row.find(',', start) + 1;
    return row.substr(start, row.find(',', start) - start);
  };
  std::vector<std::string> marks, dxcc;
  while (std::getline(lines, line)) {
    marks.push_back(field(line, column("new")));
    dxcc.push_back(field(line, column("dxcc")));
  }
  EXPECT_EQ(marks, (std::vector<std::string>{"", "M", "", "B", "", "M", "M", "", "N"}));
  EXPECT_EQ(dxcc, (std::vector<std::string>{"176", "176", "176", "176", "223", "223", "339", "223", "64"}));

  const CalcResult text = RunCalcWith(files.With({"spots", "--flux", "150", "--needed", files.Log()}), spots);
  std::istringstream textLines(text.out);
  std::vector<std::string> ends;
  while (std::getline(textLines, line)) ends.push_back(line.substr(line.find(')') + 1, 9));
  EXPECT_EQ(ends[0], "  worked ");
  EXPECT_EQ(ends[1], "  M  up 5");
  EXPECT_EQ(ends[3], "  B  CW");
  EXPECT_EQ(ends[8], "  N  cq");

  const CalcResult json = RunCalcWith(files.With({"--json", "spots", "--flux", "150", "--needed", files.Log()}), spots);
  std::istringstream jsonLines(json.out);
  std::getline(jsonLines, line);
  const nlohmann::json first = nlohmann::json::parse(line);
  EXPECT_TRUE(first["new"].is_null());
  EXPECT_EQ(first["dxcc"], 176);
  EXPECT_EQ(first["localTime"], "00:00");  // Fiji at 12:00 UTC, UTC+12
  EXPECT_EQ(first["utcOffset"], 12);
}

TEST(BandSlots, TheModeGroupOfALoggedModeAndOfASpot) {
  EXPECT_EQ(ModeGroupOfMode("cw"), ModeGroup::kCw);
  for (const char* phone : {"SSB", "usb", "AM", "FM", "DIGITALVOICE"})
    EXPECT_EQ(ModeGroupOfMode(phone), ModeGroup::kPhone);
  for (const char* digital : {"FT8", "MFSK", "RTTY", "PSK", "JT65", "OLIVIA"})
    EXPECT_EQ(ModeGroupOfMode(digital), ModeGroup::kDigital);
  EXPECT_EQ(ModeGroupOfMode(""), std::nullopt);
  const struct {
    const char* comment;
    double khz;
    std::optional<ModeGroup> group;
  } spots[] = {
      {"", 14025, ModeGroup::kCw},         {"", 14074.5, ModeGroup::kDigital}, {"", 14205, ModeGroup::kPhone},
      {"", 3573, ModeGroup::kDigital},     {"", 3790, ModeGroup::kPhone},      {"", 10136.2, ModeGroup::kDigital},
      {"", 10120, ModeGroup::kCw},         {"CW up 1", 14205, ModeGroup::kCw}, {"tnx ft8", 14025, ModeGroup::kDigital},
      {"LSB 59", 7030, ModeGroup::kPhone}, {"SSBX", 7030, ModeGroup::kCw},     {"", 144300, std::nullopt},
      {"", 50313.5, ModeGroup::kDigital},  {"", 50150, ModeGroup::kPhone},     {"", 28500, ModeGroup::kPhone},
  };
  for (const auto& c : spots) EXPECT_EQ(ModeGroupOfSpot(c.comment, c.khz), c.group) << c.comment << " " << c.khz;
}

}  // namespace
