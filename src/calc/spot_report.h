#pragma once
// One spot of "spots" as written: the spot, its band and entity, the path from home and whether
// it is open, in the three output forms.
#include <optional>
#include <string>
#include <vector>

#include "calc/calc_output.h"
#include "calc/calc_session.h"
#include "calc/dx_time.h"
#include "cluster/spot_line.h"
#include "geo/great_circle.h"
#include "logbook/band_slots.h"
#include "prefixdb/call_resolver.h"
#include "propagation/band_plan.h"
#include "propagation/spot_judgement.h"

struct SpotReport {
  const DxSpot* spot = nullptr;
  const AmateurBandEdges* band = nullptr;
  CallResolution resolution;
  PathFigureValues path;
  float muf = 0;
  bool open = false;
  std::optional<SpotSignal> signal;       // the itu model's judgement
  std::optional<bool> needed;             // with --needed, for a spot with an entity
  SpotNews news = SpotNews::kNothingNew;  // with --needed: a new entity, band or mode
  DxLocalTime localTime;
  int dxcc = 0;
};

bool HasEntity(const SpotReport& report);

// The text line: time, frequency, band, call, open or closed, bearing, miles, zones, entity and
// what it adds to the log.
std::string SpotTextLine(const SpotReport& report, const CallTable& table);

// The CSV header and a spot's fields, in UTF-8.
std::vector<std::string> SpotCsvHeader();
std::vector<std::string> SpotCsvFields(const SpotReport& report, const CallTable& table);

// A spot's JSON object, in UTF-8.
CalcJson SpotJson(const SpotReport& report, const CallTable& table, const CalcSession& session);
