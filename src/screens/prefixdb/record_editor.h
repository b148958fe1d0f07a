#pragma once
// One prefix record in a window as six labelled fields: delete it, edit it, or go back to the
// browser; or, for a new record, fill the empty form.

// How the editing of a record ended.
enum class RecordEditEnd { Stored, Deleted, ContinueSearch, Left };

// addMode true: q is recordCount + 1 and the form opens empty in editing; Esc (Left) stores
// nothing, F10 (Stored) fills entry q and its display line (the caller counts and saves).
// addMode false: q is a valid entry. The operator deletes it (saved at once), edits it (saved
// at once on F10, sorted when the prefix changed), picks (C)ontinue Search or leaves with Esc.
// Esc while editing drops the edits and asks again. An index that is not as described beeps
// and gives Left.
RecordEditEnd EditRecord(bool addMode, int q);
