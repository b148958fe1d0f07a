#include "support/terminal_sequences.h"

std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::vector<int> ControlValues(const std::string& body) {
  std::vector<int> values{0};
  for (char c : body) {
    if (c >= '0' && c <= '9') values.back() = values.back() * 10 + (c - '0');
    if (c == ';' || c == ':') values.push_back(0);
  }
  return values;
}

void ApplyGraphicRendition(const std::vector<int>& values, CellColours& colours) {
  for (std::size_t k = 0; k < values.size(); ++k) {
    const int v = values[k];
    if (v == 0) {
      colours = CellColours{};
    } else if (v == 7) {
      colours.reverse = true;
    } else if (v == 27) {
      colours.reverse = false;
    } else if (v >= 30 && v <= 37) {
      colours.foreground = v - 30;
    } else if (v >= 90 && v <= 97) {
      colours.foreground = v - 90 + 8;
    } else if (v == 39) {
      colours.foreground = -1;
    } else if (v >= 40 && v <= 47) {
      colours.background = v - 40;
    } else if (v >= 100 && v <= 107) {
      colours.background = v - 100 + 8;
    } else if (v == 49) {
      colours.background = -1;
    } else if ((v == 38 || v == 48) && k + 2 < values.size() && values[k + 1] == 5) {
      (v == 38 ? colours.foreground : colours.background) = values[k + 2];
      k += 2;
    }
  }
}
