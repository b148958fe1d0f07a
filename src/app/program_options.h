#pragma once
// The program's command line: nothing, or --rotator MODEL[:DEVICE].
#include <string>
#include <vector>

struct ProgramOptions {
  bool rotatorGiven = false;
  std::string rotator;  // MODEL[:DEVICE] as given
};

// Reads "--rotator MODEL[:DEVICE]" (or "--rotator=..."); false with a message for anything else.
bool ReadProgramOptions(const std::vector<std::string>& arguments, ProgramOptions& options, std::string& message);
