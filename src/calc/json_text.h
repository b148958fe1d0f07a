#pragma once
// JSON written straight into a text as it is produced, without a document held first: the JSON
// Lines of "call -", one object a line, for any number of calls in little memory and time.
// Texts given are code page 437, as the prefix database and the country file hold them, and are
// written in UTF-8 as the screen shows them; numbers are written as the program holds them.
#include <string>
#include <string_view>

#include "geo/bearing_distance_report.h"

class JsonText {
 public:
  JsonText& BeginObject();
  JsonText& EndObject();
  JsonText& BeginArray();
  JsonText& EndArray();
  JsonText& Key(std::string_view key);  // plain ASCII, as the program's own keys are
  JsonText& String(const std::string& cp437);
  JsonText& Number(float value);  // null when it is not finite
  JsonText& Integer(long long value);
  JsonText& Boolean(bool value);
  JsonText& Null();

  // Goes on inside an object or array whose start and first member were written elsewhere: the
  // next member or value gets its comma. For a part written once and used again.
  JsonText& Continue();

  const std::string& Text() const { return text_; }
  void Clear();  // for the next line

 private:
  void BeforeValue();
  JsonText& Open(char bracket);
  JsonText& Close(char bracket);
  std::string text_;
  bool first_ = true;      // nothing written yet in the open object or array
  bool afterKey_ = false;  // a key was written, its value comes next
};

// The members PlaceJson gives a place (degrees, the longitude also east positive, radians, the
// shown texts, country and prefix), written into the open object.
void PlaceMembers(JsonText& json, const ReportPlace& place);
