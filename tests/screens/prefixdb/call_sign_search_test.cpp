// A call sign typed at the prefix search of the Grid Locator and of the location chooser.
#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

#include "geo/angles.h"
#include "screens/common/location_chooser.h"
#include "screens/geo/grid_locator.h"
#include "support/dialog_fixture.h"
#include "support/screen_text.h"
#include "support/small_country_file.h"
#include "ui/field_editor.h"
#include "ui/keys.h"

namespace {

const std::string kDown = ExtendedKeyText(kScanDown);
const std::vector<std::string> kPickPrefix = {kDown, kEnterKey};  // " Prefix " is the second way
constexpr int kMessageRow = 10;
constexpr int kAnswerRow = 10;

// The search window's message at key read n.
std::string MessageAt(const DialogFixture& f, std::size_t n) {
  return Trim(ScreenText(f.session.platform.KeyScreens().at(n), kMessageRow, kMessageRow, 21, 59));
}

// Keys read before the first answer of the search: the way picked, the typed text and Enter.
std::size_t FirstAnswerKey(const std::string& typed) { return kPickPrefix.size() + typed.size() + 1; }

class CallSignSearchTest : public ::testing::Test {
 protected:
  CallSignSearchTest() { FillCallSignTable(); }
  ~CallSignSearchTest() override { ThePrefixTable() = PrefixTable{}; }
};

struct CallCase {
  std::string typed;
  std::string offered;  // the match shown, or "Prefix Not Found"
  float latitude;       // of the entry offered, degrees
  float longitude;
  std::string gridAnswer;  // the Grid Locator's answer after Enter at the match
};

const CallCase kCalls[] = {
    {"VP2EAA", "Anguilla (VP2E)", 18.23f, 63, "18.23 N., 63.00 W. is in Grid FK88"},
    {"K1ABC/VP9", "Bermuda (VP9)", 32.32f, 64.73f, "32.32 N., 64.73 W. is in Grid FM72"},
    {"VP9/K1ABC", "Bermuda (VP9)", 32.32f, 64.73f, "32.32 N., 64.73 W. is in Grid FM72"},
    {"W1ABC/4", "United States (K)", 37.53f, 91.67f, "37.53 N., 91.67 W. is in Grid EM47"},
    {"3D2AG", "Fiji (3D2)", -17.78f, -177.92f, "17.78 S., 177.92 E. is in Grid RH82"},
    {"vp2eaa", "Anguilla (VP2E)", 18.23f, 63, "18.23 N., 63.00 W. is in Grid FK88"},
    // Montserrat is not in the database; VP2 begins its call
    {"VP2MAA", "Leeward Islands (VP2)", 17, 62, "17.00 N., 62.00 W. is in Grid FK97"},
    {"QQ1ABC", "Prefix Not Found", 0, 0, ""},
    {"-.,-.,-.,-.,", "Prefix Not Found", 0, 0, ""},
    {"/", "Prefix Not Found", 0, 0, ""},
    {"//", "Prefix Not Found", 0, 0, ""},
    {"K1 ABC", "Prefix Not Found", 0, 0, ""},
};

bool Found(const CallCase& c) { return !c.gridAnswer.empty(); }

// The Prefix way picked and the call typed; then Enter at the match, or Esc at "Prefix Not Found".
void ScriptCall(DialogFixture& f, const CallCase& c) {
  f.session.platform.AddKeys(kPickPrefix);
  f.TypeEntries({c.typed});
  f.session.platform.AddKey(Found(c) ? kEnterKey : kEscapeKey);
}

TEST_F(CallSignSearchTest, AtTheGridLocator) {
  for (const CallCase& c : kCalls) {
    SCOPED_TRACE(c.typed);
    DialogFixture f;
    ScriptCall(f, c);
    const bool ranOut = f.session.RunUntilKeysRunOut(RunGridLocator);
    EXPECT_EQ(MessageAt(f, FirstAnswerKey(c.typed)), c.offered);
    EXPECT_EQ(f.session.platform.BeepCount(), 0);
    if (Found(c)) {
      EXPECT_TRUE(ranOut);  // waiting at the answer
      EXPECT_EQ(Trim(ScreenText(f.session.platform.KeyScreens().back(), kAnswerRow, kAnswerRow, 19, 59)), c.gridAnswer);
    } else {
      EXPECT_FALSE(ranOut);  // Esc at "Prefix Not Found" ends the Grid Locator
    }
  }
}

TEST_F(CallSignSearchTest, AtTheLocationChooser) {
  for (const CallCase& c : kCalls) {
    SCOPED_TRACE(c.typed);
    DialogFixture f;
    ScriptCall(f, c);
    Location location;
    bool chosen = false;
    const bool ranOut = f.session.RunUntilKeysRunOut([&] {
      const std::optional<ChosenLocation> answer = ChooseLocation("", ChooserMode::Single);
      chosen = answer.has_value();
      if (answer) location = answer->place;
    });
    EXPECT_EQ(MessageAt(f, FirstAnswerKey(c.typed)), c.offered);
    if (Found(c)) {
      EXPECT_FALSE(ranOut);
      EXPECT_TRUE(chosen);
      EXPECT_EQ(location.name + " (" + location.prefix + ")", c.offered);
      EXPECT_EQ(location.latitude, DegToRad(c.latitude));
      EXPECT_EQ(location.longitude, DegToRad(c.longitude));
    } else {
      EXPECT_TRUE(ranOut);  // Esc at the end of the search shows the chooser's menu again
      EXPECT_TRUE(f.Shows(f.LastRow(9), "Home Location"));
    }
  }
}

TEST_F(CallSignSearchTest, TheFieldTakesTwelveCharactersAndShowsThem) {
  DialogFixture f;
  f.session.platform.AddKeys(kPickPrefix);
  f.session.platform.AddTyped("K1ABC/VP9ABCD");  // 13: the last beeps
  EXPECT_TRUE(f.session.RunUntilKeysRunOut([] { ChooseLocation("", ChooserMode::Single); }));
  EXPECT_EQ(f.session.platform.BeepCount(), 1);
  EXPECT_EQ(Trim(ScreenText(f.session.platform.KeyScreens().back(), 12, 12, 21, 59)), "K1ABC/VP9ABC");
}

TEST_F(CallSignSearchTest, APrefixIsStillSearchedAsBefore) {
  // VP2 lists every prefix that begins with it, in table order, then C ends the list.
  DialogFixture f;
  f.session.platform.AddKeys(kPickPrefix);
  f.TypeEntries({"VP2"});
  f.session.platform.AddKeys({"C", "C"});
  EXPECT_TRUE(f.session.RunUntilKeysRunOut(RunGridLocator));
  const std::size_t first = FirstAnswerKey("VP2");
  EXPECT_EQ((std::vector<std::string>{MessageAt(f, first), MessageAt(f, first + 1), MessageAt(f, first + 2)}),
            (std::vector<std::string>{"Leeward Islands (VP2)", "Anguilla (VP2E)", "No More Matching Records"}));
}

TEST_F(CallSignSearchTest, WithoutACountryFileTheLongestStoredPrefixIsUsed) {
  DialogFixture f;
  TheSearchCountryFile().path = "/nonexistent/cty.dat";
  f.session.platform.AddKeys(kPickPrefix);
  f.TypeEntries({"K1ABC/VP9"});
  EXPECT_TRUE(f.session.RunUntilKeysRunOut([] { ChooseLocation("", ChooserMode::Single); }));
  EXPECT_EQ(MessageAt(f, FirstAnswerKey("K1ABC/VP9")), "United States (K)");
}

}  // namespace
