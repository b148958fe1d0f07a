#pragma once
#include <string>
#include <vector>
// Printing for the report screens. A printer that cannot be written is told on the status
// line and printing goes on: it never ends the program.

// Sends one line; false (after a short status message) when it could not be written.
bool PrintReportLine(const std::string& line);
// Sends the lines in order; stops at the first that could not be written and returns false,
// leaving the printer's message on the status line.
bool PrintReportLines(const std::vector<std::string>& lines);
// Ends a page with the configured page-break text.
bool EndReportPage();
// Ends a page with the page-break text as a line of its own (followed by a line end).
bool EndReportPageAsLine();
