#pragma once
// " Add Record ": new records one after another in the empty record form.

// Appends each accepted form at the end of the table, asking after each whether to add
// another; when the operator stops, a table that gained records is saved sorted. With the
// table full no form opens: a window says so. Esc in a form stops the adding.
void AddRecords();
