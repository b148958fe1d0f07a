#pragma once
// Which entities of the country file a log has worked: each record's entity is its DXCC field
// when it has one (the record's call decides only between a DXCC entity and its WAE-only
// parts), otherwise its call through the call-sign resolver.
#include <string>
#include <utility>
#include <vector>

#include "logbook/adif_reader.h"
#include "logbook/band_slots.h"
#include "prefixdb/call_resolver.h"
#include "propagation/band_plan.h"

// Which records count.
struct LogChoice {
  std::vector<const AmateurBandEdges*> bands;  // empty: every band
  std::vector<std::string> modes;              // upper case, MODE or SUBMODE; empty: every mode
  bool confirmedOnly = false;                  // QSL_RCVD or LOTW_QSL_RCVD "Y" (or "V", verified)
};

struct LogSummary {
  std::vector<bool> worked;  // parallel to CallTable::entities
  // Parallel too: the band slots of the contacts counted, each worked and, when one of its
  // contacts is confirmed (QSL_RCVD or LOTW_QSL_RCVD), confirmed.
  std::vector<EntitySlots> slots;
  int recordsRead = 0;  // records found, used or not
  int recordsUsed = 0;
  std::vector<std::pair<std::string, int>> skipped;  // reason and count, in the order first met
};

LogSummary SummariseLog(const AdifReading& reading, const CallTable& table, const LogChoice& choice);

// The counts as one line: "12 records read, 9 used, 3 skipped: 2 not confirmed, 1 no CALL and no DXCC".
std::string LogSummaryLine(const LogSummary& summary);
