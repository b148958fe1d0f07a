#pragma once
// Small readings of plain ASCII text that outside data comes in: words and numbers written
// whole (upper case and case-blind comparison come from base).
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

// The words of a line, split at blanks and tabs.
std::vector<std::string_view> WordsOf(std::string_view line);

// The whole text is a decimal integer ("-12", "2023"), nothing before or after it.
bool ReadWholeNumber(std::string_view text, int& value);

// The whole text is a decimal number in fixed notation ("14025.0", "2.33", "-3").
bool ReadDecimalNumber(std::string_view text, double& value);
