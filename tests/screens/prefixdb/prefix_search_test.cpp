/*
 * Runs the prefix search on a small known table with scripted keys, then checks the screens it
 * drew and the pick it gave back. The keys go into a ScriptedSession, SearchPrefix reads them
 * inside RunUntilKeysRunOut, and Take copies its answer into the fixture. The session keeps a
 * screen for each key read, including the read that finds no key left, so screen n, counted from
 * 0, is what stood there when key n was asked for. The table is the shared ThePrefixTable(), so it
 * is filled before a test and emptied after it.
 */
#include "screens/prefixdb/prefix_search.h"

#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

#include "app/program_state_init.h"
#include "geo/angles.h"
#include "support/prefix_tables.h"
#include "support/screen_text.h"
#include "support/scripted_session.h"
#include "ui/keys.h"
#include "ui/program_state.h"

namespace {

constexpr int kMessageRow = 10;

// The centred text of the search window's message row.
std::string MessageText(const Screen& screen) {
  // The frame of the message window stands in columns 19 and 61, so 21 to 59 takes in the message
  // without the frame.
  const std::string row = ScreenText(screen, kMessageRow, kMessageRow, 21, 59);
  const auto first = row.find_first_not_of(' ');
  // A blank row has no first character to cut from: substr with npos as its start would throw, so
  // it gives an empty text.
  if (first == std::string::npos) return "";
  return row.substr(first, row.find_last_not_of(' ') - first + 1);
}

// The start-up texts: the prefix field asks with the first of the labels.
void FillLabels() { FillFixedTables(State(), CalendarDate{6, 1, 2026}); }

// The table has K and three longer prefixes that begin with it, so one typed letter gives a run of
// matches. The record with the blank prefix stands between KH6 and VE: a search for K has to pass
// it on the way to the end and must not offer it.
class SearchPrefixTest : public ::testing::Test {
 protected:
  SearchPrefixTest() {
    FillLabels();
    FillTable({RecordOf("9A", "Croatia", 15, "Europe", 45.5f, -16),
               RecordOf("K", "United States", 5, "N. America", 40, 75),
               RecordOf("KA", "United States Army", 5, "N. America", 39, 76),
               RecordOf("KH", "Hawaii Base", 31, "Oceania", 20, 157),
               RecordOf("KH6", "Hawaii", 31, "Oceania", 21.25f, 157.75f), RecordOf("    ", "Nowhere", 0, "", 0, 0),
               RecordOf("VE", "Canada", 5, "N. America", 45, 75)});
  }
  ~SearchPrefixTest() override { ThePrefixTable() = PrefixTable{}; }

  // ranOut tells the two endings apart: true when the search still wanted a key after the last
  // one, false when SearchPrefix returned by itself.
  void Search(const std::vector<std::string>& keys) {
    session.platform.AddKeys(keys);
    ranOut = session.RunUntilKeysRunOut([&] { Take(SearchPrefix()); });
  }
  // Messages shown at each key read after the typed text was accepted.
  std::vector<std::string> MessagesFrom(std::size_t firstScreen) const {
    // The caller passes the number of typed characters plus one for Enter. With K and Enter,
    // screens 0 and 1 belong to the prefix field and screen 2 has the first message.
    std::vector<std::string> messages;
    const auto& screens = session.platform.KeyScreens();
    for (std::size_t i = firstScreen; i < screens.size(); ++i) messages.push_back(MessageText(screens[i]));
    return messages;
  }

  // Keeps what the search gave back; a search left with Esc gives nothing.
  void Take(const std::optional<PrefixPick>& pick) {
    // When nothing is picked the other members keep their values, which lets a test prove that no
    // record was handed over.
    left = !pick.has_value();
    if (!pick) return;
    latitude = pick->place.latitude;
    longitude = pick->place.longitude;
    country = pick->country;
    prefix = pick->prefix;
  }

  ScriptedSession session;
  bool ranOut = false;
  bool left = false;
  // Start values that no record in the table gives, so an untouched member can be told from a
  // stored one.
  float latitude = -1;
  float longitude = -1;
  std::string country = "old";
  std::string prefix = "old";
};

// The cases fix the matching rule: lower case k finds the same records as K, a typed blank counts
// as a character ("K " matches nothing), and A does not find 9A or KA because the match starts at
// the first character.
TEST_F(SearchPrefixTest, OffersTheRecordsWhosePrefixBeginsWithTheTypedText) {
  const struct {
    std::string typed;
    std::vector<std::string> offered;  // after the last, the end message
  } cases[] = {
      {"K",
       {"United States (K)", "United States Army (KA)", "Hawaii Base (KH)", "Hawaii (KH6)",
        "No More Matching Records"}},
      {"KH6", {"Hawaii (KH6)", "No More Matching Records"}},
      {"KH", {"Hawaii Base (KH)", "Hawaii (KH6)", "No More Matching Records"}},
      {"K ", {"Prefix Not Found"}},
      {"k",
       {"United States (K)", "United States Army (KA)", "Hawaii Base (KH)", "Hawaii (KH6)",
        "No More Matching Records"}},
      {"9", {"Croatia (9A)", "No More Matching Records"}},
      {"A", {"Prefix Not Found"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("typed \"" + c.typed + "\"");
    ScriptedSession fresh;
    FillLabels();
    fresh.platform.AddTyped(c.typed);
    fresh.platform.AddKey(kEnterKey);
    // One C fewer than the messages expected, since the first message comes from Enter. KH6 takes
    // 3 characters, Enter and one C, which makes 5 keys and 6 screens; screens 4 and 5 have the
    // two messages.
    fresh.platform.AddKeys(std::vector<std::string>(c.offered.size() - 1, "C"));
    fresh.RunUntilKeysRunOut([&] { Take(SearchPrefix()); });
    const auto& screens = fresh.platform.KeyScreens();
    std::vector<std::string> shown;
    for (std::size_t i = c.typed.size() + 1; i < screens.size(); ++i) shown.push_back(MessageText(screens[i]));
    EXPECT_EQ(shown, c.offered);
  }
}

TEST_F(SearchPrefixTest, EnterTakesTheShownRecordInRadians) {
  // X is a key the match prompt refuses, so it costs a beep and leaves Hawaii Base (KH) on offer.
  // C then moves on to Hawaii (KH6), which the last Enter takes.
  Search({"K", "H", kEnterKey, "X", "C", kEnterKey});
  EXPECT_NE(ScreenText(session.platform.KeyScreens().at(0), 10, 10).find(" Prefix: "), std::string::npos);
  EXPECT_FALSE(ranOut);
  EXPECT_FALSE(left);
  EXPECT_EQ(session.platform.BeepCount(), 1);  // X
  EXPECT_EQ(country, "Hawaii");
  EXPECT_EQ(prefix, "KH6");
  EXPECT_EQ(latitude, DegToRad(21.25f));
  EXPECT_EQ(longitude, DegToRad(157.75f));  // west positive, as stored
  // Screen 3 follows K, H and Enter: the first match, before X is read.
  const Screen& offered = session.platform.KeyScreens().at(3);
  EXPECT_EQ(ScreenText(offered, 8, 12, 17, 62), R"(  ╒═════════════════════════════════════════╕ 
  │                                         │ 
  │            Hawaii Base (KH)             │ 
  │                                         │ 
  ╘═════════════════════════════════════════╛ )");
  EXPECT_NE(ScreenText(offered, 24, 24).find(" (C)ontinue Search  < ENTER > to Accept  < ESC > to Exit "),
            std::string::npos);
  EXPECT_EQ(ScreenText(TheScreen(), 9, 11, 18, 62), ScreenText(Screen{}, 9, 11, 18, 62));  // work area cleared
}

TEST_F(SearchPrefixTest, EscLeavesWithTheFlagFromEveryStep) {
  const struct {
    const char* what;
    std::vector<std::string> keys;
    std::string country;
  } cases[] = {
      {"in the prefix field", {"K", kEscapeKey}, ""},
      {"at a match", {"V", kEnterKey, kEscapeKey}, "Canada"},
      {"at the end, after C past the last match", {"V", kEnterKey, "C", "Q", kEscapeKey}, "Canada"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedSession fresh;
    FillLabels();
    fresh.platform.AddKeys(c.keys);
    // The fixture's members outlive each case, so the marker is set again before the search runs.
    latitude = -1;
    const bool keysRanOut = fresh.RunUntilKeysRunOut([&] { Take(SearchPrefix()); });
    EXPECT_FALSE(keysRanOut);
    EXPECT_TRUE(left);
    std::string offered;  // the last record offered before the Esc
    for (const Screen& screen : fresh.platform.KeyScreens()) {
      const std::string message = MessageText(screen);
      // Only a record's message has " (" before its prefix. The end message and the prefix field
      // have none, so the name found last stays.
      if (message.find(" (") != std::string::npos) offered = message.substr(0, message.find(" ("));
    }
    EXPECT_EQ(offered, c.country);
    EXPECT_EQ(latitude, -1);  // the angles are set only on Enter
  }
}

TEST_F(SearchPrefixTest, AnotherAsksAgainFromTheStart) {
  // A at the not-found message opens an empty prefix field: V alone then finds Canada, which it
  // could not do if the Z were still there.
  Search({"Z", kEnterKey, "A", "V", kEnterKey, kEnterKey});
  EXPECT_FALSE(ranOut);
  EXPECT_EQ(MessagesFrom(2).at(0), "Prefix Not Found");
  EXPECT_NE(ScreenText(session.platform.KeyScreens().at(2), 24, 24).find(" (A)nother  < ESC > to Exit "),
            std::string::npos);
  EXPECT_EQ(country, "Canada");
  EXPECT_EQ(latitude, DegToRad(45));
}

TEST_F(SearchPrefixTest, AnEmptyTableFindsNothing) {
  ThePrefixTable() = PrefixTable{};
  Search({"K", kEnterKey});
  // The keys end at this message, so the list has one entry and the search has not returned.
  EXPECT_EQ(MessagesFrom(2), std::vector<std::string>{"Prefix Not Found"});
  EXPECT_EQ(country, "old");  // no record given back
  EXPECT_EQ(prefix, "old");
}

}  // namespace
