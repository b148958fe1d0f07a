#include "screens/common/enter_grid_square.h"

#include <optional>

#include "geo/grid_square.h"
#include "ui/field_editor.h"
#include "ui/keys.h"
#include "ui/program_state.h"

namespace {
const std::string kGridSquareCharacters = std::string(".,- ABCDEFGHIJKLMNOPQRSTUVWXYZ") + "-.1234567890";
}  // namespace

void EnterGridSquare(std::string& gridSquare, float& latitude, float& longitude) {
  ProgramState& state = State();
  const int width = state.sixDigitGrid ? 6 : 4;
  for (;;) {
    gridSquare = FieldEditor("Grid Square...", kGridSquareCharacters, width).value_or("");
    state.escapeFlag = gridSquare.empty();
    if (state.escapeFlag) return;
    if (const std::optional<GeoPoint> centre = TypedGridSquareCentre(gridSquare, state.sixDigitGrid)) {
      latitude = centre->latitude;
      longitude = centre->longitude;
      return;
    }
    Beep();
  }
}
