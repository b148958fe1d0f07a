#include "tools/calc/calc_output.h"

#include <charconv>

#include "geo/angles.h"
#include "geo/lat_lon_text.h"
#include "tools/calc/calc_session.h"
#include "files/safe_save.h"

void WriteCsvRow(std::ostream& out, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out << ',';
    const std::string& field = fields[i];
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
      out << field;
      continue;
    }
    out << '"';
    for (char c : field) out << (c == '"' ? "\"\"" : std::string(1, c));
    out << '"';
  }
  out << "\r\n";
}

std::string FloatField(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void WriteLines(std::ostream& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) out << line << '\n';
}

// Texts from the database (code page 437) or the command line need not be UTF-8: a byte that
// is not becomes U+FFFD instead of stopping the program.
void WriteJson(std::ostream& out, const CalcJson& document) {
  out << document.dump(2, ' ', false, nlohmann::detail::error_handler_t::replace) << '\n';
}

void WriteFileWhole(const std::string& path, const std::string& contents) {
  SaveOutcome outcome;
  SaveFileSafely(path, "", contents, BackupRule::kNone, outcome);
  if (!outcome.saved) throw CommandFailure(outcome.message);
}

CalcJson PlaceJson(const ReportPlace& place, const std::string& gridSquare) {
  const LatLonText text = FormatLatLon(place.latitude, place.longitude);
  CalcJson json = {
      {"latitude", RadToDeg(place.latitude)},
      {"longitude", RadToDeg(place.longitude)},
      {"latitudeRadians", place.latitude},
      {"longitudeRadians", place.longitude},
      {"latitudeText", text.latitude},
      {"longitudeText", text.longitude},
  };
  if (!place.name.empty()) {
    json["country"] = place.name;
    json["prefix"] = place.prefix;
  }
  if (!gridSquare.empty()) json["gridSquare"] = gridSquare;
  return json;
}
