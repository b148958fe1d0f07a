#pragma once
// The three output forms: aligned text lines, CSV rows and a JSON document. JSON numbers are
// held as 32-bit reals in the order they are put in, so they are written as the program holds them ("11.4", not
// "11.399999618530273").
// Every text given to these writers is code page 437, the prefix database's texts as they are
// stored (the program's own texts are plain ASCII): each is written in UTF-8 as the screen
// shows it, so no control character from a file ever reaches the output.
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/calc_session.h"
#include "geo/bearing_distance_report.h"

using CalcJson =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// One CSV row, each field quoted when it holds a comma, a quote or a line end; ended by "\r\n".
void WriteCsvRow(std::ostream& out, const std::vector<std::string>& fields);
// The same for fields already in UTF-8 and free of control characters (text from the network,
// NetworkTextToUtf8): written as they are.
void WriteUtf8CsvRow(std::ostream& out, const std::vector<std::string>& fields);

// The shortest text that reads back as the same 32-bit value ("11.4", "3534"); a figure that
// cannot be computed (NaN or an infinity, from a damaged position) is an empty field. JSON
// writes such a figure as null.
std::string FloatField(float value);

// One line on standard error, through DiagnosticLineText: whatever it quotes (a path, a call
// from stdin, a line of cty.dat), it holds no C0 or C1 control character.
void WriteDiagnosticLine(const CalcSession& session, const std::string& line);

// Lines as they are, one per output line.
void WriteLines(std::ostream& out, const std::vector<std::string>& lines);

// A document, indented by 2, ended by a line end; its strings are turned into UTF-8 here.
void WriteJson(std::ostream& out, const CalcJson& document);

// The MUF and FOT of one hour or bearing, as figures and as the texts the report shows ("---"
// for a figure that cannot be computed): CSV fields muf, fot, muf_text, fot_text, and JSON
// members muf, fot, mufText, fotText, in that order.
std::vector<std::string> MufFotFields(float muf, float fot);
CalcJson MufFotJson(float muf, float fot);

// A longitude held west positive (degrees), east positive as mapping tools take it: the
// "_east" / "East" twin of every longitude in CSV and JSON.
float EastLongitude(float westDegrees);

struct CalcSession;

// Writes an output whole or not at all (files/output_file.h): a plain file under a temporary name
// renamed into place, a link through to its file, a device or a pipe as it stands, "-" (or
// /dev/stdout) to the standard output. True when it went to the standard output, which then
// holds nothing else: the caller leaves its report out. CommandFailure naming the file when it
// cannot be written.
bool WriteFileWhole(const std::string& path, const std::string& contents, const CalcSession& session);

// InputError when both outputs would go to the standard output.
void RefuseTwoOnStandardOutput(const std::string& option, const std::string& path, const std::string& otherOption,
                               const std::string& otherPath);

// A place as JSON: degrees (north and west positive, and the longitude east positive), radians,
// the shown texts, and the country, prefix or grid square it was given by.
CalcJson PlaceJson(const ReportPlace& place, const std::string& gridSquare = "");

// A document on one line, ended by a line end (one object a line); strings in UTF-8 as above.
void WriteJsonLine(std::ostream& out, const CalcJson& document);
// The same for a document whose strings are already UTF-8 without control characters.
void WriteUtf8JsonLine(std::ostream& out, const CalcJson& document);
