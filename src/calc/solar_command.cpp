// solar [FILE|-]: reads NOAA's geophysical alert (wwv.txt) or daily solar data (DSD.txt) and keeps
// the latest flux, A and K index in Solar.dat; without a file it shows what is kept.
#include <iterator>
#include <memory>

#include "calc/calc_commands.h"
#include "calc/calc_data_files.h"
#include "calc/calc_output.h"
#include "calc/solar_store.h"
#include "propagation/solar_bulletin.h"
#include "propagation/solar_bulletin_check.h"

namespace {

// The most of a bulletin read: NOAA's are a few kilobytes.
constexpr std::size_t kBulletinLimit = 1u << 20;

// One string carries three cases: empty shows what is kept, "-" reads stdin, anything else is a
// file name.
struct SolarArguments {
  std::string file;
};

// A file that cannot be read is a CommandFailure, while too much on stdin is an InputError.
std::string ReadBulletinText(const std::string& file, const CalcSession& session) {
  std::string text;
  if (file != "-") {
    std::string message;
    if (!ReadWholeFile(file, text, message, SystemFileLayer(), kBulletinLimit)) throw CommandFailure(message);
    return text;
  }
  // Without an input stream the text is empty and goes through the same bulletin checks as any
  // other.
  if (session.in == nullptr) return text;
  char buffer[4096];
  // A short last block sets the stream's fail state but still counts its bytes, so gcount and not
  // the stream decides: 10000 bytes come as 4096, 4096 and 1808, and the next read gives 0. The
  // test must be <=, because the limit is a whole number of blocks: with < a longer input would
  // stop at exactly 1048576 bytes and pass as complete.
  while (text.size() <= kBulletinLimit && session.in->read(buffer, sizeof buffer).gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(session.in->gcount()));
  }
  if (text.size() > kBulletinLimit) throw InputError("FILE: the bulletin on stdin is larger than 1 MiB");
  return text;
}

// One row of the table ShowKept goes through for each output form. The value is a pointer into the
// SolarData shown, so a row must not outlive it.
struct ShownValue {
  const char* key;
  const char* label;
  const char* name;  // in a sentence
  const std::optional<SolarValue>* value;
};

// Serves both uses of the command, the kept values and those just merged. The result goes to the
// output first and the age warnings follow as diagnostic lines, so they do not get into CSV or
// JSON.
void ShowKept(const SolarData& data, const CalcSession& session) {
  const ShownValue values[] = {{"flux", "Solar flux", "solar flux", &data.flux},
                               {"aIndex", "A index", "A index", &data.aIndex},
                               {"kIndex", "K index", "K index", &data.kIndex}};
  std::ostream& out = *session.out;
  switch (session.Form()) {
    case OutputForm::kText:
      for (const ShownValue& shown : values) {
        if (*shown.value)
          out << shown.label << ' ' << (*shown.value)->text << " on " << SolarDateText((*shown.value)->date) << '\n';
      }
      break;
    case OutputForm::kCsv:
      WriteCsvRow(out, {"value", "text", "number", "date"});
      for (const ShownValue& shown : values) {
        if (*shown.value) {
          WriteCsvRow(out, {shown.key, (*shown.value)->text, FloatField((*shown.value)->value),
                            SolarDateText((*shown.value)->date)});
        }
      }
      break;
    case OutputForm::kJson: {
      // A value that is not kept has no key here, just as it has no line in text and no row in
      // CSV.
      CalcJson document = CalcJson::object();
      for (const ShownValue& shown : values) {
        if (*shown.value) {
          document[shown.key] = {{"text", (*shown.value)->text},
                                 {"value", (*shown.value)->value},
                                 {"date", SolarDateText((*shown.value)->date)}};
        }
      }
      WriteJson(out, document);
      break;
    }
  }
  // Each value has its own date and is judged by it, so one may be old while another is not. With
  // a limit of 3 days, a value of 4 May is passed over on 7 May and warned about on 8 May.
  for (const ShownValue& shown : values) {
    if (!*shown.value) continue;
    const std::string warning = SolarAgeWarning(std::string("the ") + shown.name, **shown.value, session.today);
    if (!warning.empty()) WriteDiagnosticLine(session, "tarvolin-calc: " + warning);
  }
}

void RunSolar(const SolarArguments& arguments, const CalcSession& session) {
  if (arguments.file.empty()) {
    const SolarData kept = LoadSolarData(session);
    // One value of the three is enough to show; the failure is for a store that gives none.
    if (!kept.flux && !kept.aIndex && !kept.kIndex) {
      throw CommandFailure(
          "no solar data kept here: tarvolin-calc solar FILE (or - for stdin) reads NOAA's "
          "wwv.txt or DSD.txt into " +
          std::string(kSolarFileName));
    }
    ShowKept(kept, session);
    return;
  }
  // Every check from here on throws before KeepSolarBulletin is called, which is what makes the
  // promise that the file is unchanged true. A new check belongs above that call.
  const SolarBulletin bulletin = ReadSolarBulletin(ReadBulletinText(arguments.file, session));
  if (bulletin.kind == BulletinKind::kUnknown) {
    throw InputError(
        "FILE: expected NOAA's geophysical alert (wwv.txt) or daily solar data (DSD.txt), "
        "found neither \":Product:\" line");
  }
  // The flux is required, while a bulletin without an A or K index is not turned away here.
  if (!bulletin.flux)
    throw InputError("FILE: the bulletin gives no solar flux; " + std::string(kSolarFileName) + " is unchanged");
  const std::string refused =
      RefusedBulletinReason(bulletin, SolarDate{session.today.year, session.today.month, session.today.day});
  if (!refused.empty()) throw InputError("FILE: " + refused + "; " + std::string(kSolarFileName) + " is unchanged");
  // Shows what the merge returned rather than the bulletin, so the user sees what later forecasts
  // will use.
  ShowKept(KeepSolarBulletin(bulletin, session), session);
}

}  // namespace

void AddSolarCommand(CLI::App& app, CalcSession& session) {
  // Shared with the callback, which runs during the parse, after this function has returned.
  auto arguments = std::make_shared<SolarArguments>();
  CLI::App* command = app.add_subcommand(
      "solar", "Keep the solar flux, A and K index of NOAA's wwv.txt or DSD.txt in Solar.dat, or show them");
  command->add_option("FILE", arguments->file, "The bulletin; - reads it from stdin. Without it: what is kept");
  command->footer(
      "forecast, radial and spots use the kept flux when neither --flux nor --ssn is given, and say on stderr\n"
      "when it is more than three days old. A bulletin older than what is kept changes nothing; one dated\n"
      "more than a day ahead, or with a flux outside 65 ... 350, is refused.\n"
      "  curl -s https://services.swpc.noaa.gov/text/wwv.txt | tarvolin-calc solar -");
  command->callback([arguments, &session] { RunSolar(*arguments, session); });
}
