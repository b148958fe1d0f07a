#pragma once
#include <string>
// Printing for the report screens. A printer that cannot be written is told on the status
// line and printing goes on: it never ends the program.

// Sends one line; false (after a short status message) when it could not be written.
bool PrintReportLine(const std::string& line);
// Ends a page with the configured page-break text.
bool EndReportPage();
