// SearchPrefix: ask for a prefix or a call sign, offer each match in turn, then say how it ended.
#include "screens/prefixdb/prefix_search.h"

#include <optional>
#include <vector>

#include "geo/place_on_globe.h"
#include "prefixdb/call_sign_entries.h"
#include "prefixdb/prefix_table.h"
#include "prefixdb/search_country_file.h"
#include "ui/field_editor.h"
#include "ui/keys.h"
#include "ui/labels.h"
#include "ui/window.h"

namespace {

// Room for a call sign; a prefix has at most kLongestTypedPrefix characters and no "/".
constexpr int kPrefixFieldWidth = 12;
const std::string kPrefixCharacters = std::string("-.1234567890") + ".,- ABCDEFGHIJKLMNOPQRSTUVWXYZ" + "/";

constexpr int kWindowLeft = 20;
constexpr int kWindowTop = 9;
constexpr int kWindowRight = 60;
constexpr int kWindowBottom = 11;
constexpr int kMessageRow = 10;

// Status texts from the program's labels.
std::string MatchKeys() { return kContinueSearchLabel + kAcceptLabel + kExitLabel; }
std::string EndKeys() { return kAnotherLabel + kExitLabel; }

enum class MatchAnswer { accept, leave, next };
enum class EndAnswer { another, leave };

bool PrefixMatches(const PrefixRecord& record, const std::string& typed) {
  const std::string prefix = Trim(record.prefix);
  return !prefix.empty() && prefix.compare(0, typed.size(), typed) == 0;
}

// The entries to offer, in order: those whose prefix begins with a typed prefix, or those a
// typed call sign stands for.
std::vector<int> MatchingEntries(const PrefixTable& table, const std::string& typed) {
  if (IsCallSignSearch(typed)) return EntriesForCall(table, SearchCallTable(), typed);
  std::vector<int> entries;
  for (int i = 1; i <= table.recordCount; ++i) {
    if (PrefixMatches(table.records(i), typed)) entries.push_back(i);
  }
  return entries;
}

void ShowMessage(const std::string& text) {
  ClearWindow(kWindowLeft + 1, kMessageRow, kWindowRight - 1, kMessageRow);
  CenterText(kMessageRow, text);
}

MatchAnswer OfferMatch(const PrefixRecord& record) {
  ShowMessage(Trim(record.country) + " (" + Trim(record.prefix) + ")");
  ShowStatus(MatchKeys());
  SetWindowColours();
  return ReadAnswer<MatchAnswer>({{OrdinaryKey(kKeyEnter), MatchAnswer::accept},
                                  {OrdinaryKey(kKeyEscape), MatchAnswer::leave},
                                  {OrdinaryKey('C'), MatchAnswer::next}});
}

EndAnswer AskAfterLastMatch(bool found) {
  ShowMessage(found ? "No More Matching Records" : "Prefix Not Found");
  ShowStatus(EndKeys());
  return ReadAnswer<EndAnswer>({{OrdinaryKey(kKeyEscape), EndAnswer::leave}, {OrdinaryKey('A'), EndAnswer::another}});
}

}  // namespace

std::optional<PrefixPick> SearchPrefix() {
  const PrefixTable& table = ThePrefixTable();
  while (true) {
    const std::optional<std::string> entered = FieldEditor(kPrefixLabel, kPrefixCharacters, kPrefixFieldWidth);
    if (!entered) return std::nullopt;
    const std::string& typed = *entered;

    OpenWindow(kWindowLeft, kWindowTop, kWindowRight, kWindowBottom);
    const std::vector<int> matches = MatchingEntries(table, typed);
    for (int i : matches) {
      const PrefixRecord& record = table.records(i);
      // The entry itself, not its stored number, which a file written elsewhere may get wrong.
      const MatchAnswer answer = OfferMatch(record);
      if (answer == MatchAnswer::next) continue;
      ClearWorkArea();
      if (answer == MatchAnswer::leave) return std::nullopt;
      return PrefixPick{PlaceOfDegrees(record.latitude, record.longitude), Trim(record.country), Trim(record.prefix)};
    }

    if (AskAfterLastMatch(!matches.empty()) == EndAnswer::leave) return std::nullopt;
    ClearWorkArea();
    ShowStatus(kExitLabel);
  }
}
