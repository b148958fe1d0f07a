// tarvolin-calc over the database of damaged and edge entries, each entry as the place of every
// subcommand in every output form: no garbled number, no NaN in CSV or JSON, "---" for every
// figure of a damaged position and none for a valid one; maps refuse a damaged centre or path
// end and leave damaged entries out; nothing on stderr holds a control character.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/calc_in_process.h"
#include "support/hostile_database.h"
#include "support/temp_directory.h"

namespace {

using Arguments = std::vector<std::string>;

struct Command {
  const char* name;
  Arguments (*arguments)(const std::string& place);
  std::vector<std::string> damagedShows;  // in the text form, for a damaged position
};

const Command kCommands[] = {
    {"bearing",
     [](const std::string& p) {
       return Arguments{"bearing", "40,75", p};
     },
     {"S/P Bearing =  --- Degrees"}},
    {"grid",
     [](const std::string& p) {
       return Arguments{"grid", p};
     },
     {"is in Grid ---"}},
    {"sun",
     [](const std::string& p) {
       return Arguments{"sun", p, "--month", "12"};
     },
     {"Dec  1    --:--:--      --:--:--"}},
    {"forecast",
     [](const std::string& p) { return Arguments{"forecast", "40,75", p, "--flux", "150", "--date", "12-20"}; },
     {"Distance =    --- Statute Miles", "Path Length is --- hops"}},
    {"long forecast",
     [](const std::string& p) {
       return Arguments{"forecast", p, "40,75", "--flux", "150", "--date", "12-20", "--long"};
     },
     {"00:00    ---    ---"}},
    {"radial",
     [](const std::string& p) {
       return Arguments{"radial", p, "--flux", "150", "--hops", "2", "--date", "12-20", "--hour", "16"};
     },
     {"0       ---   ---"}},
    {"itu forecast",
     [](const std::string& p) {
       return Arguments{"forecast", "40,75", p, "--flux", "150", "--date", "12-20", "--model", "itu"};
     },
     {"Distance =    --- Statute Miles", "Path Length is --- hops"}},
    {"itu radial",
     [](const std::string& p) {
       return Arguments{"radial", p,       "--flux", "150", "--hops",  "2",
                        "--date", "12-20", "--hour", "16",  "--model", "itu"};
     },
     {"0       ---   ---"}},
    {"grayline",
     [](const std::string& p) {
       return Arguments{"grayline", p, "--date", "12-20"};
     },
     {"is --:--:-- UTC"}},
    {"grayline sunset",
     [](const std::string& p) {
       return Arguments{"grayline", p, "--date", "12-20", "--sunset"};
     },
     {"is --:--:-- UTC"}},
};

// A directory holding the database and a home at 40 N, 75 W; the commands run inside it.
class CalcDamaged : public ::testing::Test {
 protected:
  CalcDamaged() {
    directory.WorkInside();
    directory.Write("Dx.dat", HostileDatabaseBytes());
    directory.Write("Config.dat", "\"40.00 N.\",\"75.00 W.\",\"U\",\"\",\"4\"\r\n");
  }
  TempDirectory directory;
};

// Every character of a diagnostic line: no C0 control but the line end, no C1 control.
void ExpectNoControlCharacter(const std::string& err) {
  for (std::size_t i = 0; i < err.size(); ++i) {
    const auto c = static_cast<unsigned char>(err[i]);
    EXPECT_FALSE((c < 0x20 && c != '\n') || c == 0x7F) << err;
    const bool c1 = c == 0xC2 && i + 1 < err.size() && static_cast<unsigned char>(err[i + 1]) <= 0x9F;
    EXPECT_FALSE(c1) << err;
    const bool loneByte = c >= 0x80 && c <= 0x9F && (i == 0 || static_cast<unsigned char>(err[i - 1]) < 0xC2);
    EXPECT_FALSE(loneByte) << err;
  }
}

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(CalcDamaged, EverySubcommandWithEachEntryInEachForm) {
  for (const Command& command : kCommands) {
    for (const HostileEntry& entry : HostileEntries()) {
      for (const char* form : {"", "--csv", "--json"}) {
        SCOPED_TRACE(std::string(command.name) + " " + form + " @" + entry.prefix);
        Arguments arguments = command.arguments("@" + entry.prefix);
        if (*form != '\0') arguments.insert(arguments.begin(), form);
        const CalcResult result = RunCalcWith(arguments);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(GarbageIn(result.out), "") << result.out;
        if (std::string(form) == "--json") {
          EXPECT_TRUE(nlohmann::json::accept(result.out)) << result.out;
        } else if (*form == '\0') {
          if (entry.damagedPosition) {
            for (const std::string& shown : command.damagedShows) EXPECT_TRUE(Holds(result.out, shown)) << result.out;
            EXPECT_FALSE(Holds(result.out, "24 Hr")) << result.out;
          } else {
            EXPECT_FALSE(Holds(result.out, "---") || Holds(result.out, "--:--")) << result.out;
          }
        }
        // The gray-line lists never hold a damaged entry, whatever the place.
        if (std::string(command.name).starts_with("grayline")) {
          for (const HostileEntry& other : HostileEntries()) {
            if (other.damagedPosition && other.prefix != entry.prefix) {
              EXPECT_FALSE(Holds(result.out, other.prefix)) << result.out;
            }
          }
        }
      }
    }
  }
}

// A figure that cannot be computed is an empty CSV field and a JSON null; its text column holds
// what the text form shows.
TEST_F(CalcDamaged, FiguresOfADamagedPositionAreEmptyInCsvAndNullInJson) {
  const CalcResult csv = RunCalcWith({"--csv", "forecast", "40,75", "@QOF", "--flux", "150", "--date", "12-20"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  std::istringstream rows(csv.out);
  std::string row;
  std::getline(rows, row);
  EXPECT_EQ(row, "hour,muf,fot,muf_text,fot_text,model\r");
  std::getline(rows, row);
  EXPECT_EQ(row, "0,,,  ---,  ---,classic\r");

  const CalcResult forecast = RunCalcWith({"--json", "forecast", "40,75", "@QLA", "--flux", "150", "--date", "12-20"});
  ASSERT_EQ(forecast.status, 0) << forecast.err;
  const nlohmann::json path = nlohmann::json::parse(forecast.out);
  EXPECT_TRUE(path["hopCount"].is_null());
  EXPECT_TRUE(path["miles"].is_null());
  EXPECT_EQ(path["hours"][0]["mufText"], "  ---");

  const CalcResult json = RunCalcWith({"--json", "sun", "@QNA", "--month", "12"});
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json document = nlohmann::json::parse(json.out);
  EXPECT_TRUE(document["place"]["latitude"].is_null());
  EXPECT_EQ(document["place"]["latitudeText"], "---");
  EXPECT_EQ(document["place"]["longitudeText"], "75.00 W.");
  EXPECT_TRUE(document["days"][0]["sunrise"].is_null());
  EXPECT_TRUE(document["days"][0]["outcome"].is_null());
  EXPECT_EQ(document["days"][0]["line"], "Dec  1    --:--:--      --:--:--");
}

// A map is refused with one line and status 2 when its centre or a path end is damaged; a
// valid one is drawn, and no coordinate of the document is "nan".
TEST_F(CalcDamaged, MapsRefuseADamagedCentreOrPathEnd) {
  for (const HostileEntry& entry : HostileEntries()) {
    const std::string place = "@" + entry.prefix;
    const Arguments maps[] = {
        {"map", "--path", "40,75", place, "--svg", "path.svg"},
        {"map", "--azimuthal", place, "--svg", "disc.svg"},
    };
    for (const Arguments& base : maps) {
      SCOPED_TRACE(base[1] + " " + place);
      Arguments arguments = base;
      arguments.insert(arguments.end(), {"--width", "200", "--pictures", "none", "--date", "12-20", "--time", "16:00"});
      const std::string svgPath = base.back();
      std::filesystem::remove(svgPath);
      const CalcResult result = RunCalcWith(arguments);
      if (entry.damagedPosition) {
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_TRUE(Holds(result.err, "expected a place on the globe, got \"" + place + "\"")) << result.err;
        EXPECT_FALSE(std::filesystem::exists(svgPath));
      } else {
        ASSERT_EQ(result.status, 0) << result.err;
        std::string svg = directory.Read(svgPath);
        svg = std::regex_replace(svg, std::regex("href=\"[^\"]*\""), "");  // the picture's base64
        EXPECT_FALSE(std::regex_search(svg, std::regex("nan|inf", std::regex::icase)));
        EXPECT_FALSE(std::regex_search(svg, std::regex("[0-9]{12}")));  // no giant number cut to its digits
      }
      ExpectNoControlCharacter(result.err);
    }
  }
}

// --entries marks the entries whose position is on the globe, and only those.
TEST_F(CalcDamaged, MapEntriesLeaveDamagedPositionsOut) {
  std::set<std::string> valid;
  for (const HostileEntry& entry : HostileEntries()) {
    if (!entry.damagedPosition) valid.insert(entry.prefix);
  }
  const CalcResult result = RunCalcWith({"--csv", "map", "--azimuthal", "40,75", "--entries", "--svg", "disc.svg",
                                         "--width", "200", "--pictures", "none", "--date", "12-20", "--time", "16:00"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(GarbageIn(result.out), "");
  std::istringstream rows(result.out);
  std::string row;
  std::getline(rows, row);
  std::set<std::string> marked;
  while (std::getline(rows, row)) marked.insert(row.substr(0, row.find(',')));
  EXPECT_EQ(marked, valid);
}

// Texts from the command line, stdin, cty.dat and Config.dat reach stderr without their C0 and
// C1 controls, in UTF-8 and as lone bytes.
TEST_F(CalcDamaged, StandardErrorHoldsNoControlCharacter) {
  const std::string controls = "\x1b[2J\x07\x08\xc2\x9b\x9b\xc2\x85\x85";
  directory.Write("cty.dat", "Japan:  25:  45:  AS:   36.40:  -138.38:    -9.0:  JA:\n    JA,J" + controls + "(;\n");
  directory.Write("bad.dat", "\"4" + controls + "0\",\"75" + controls + "\",\"U\",\"\",\"4\"\r\n");
  directory.Write("off.dat", "\"95" + controls + "\",\"75\",\"U\",\"\",\"4\"\r\n");
  const struct {
    Arguments arguments;
    std::string input;
  } cases[] = {
      {{"--cty", "cty.dat", "call", "JA1ABC"}, ""},
      {{"--cty", "cty.dat", "call", "-"}, "JA1ABC\nJA" + controls + "1\n"},
      {{"--db", "missing" + controls, "bearing", "40,75", "@QZE"}, ""},
      {{"bearing", "40,75", "@Q" + controls}, ""},
      {{"--config", "off.dat", "bearing", "home", "0,0"}, ""},
      {{"--config", "bad.dat", "map", "--azimuthal", "--svg", "x.svg", "--pictures", "none" + controls}, ""},
      {{"grid" + controls}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    const CalcResult result = RunCalcWith(c.arguments, c.input);
    EXPECT_NE(result.err, "");
    ExpectNoControlCharacter(result.err);
  }
}

}  // namespace
