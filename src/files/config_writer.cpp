#include "files/config_writer.h"

#include "files/file_names.h"

std::string FormatConfigLine(const Config& config) {
  std::string line;
  for (const std::string* field : {&config.latitudeText, &config.longitudeText, &config.summerTimeRule,
                                   &config.formFeedCode, &config.gridDigits}) {
    if (!line.empty()) line += ',';
    line += '"' + *field + '"';
  }
  return line + "\r\n";
}

void WriteConfigFile(const Config& config, SaveOutcome& outcome) {
  const SaveTarget target = SaveTargetOf(ResolveFileName(kConfigFileName));
  SaveFileSafely(target.file, target.backup, FormatConfigLine(config), BackupRule::kPreviousOrCopy, outcome);
}
