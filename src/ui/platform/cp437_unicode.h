#pragma once
// The screen's characters as Unicode: the code page's table lives with the program's other
// text rules, where the command-line tool uses it too.
#include "numtext/cp437_text.h"
