#pragma once
// --rotator MODEL[:DEVICE] on the program's command line: the Bearing-Distance result then turns
// the antenna through hamlib.
#include <string>
#include <vector>

// Takes "--rotator MODEL[:DEVICE]" (or "--rotator=MODEL[:DEVICE]") out of the arguments (those
// after the program's name) and gives its value in rotator. False, with a one-line message,
// when it is given twice or without a value; the other arguments are left as they were.
bool TakeRotatorOption(std::vector<std::string>& arguments, bool& given, std::string& rotator, std::string& message);
