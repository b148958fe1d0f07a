#include "calc/calc_output.h"

#include <charconv>
#include <cmath>

#include "calc/calc_session.h"
#include "files/output_file.h"
#include "geo/angles.h"
#include "geo/lat_lon_text.h"
#include "geo/report_number.h"
#include "numtext/cp437_text.h"

void WriteCsvRow(std::ostream& out, const std::vector<std::string>& fields) {
  std::vector<std::string> utf8;
  utf8.reserve(fields.size());
  for (const std::string& field : fields) utf8.push_back(Cp437ToUtf8(field));
  WriteUtf8CsvRow(out, utf8);
}

void WriteUtf8CsvRow(std::ostream& out, const std::vector<std::string>& fields) {
  std::string row;  // written at once: a stream write per field is slow for long lists
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) row += ',';
    const std::string& field = fields[i];
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
      row += field;
      continue;
    }
    row += '"';
    for (char c : field) row += c == '"' ? std::string("\"\"") : std::string(1, c);
    row += '"';
  }
  row += "\r\n";
  out << row;
}

std::string FloatField(float value) {
  if (!std::isfinite(value)) return "";
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void WriteDiagnosticLine(const CalcSession& session, const std::string& line) {
  if (session.err != nullptr) *session.err << DiagnosticLineText(line) << '\n';
}

void WriteLines(std::ostream& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) out << Cp437ToUtf8(line) << '\n';
}

namespace {
void TurnStringsIntoUtf8(CalcJson& value) {
  if (value.is_string()) {
    value = Cp437ToUtf8(value.get_ref<const std::string&>());
  } else if (value.is_structured()) {
    for (CalcJson& item : value) TurnStringsIntoUtf8(item);
  }
}
}  // namespace

void WriteJson(std::ostream& out, const CalcJson& document) {
  CalcJson utf8 = document;
  TurnStringsIntoUtf8(utf8);
  out << utf8.dump(2, ' ', false, nlohmann::detail::error_handler_t::replace) << '\n';
}

void WriteJsonLine(std::ostream& out, const CalcJson& document) {
  CalcJson utf8 = document;
  TurnStringsIntoUtf8(utf8);
  WriteUtf8JsonLine(out, utf8);
}

void WriteUtf8JsonLine(std::ostream& out, const CalcJson& document) {
  out << document.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace) << '\n';
}

float EastLongitude(float westDegrees) { return westDegrees == 0 ? 0.0f : -westDegrees; }

bool WriteFileWhole(const std::string& path, const std::string& contents, const CalcSession& session) {
  SaveTarget target;
  SaveOutcome outcome;
  const OutputWrite written = WriteOutputFile(path, contents, OutputRule::kReplace, *session.out, target, outcome);
  if (written == OutputWrite::kFailed) throw CommandFailure(outcome.message);
  return written == OutputWrite::kToStandardOutput;
}

void RefuseTwoOnStandardOutput(const std::string& option, const std::string& path, const std::string& otherOption,
                               const std::string& otherPath) {
  if (!path.empty() && !otherPath.empty() && PlaceOfOutput(path) == OutputPlace::kStandardOutput &&
      PlaceOfOutput(otherPath) == OutputPlace::kStandardOutput) {
    throw InputError(option + " and " + otherOption + ": only one of them can be the standard output");
  }
}

CalcJson PlaceJson(const ReportPlace& place, const std::string& gridSquare) {
  const LatLonText text = FormatLatLon(place.latitude, place.longitude);
  CalcJson json = {
      {"latitude", RadToDeg(place.latitude)},
      {"longitude", RadToDeg(place.longitude)},
      {"longitudeEast", EastLongitude(RadToDeg(place.longitude))},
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

std::vector<std::string> MufFotFields(float muf, float fot) {
  return {FloatField(muf), FloatField(fot), PatternFigure("###.#", muf), PatternFigure("###.#", fot)};
}

CalcJson MufFotJson(float muf, float fot) {
  return {
      {"muf", muf}, {"fot", fot}, {"mufText", PatternFigure("###.#", muf)}, {"fotText", PatternFigure("###.#", fot)}};
}
