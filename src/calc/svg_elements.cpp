/*
 * Small writers that append SVG markup to a caller's stream or return a piece of it as a string.
 * Text and Line send their coordinates through Number, and Text sends its content through Escaped;
 * Base64 stands apart and handles raw bytes.
 */
#include "calc/svg_elements.h"

#include <cstdio>

#include "numtext/cp437_text.h"

std::string Number(double value) {
  char buffer[32];
  // Rounds to the one decimal, so 393.478 gives \"393.5\"; snprintf never writes past the buffer.
  std::snprintf(buffer, sizeof buffer, "%.1f", value);
  return buffer;
}

std::string Escaped(const std::string& text) {
  // Texts from the database are code page 437: the document gets their UTF-8, which holds no
  // control character (those are not allowed in XML at all).
  std::string escaped;
  // Converted first, then escaped byte by byte: the bytes of a multi-byte UTF-8 character are all
  // 0x80 or above, so none can be mistaken for a markup character.
  for (char c : Cp437ToUtf8(text)) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// Only the text is escaped. The anchor and extra are written as they stand, so they must already
// be valid markup, and extra needs its own leading blank.
void Text(std::ostringstream& svg, double x, double y, const std::string& anchor, const std::string& text,
          const std::string& extra) {
  svg << "<text x=\"" << Number(x) << "\" y=\"" << Number(y) << "\" text-anchor=\"" << anchor << "\"" << extra << ">"
      << Escaped(text) << "</text>\n";
}

void Line(std::ostringstream& svg, double x1, double y1, double x2, double y2, const std::string& style) {
  svg << "<line x1=\"" << Number(x1) << "\" y1=\"" << Number(y1) << "\" x2=\"" << Number(x2) << "\" y2=\"" << Number(y2)
      << "\" " << style << "/>\n";
}

std::string Base64(const std::string& bytes) {
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Every started group of three bytes takes four digits: 4 bytes give (4 + 2) / 3 * 4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // The casts keep a negative char from spreading its sign over the upper bits. The value stays
    // within 24 bits, so the top digit's index cannot pass 63: \"Man\" gives \"TWFu\".
    const unsigned v = unsigned(static_cast<unsigned char>(bytes[i])) << 16 |
                       unsigned(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                       unsigned(static_cast<unsigned char>(bytes[i + 2]));
    out += kDigits[v >> 18];
    out += kDigits[(v >> 12) & 63];
    out += kDigits[(v >> 6) & 63];
    out += kDigits[v & 63];
  }
  // One or two bytes are left. The missing ones count as zero bits and '=' fills the group: \"M\"
  // gives \"TQ==\", \"Ma\" gives \"TWE=\".
  if (i < bytes.size()) {
    const bool two = i + 2 == bytes.size();
    const unsigned v = unsigned(static_cast<unsigned char>(bytes[i])) << 16 |
                       (two ? unsigned(static_cast<unsigned char>(bytes[i + 1])) << 8 : 0u);
    out += kDigits[v >> 18];
    out += kDigits[(v >> 12) & 63];
    out += two ? kDigits[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}
