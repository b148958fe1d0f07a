#include "ui/platform/cell_look.h"

namespace {

// The PC palette runs black, blue, green, cyan, red, magenta, brown, light grey;
// curses numbers the same colours black, red, green, yellow, blue, magenta, cyan, white.
constexpr int kCursesColourOfPcColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

CellLook LookOfAttribute(std::uint8_t attribute, int terminalColours) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  const bool bright = foreground >= 8;

  CellLook look;
  look.blink = (attribute & 0x80) != 0;
  if (terminalColours < 8) {
    look.reverse = background != 0;
    look.bold = bright;
    return look;
  }
  look.background = kCursesColourOfPcColour[background];
  look.foreground = kCursesColourOfPcColour[foreground & 0x07];
  if (bright) {
    if (terminalColours >= 16) {
      look.foreground += 8;
    } else {
      look.bold = true;
    }
  }
  return look;
}

bool IsMonochromeTerminal(bool hasColours, int colours, const char* noColor) {
  if (noColor != nullptr && noColor[0] != '\0') return true;
  return !hasColours || colours < 8;
}
