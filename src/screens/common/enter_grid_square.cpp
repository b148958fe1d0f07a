/*
 * Repeats one field until its text can be read as a grid square, then gives back that text with
 * its centre.
 */
#include "screens/common/enter_grid_square.h"

#include <optional>
#include <utility>

#include "geo/grid_square.h"
#include "ui/field_editor.h"
#include "ui/keys.h"
#include "ui/program_state.h"

namespace {
const std::string kGridSquareCharacters = std::string(".,- ABCDEFGHIJKLMNOPQRSTUVWXYZ") + "-.1234567890";
}  // namespace

std::optional<TypedGridSquare> EnterGridSquare() {
  const ProgramState& state = State();
  const int width = state.sixDigitGrid ? 6 : 4;
  for (;;) {
    std::optional<std::string> typed = FieldEditor("Grid Square...", kGridSquareCharacters, width);
    if (!typed) return std::nullopt;
    if (const std::optional<GeoPoint> centre = TypedGridSquareCentre(*typed, state.sixDigitGrid)) {
      // The centre has been read from the text by now, so the text itself can be moved out.
      return TypedGridSquare{std::move(*typed), *centre};
    }
    Beep();
  }
}
