#pragma once
// Small readings of plain ASCII text that outside data comes in: upper case, words, and
// numbers written whole. Letter case is ASCII only.
#include <string>
#include <string_view>
#include <vector>

// The text with a ... z turned into A ... Z.
std::string UpperCaseText(std::string_view text);

// Whether two texts are the same without regard to letter case.
bool SameIgnoringCase(std::string_view a, std::string_view b);

// The words of a line, split at blanks and tabs.
std::vector<std::string_view> WordsOf(std::string_view line);

// The whole text is a decimal integer ("-12", "2023"), nothing before or after it.
bool ReadWholeNumber(std::string_view text, int& value);

// The whole text is a decimal number in fixed notation ("14025.0", "2.33", "-3").
bool ReadDecimalNumber(std::string_view text, double& value);
