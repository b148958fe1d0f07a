#pragma once
// --km on the program's command line: every distance on the screens and in the printed reports
// in kilometres instead of statute miles.
#include <string>
#include <vector>

// Takes "--km" out of the arguments (those after the program's name) and sets kilometres when
// it was there. False, with a one-line message, when it is given twice or with a value
// ("--km=5", or "--km 5": the program takes no other argument that is not an option); the
// other arguments are left as they were, in their order.
bool TakeKilometresOption(std::vector<std::string>& arguments, bool& kilometres, std::string& message);
