#pragma once
// " Release 1.33 ": the release as the title window and the menus show it.
#include <string>

#include "tarvolin_version.h"

inline std::string ReleaseText() { return std::string(" Release ") + kProgramVersion + " "; }
