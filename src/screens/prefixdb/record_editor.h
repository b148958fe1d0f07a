#pragma once
// One prefix record in a window as six labelled fields: delete it, edit it, or go back to the
// browser; or, for a new record, fill the empty form.

// addMode true: q is recordCount + 1 and the form opens empty in editing; Esc (escapeFlag
// true) stores nothing, F10 fills entry q and its display line (the caller counts and saves).
// addMode false: q is a valid entry. The operator deletes it (saved at once), edits it (saved
// at once on F10, sorted when the prefix changed), picks (C)ontinue Search (continueSearch
// true) or leaves with Esc (escapeFlag true). Esc while editing drops the edits and asks again.
void EditRecord(bool& addMode, int& q, bool& continueSearch);
