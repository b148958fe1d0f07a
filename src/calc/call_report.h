#pragma once
// What "call" writes of one row: the report's lines, the CSV fields and the JSON members of the
// entity, its zones, its clock, its place and the paths from home.
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "calc/call_rows.h"
#include "calc/dx_time.h"
#include "calc/json_text.h"
#include "geo/great_circle.h"
#include "geo/report_place.h"

struct CallReport {
  ReportPlace place;
  DxLocalTime localTime;
  int dxcc = 0;                          // the entity's ADIF DXCC number; 0 when it has none
  std::optional<PathFigureValues> path;  // from the home station, when there is one
  std::vector<std::string> lines;        // left empty for CSV rows
};

CallReport MakeCallReport(const CallRow& row, const std::optional<ReportPlace>& home, const CalcSession& session);

// The CSV header, with the kilometre columns under --km, and a row's fields cut to its columns.
std::vector<std::string> CallCsvHeader(const CalcSession& session);
std::vector<std::string> CallCsvRow(const CallRow& row, const CallReport& report, const CalcSession& session,
                                    std::size_t columns);

// The members of a call's entity, zones, place and paths, after its "call" and "status".
void WriteEntityMembers(JsonText& json, const CallRow& row, const CallReport& report, const CalcSession& session);

// The lines of a report after its first, "Call: ...", as the values of a JSON array.
void WriteLaterLines(JsonText& json, const CallReport& report);
