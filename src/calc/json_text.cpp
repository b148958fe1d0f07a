/*
 * Builds JSON by appending to one string, with two flags instead of a stack of open brackets. Each
 * key and value passes through BeforeValue, which decides on the comma; Open, Close and Key then
 * set the flags for what follows. Nesting is not checked, so callers must pair the calls
 * themselves.
 */
#include "calc/json_text.h"

#include <cmath>

#include "calc/calc_output.h"
#include "geo/angles.h"
#include "geo/lat_lon_text.h"
#include "numtext/cp437_text.h"

// For {"a":1,"b":2}: key a finds first_ set and gets no comma, its value finds afterKey_ set and
// gets none, key b finds neither and gets one.
void JsonText::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
  } else if (!first_) {
    text_ += ',';
  }
  first_ = false;
}

JsonText& JsonText::Open(char bracket) {
  BeforeValue();
  text_ += bracket;
  first_ = true;
  return *this;
}

JsonText& JsonText::Close(char bracket) {
  text_ += bracket;
  // The closed value is now a member of whatever encloses it, so a sibling after it needs a comma.
  first_ = false;
  return *this;
}

JsonText& JsonText::BeginObject() { return Open('{'); }
JsonText& JsonText::EndObject() { return Close('}'); }
JsonText& JsonText::BeginArray() { return Open('['); }
JsonText& JsonText::EndArray() { return Close(']'); }

JsonText& JsonText::Key(std::string_view key) {
  BeforeValue();
  text_ += '"';
  // The key is not escaped, so it must hold no quote or backslash.
  text_ += key;
  text_ += "\":";
  afterKey_ = true;
  return *this;
}

// Plain runs are copied in one append. For AB"C the run AB is flushed, the quote is escaped, and C
// starts a new run at index 3.
JsonText& JsonText::String(const std::string& cp437) {
  BeforeValue();
  text_ += '"';
  std::size_t plain = 0;  // characters written as they are, from `start`
  std::size_t start = 0;
  const auto flush = [&] {
    text_.append(cp437, start, plain);
    plain = 0;
  };
  for (std::size_t i = 0; i < cp437.size(); ++i) {
    const auto c = static_cast<unsigned char>(cp437[i]);
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      if (plain++ == 0) start = i;
      continue;
    }
    flush();
    if (c == '"' || c == '\\') {
      text_ += '\\';
      text_ += static_cast<char>(c);
    } else {
      text_ += Cp437ToUtf8(std::string(1, static_cast<char>(c)));  // a glyph, never a control character
    }
  }
  flush();
  text_ += '"';
  return *this;
}

JsonText& JsonText::Number(float value) {
  BeforeValue();
  // JSON has no infinity or NaN.
  text_ += std::isfinite(value) ? FloatField(value) : std::string("null");
  return *this;
}

JsonText& JsonText::Integer(long long value) {
  BeforeValue();
  text_ += std::to_string(value);
  return *this;
}

JsonText& JsonText::Boolean(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
  return *this;
}

JsonText& JsonText::Null() {
  BeforeValue();
  text_ += "null";
  return *this;
}

JsonText& JsonText::Continue() {
  first_ = false;
  afterKey_ = false;
  return *this;
}

void JsonText::Clear() {
  text_.clear();
  first_ = true;
  afterKey_ = false;
}

void PlaceMembers(JsonText& json, const ReportPlace& place) {
  const LatLonText text = FormatLatLon(place.latitude, place.longitude);
  json.Key("latitude").Number(RadToDeg(place.latitude));
  json.Key("longitude").Number(RadToDeg(place.longitude));
  json.Key("longitudeEast").Number(EastLongitude(RadToDeg(place.longitude)));
  json.Key("latitudeRadians").Number(place.latitude);
  json.Key("longitudeRadians").Number(place.longitude);
  json.Key("latitudeText").String(text.latitude);
  json.Key("longitudeText").String(text.longitude);
  // Without a name both members are left out, the prefix too.
  if (!place.name.empty()) {
    json.Key("country").String(place.name);
    json.Key("prefix").String(place.prefix);
  }
}
