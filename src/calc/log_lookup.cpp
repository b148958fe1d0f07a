/*
 * Reads an ADIF log into a summary against the country file, and turns a comma-separated band list
 * into band entries.
 */
#include "calc/log_lookup.h"

#include "base/text.h"
#include "calc/call_lookup.h"
#include "files/safe_save.h"
#include "numtext/cp437_text.h"

namespace {
// A log of a few hundred thousand contacts is some 100 MB.
constexpr std::size_t kLogLimit = std::size_t{512} << 20;
}  // namespace

LogSummary ReadLogSummary(const std::string& path, const LogChoice& choice, const CalcSession& session) {
  const CallTable& table = CountryFile(session);
  std::string text;
  std::string message;
  // kLogLimit, 512 MiB, bounds what is taken into memory, as the text is held whole before
  // parsing.
  if (!ReadWholeFile(path, text, message, SystemFileLayer(), kLogLimit)) throw CommandFailure(message);
  const LogSummary summary = SummariseLog(ReadAdif(text), table, choice);
  *session.err << "tarvolin-calc: " << DiagnosticLineText(path + ": " + LogSummaryLine(summary)) << '\n';
  return summary;
}

std::vector<const AmateurBandEdges*> ReadBandList(const std::string& argument, const std::string& text) {
  std::vector<const AmateurBandEdges*> bands;
  std::size_t start = 0;
  // The <= lets a trailing comma, or an empty list, reach BandNamed as an empty name instead of
  // being passed over. For "20m,15m", size 7, start goes 0, 4, 8 and the loop ends.
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    const std::string name = text.substr(start, comma - start);
    const AmateurBandEdges* band = BandNamed(name);
    if (band == nullptr) {
      std::string names;
      for (const AmateurBandEdges& known : BandPlan) names += (names.empty() ? "" : " ") + std::string(known.name);
      throw InputError(argument + ": expected bands such as 20m,15m (" + names + "), got " + QuotedInput(name));
    }
    // Order and repeats are kept as typed.
    bands.push_back(band);
    start = comma + 1;
  }
  return bands;
}
