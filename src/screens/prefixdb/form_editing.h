#pragma once
// The full-form editor of the record form: the cursor moves over the six fields, keys
// overwrite or insert, F10 accepts and Esc abandons.
#include <functional>

#include "screens/prefixdb/record_form.h"

enum class FormExit { accepted, abandoned };

// Looks at the texts when F10 is pressed: the number (1-6) of a field whose value cannot be
// stored, or 0 when all can.
using FormCheck = std::function<int(const RecordFieldTexts&)>;

// Edits the texts, each exactly its field's width (typed characters, then underscores), on
// the form already shown. Returns how it ended, on F10 (accepted) or Esc (abandoned), with the
// cursor still visible. An F10 that the check refuses beeps and puts the cursor on the first
// column of the field it names; the form stays open.
FormExit EditFormFields(RecordFieldTexts& texts, const FormCheck& check = {});
