#include "calc/solar_store.h"

#include "calc/calc_data_files.h"
#include "calc/calc_output.h"
#include "files/file_exists.h"
#include "files/file_names.h"
#include "files/program_data_directory.h"
#include "files/safe_read.h"

std::string SolarFileName(const CalcSession& session) { return DataFilePath(DataDirectoryOf(session), kSolarFileName); }

SolarData LoadSolarData(const CalcSession& session) {
  const std::string name = SolarFileName(session);
  if (!FileExists(name)) return {};
  std::string text;
  std::string message;
  if (!ReadWholeFile(name, text, message, SystemFileLayer(), 1u << 16)) throw CommandFailure(message);
  return DecodeSolarFile(text);
}

std::string SolarAgeWarning(const std::string& what, const SolarValue& value, const CalendarDate& today) {
  const int age = DaysBetween(value.date, SolarDate{today.year, today.month, today.day});
  if (age <= kSolarDataOldDays) return "";
  return what + " of " + std::string(kSolarFileName) + " is for " + SolarDateText(value.date) + ", " +
         std::to_string(age) + " days ago: more than " + std::to_string(kSolarDataOldDays) + " days old";
}

SolarActivity ChooseSolarActivity(const std::string& fluxText, const std::string& sunspotText,
                                  const CalcSession& session) {
  if (!fluxText.empty() || !sunspotText.empty()) return ReadSolarActivity(fluxText, sunspotText);
  const SolarData kept = LoadSolarData(session);
  if (!kept.flux) {
    throw InputError("--flux, --ssn: expected one of the two, got neither, and no solar flux is kept in " +
                     std::string(kSolarFileName) + " (tarvolin-calc solar reads NOAA's wwv.txt or DSD.txt)");
  }
  const std::string warning = SolarAgeWarning("the solar flux", *kept.flux, session.today);
  if (!warning.empty()) WriteDiagnosticLine(session, "tarvolin-calc: " + warning);
  return ReadFlux(std::string("the flux of ") + kSolarFileName, kept.flux->text);
}

SolarData KeepSolarBulletin(const SolarBulletin& bulletin, const CalcSession& session) {
  // The read, the merge and the save are one step: a second writer waits for it, so that what
  // one bulletin gives is never lost to another read at the same time.
  DirectoryLock lock;
  LockForSave(DataDirectoryOf(session), lock);
  const SolarData merged = MergeSolarBulletin(LoadSolarData(session), bulletin);
  // A linked Solar.dat is saved through to its file, with the backup beside that file.
  const SaveTarget target = SaveTargetOf(SolarFileName(session));
  SaveOutcome outcome;
  SaveFileSafely(target.file, target.backup, EncodeSolarFile(merged), BackupRule::kPreviousFile, outcome);
  lock.Release();  // before the output, which a reader may keep waiting
  if (!outcome.saved) throw CommandFailure(outcome.message);
  return merged;
}
