#pragma once
// The pieces the SVG documents of tarvolin-calc are written from.
#include <sstream>
#include <string>

// A coordinate with one decimal ("12.5").
std::string Number(double value);

// Text with &, <, > and " written as entities.
std::string Escaped(const std::string& text);

// A <text> element at (x, y) with the given text-anchor and extra attributes (" fill=...").
void Text(std::ostringstream& svg, double x, double y, const std::string& anchor, const std::string& text,
          const std::string& extra = "");

// A <line> element with the given style attributes.
void Line(std::ostringstream& svg, double x1, double y1, double x2, double y2, const std::string& style);

// Bytes in base64 (RFC 4648, padded), for a data: URI.
std::string Base64(const std::string& bytes);
