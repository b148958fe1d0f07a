#pragma once
// " Select Record ": browse the prefix database and edit the picked records.

// Browses, and edits the record picked with Enter, again and again while the operator picks
// (C)ontinue Search in the editor. Returns after Esc in the browser or the editor, or after an
// edit or a delete was saved.
void RunSelectRecord();
