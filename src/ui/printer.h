#pragma once
#include <string>
#include <vector>
// Printing for the report screens. A printer that cannot be written is told on the status
// line and printing goes on: it never ends the program.

// Sends one line; false (after a short status message) when it could not be written.
bool PrintReportLine(const std::string& line);
// Sends the lines in order and stops at the first that could not be written; false then.
bool PrintReportLines(const std::vector<std::string>& lines);
// Ends a page with the configured page-break text.
bool EndReportPage();
// Ends a page with the page-break text as a line of its own (followed by a line end).
bool EndReportPageAsLine();

// The text placed so that it is centred on printer column `centre` (columns from 1): it starts
// in column centre - length / 2, halves to the even column, blanks before it. An empty text
// stays empty; a text too long for its centre starts in column 1.
std::string CenteredOn(int centre, const std::string& text);
