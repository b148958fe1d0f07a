#pragma once
// Whether a data file is there to be read. Copies of the data files go through CopyFileSafely
// (files/safe_save.h), which never leaves a partial copy under the destination's name.
#include <string>

// True when the file can be opened for reading (a directory cannot).
bool FileExists(const std::string& name);
