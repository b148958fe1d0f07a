#pragma once
// The full-form editor of the record form: the cursor moves over the six fields, keys
// overwrite or insert, F10 accepts and Esc abandons.
#include "prefixdb/record_form.h"

enum class FormExit { accepted, abandoned };

// Edits the texts, each exactly its field's width (typed characters, then underscores), on
// the form already shown. Returns on F10 (accepted) or Esc (abandoned) with the cursor
// still visible.
void EditFormFields(RecordFieldTexts& texts, FormExit& exit);
